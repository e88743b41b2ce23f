#include "core/saved/saved_test_file.h"

#include "core/session/session.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// ---------------------------------------------------------------- writing

template <class T> QByteArray fieldText(const Field<T> &f)
{
    if (!f.isSet())
        return {};
    if constexpr (std::is_integral_v<T>)
        return QByteArray::number(f.value());
    else if constexpr (std::is_floating_point_v<T>)
        return plainNumber(f.value());
    else
        return f.value().text().toLatin1();
}

template <class... F> void writeLine(QByteArray &out, const F &...fields)
{
    bool first = true;
    ((out += (first ? QByteArray() : QByteArray(",")) + fieldText(fields), first = false), ...);
    out += "\r\n";
}

// ---------------------------------------------------------------- reading

// What a value of the file may hold. The bounds keep every value usable by
// the answer page: bank indices index the bank, SetSize the grid's rows, and
// the score times the questions answered must stay a whole number the page
// can hold. Values a test can never produce (a negative time, a fraction of
// a second) mean the file is damaged, and are refused rather than shown.
enum class Kind { Real, Whole, Tenths };
constexpr double kNoLimit = INT_MAX;

struct Rule {
    const char *what; // %1 is the question number
    Kind kind;
    double min;
    double max;
    bool required;
};

constexpr std::array<Rule, 3> kTestRecord = {{
    {"the score", Kind::Tenths, -1e6, 1e6, false},
    {"the number of questions", Kind::Whole, 1, SavedTest::kQuestions, true},
    {"the question reached", Kind::Whole, 0, SavedTest::kQuestions + 1, false},
}};

constexpr std::array<Rule, 5> kQuestionRecord = {{
    {"the item shown as question %1", Kind::Whole, 0, Session::kBankSlots - 1, false},
    {"the answer to question %1", Kind::Whole, INT_MIN, kNoLimit, false},
    {"the minutes spent on question %1", Kind::Whole, 0, kNoLimit, false},
    {"the seconds spent on question %1", Kind::Whole, 0, 59, false},
    {"the time ratio of question %1", Kind::Real, 0, 1e6, false},
}};

struct RawField {
    QByteArray text;
    bool quoted = false;
};

// Splits one line at its commas; a field in double quotes may hold commas.
// Returns an error text, or an empty one when the line splits cleanly.
QString splitLine(QByteArrayView line, std::vector<RawField> &fields)
{
    fields.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto skipBlanks = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
    };
    for (;;) {
        RawField field;
        skipBlanks();
        if (i < n && line[i] == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            if (close < 0)
                return QStringLiteral("a text in double quotes is not closed");
            field.text = line.sliced(i + 1, close - i - 1).toByteArray();
            field.quoted = true;
            i = close + 1;
            skipBlanks();
            if (i < n && line[i] != ',')
                return QStringLiteral("something follows a text in double quotes");
        } else {
            const qsizetype comma = line.indexOf(',', i);
            const qsizetype end = comma < 0 ? n : comma;
            field.text = line.sliced(i, end - i).toByteArray().trimmed();
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= n)
            return {};
        ++i; // the comma
    }
}

// A number as the format allows it: optional sign, digits with an optional
// period (0.7 or .7), optional exponent. Nothing else: no "inf", no "nan",
// no thousands separators, no decimal comma.
bool isNumberText(QByteArrayView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&] {
        const qsizetype start = i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    qsizetype mantissa = digits();
    if (i < n && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

// The value's text as the candidate should see it in a message: printable,
// and short enough for a message box.
QString shown(const QByteArray &text)
{
    constexpr qsizetype kMax = 24;
    QString s;
    for (const char c : text.left(kMax))
        s += c >= ' ' && c <= '~' ? QChar::fromLatin1(c) : QChar(u'?');
    if (text.size() > kMax)
        s += QStringLiteral("...");
    return s;
}

QString numberText(double v)
{
    return QString::fromLatin1(plainNumber(v));
}

struct ReadValue {
    std::optional<double> value;  // empty field: unset
    QString problem;              // empty when the value is good
    std::optional<Tenths> tenths; // the exact value of a Kind::Tenths field
};

ReadValue readValue(const RawField &field, const Rule &rule)
{
    auto bad = [](const QString &problem) { return ReadValue{{}, problem, {}}; };
    if (field.quoted)
        return bad(QStringLiteral("\"%1\", a text where a number belongs").arg(shown(field.text)));
    if (field.text.isEmpty())
        return rule.required ? bad(QStringLiteral("empty")) : ReadValue{};
    if (!isNumberText(field.text))
        return bad(QStringLiteral("\"%1\", which is not a number").arg(shown(field.text)));
    const char *first = field.text.constData();
    const char *last = first + field.text.size();
    if (*first == '+')
        ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    // Too large for a double, or so small that it would not read back the
    // same after writing: no file of this program holds such a value.
    if (ec == std::errc::result_out_of_range
        || (ec == std::errc() && (!std::isfinite(v) || (v != 0 && std::fabs(v) < DBL_MIN))))
        return bad(QStringLiteral("%1, which is out of range").arg(shown(field.text)));
    if (ec != std::errc() || end != last)
        return bad(QStringLiteral("\"%1\", which is not a number").arg(shown(field.text)));
    if (rule.kind == Kind::Whole && std::floor(v) != v)
        return bad(QStringLiteral("%1, which is not a whole number").arg(shown(field.text)));
    std::optional<Tenths> exact;
    if (rule.kind == Kind::Tenths) {
        exact = Tenths::parse(field.text);
        if (!exact && std::fabs(v) <= rule.max)
            return bad(QStringLiteral("%1, which is not a whole number of tenths").arg(shown(field.text)));
    }
    if (v < rule.min)
        return bad(rule.max == kNoLimit
                       ? QStringLiteral("%1, which is below %2").arg(shown(field.text), numberText(rule.min))
                       : QStringLiteral("%1, which is outside %2 to %3")
                             .arg(shown(field.text), numberText(rule.min), numberText(rule.max)));
    if (v > rule.max)
        return bad(rule.max == kNoLimit ? QStringLiteral("%1, which is too large").arg(shown(field.text))
                                        : QStringLiteral("%1, which is outside %2 to %3")
                                              .arg(shown(field.text), numberText(rule.min), numberText(rule.max)));
    return {v, {}, exact};
}

template <class T> void take(Field<T> &f, const ReadValue &r)
{
    if (!r.value)
        f.reset();
    else if constexpr (std::is_same_v<T, Tenths>)
        f = *r.tenths;
    else
        f = T(*r.value);
}

// Reads the values of one record against its rules; false with `error` set
// at the first bad value.
template <std::size_t N>
bool readRecord(const std::vector<RawField> &fields, const std::array<Rule, N> &rules, int line, int question,
                std::array<ReadValue, N> &values, QString &error)
{
    if (fields.size() != N) {
        error = QStringLiteral("line %1 has %2 %3; it must have %4")
                    .arg(line)
                    .arg(fields.size())
                    .arg(fields.size() == 1 ? QStringLiteral("value") : QStringLiteral("values"))
                    .arg(N);
        return false;
    }
    for (std::size_t k = 0; k < N; ++k) {
        const ReadValue r = readValue(fields[k], rules[k]);
        if (!r.problem.isEmpty()) {
            QString what = QString::fromLatin1(rules[k].what);
            if (what.contains(QLatin1String("%1")))
                what = what.arg(question);
            error = QStringLiteral("line %1, value %2 (%3) is %4").arg(line).arg(k + 1).arg(what, r.problem);
            return false;
        }
        values[k] = r;
    }
    return true;
}

} // namespace

bool SavedTest::sameAs(const SavedTest &o) const
{
    if (!AbilityScore.sameAs(o.AbilityScore) || !SetSize.sameAs(o.SetSize)
        || !CurrentQuestion.sameAs(o.CurrentQuestion))
        return false;
    for (int n = 1; n <= kQuestions; ++n) {
        const Question &a = question[n];
        const Question &b = o.question[n];
        if (!a.BankIndex.sameAs(b.BankIndex) || !a.Answers.sameAs(b.Answers) || !a.SpentMinutes.sameAs(b.SpentMinutes)
            || !a.SpentSeconds.sameAs(b.SpentSeconds) || !a.TimeRatio.sameAs(b.TimeRatio))
            return false;
    }
    return true;
}

SavedTest savedTestOf(const Session &s)
{
    SavedTest t;
    t.AbilityScore = s.AbilityScore;
    t.SetSize = s.SetSize;
    t.CurrentQuestion = s.CurrentQuestion;
    for (int n = 1; n <= SavedTest::kQuestions; ++n) {
        SavedTest::Question &q = t.question[n];
        q.BankIndex = s.BankIndex[n];
        q.Answers = s.Answers[n];
        q.SpentMinutes = s.SpentMinutes[n];
        q.SpentSeconds = s.SpentSeconds[n];
        q.TimeRatio = s.TimeRatio[n];
    }
    return t;
}

void restoreSavedTest(Session &s, const SavedTest &t)
{
    s.AbilityScore = t.AbilityScore;
    s.SetSize = t.SetSize;
    s.CurrentQuestion = t.CurrentQuestion;
    for (int n = 1; n <= SavedTest::kQuestions; ++n) {
        const SavedTest::Question &q = t.question[n];
        s.BankIndex[n] = q.BankIndex;
        s.Answers[n] = q.Answers;
        s.SpentMinutes[n] = q.SpentMinutes;
        s.SpentSeconds[n] = q.SpentSeconds;
        s.TimeRatio[n] = q.TimeRatio;
    }
}

QByteArray plainNumber(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return "0";
    // 15 significant digits: d.dddddddddddddde[+-]x
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const QByteArray sci(buf, r.ptr - buf);
    const qsizetype e = sci.indexOf('e');
    const bool negative = sci.startsWith('-');
    QByteArray digits = sci.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(1, 1); // the period
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    const int exponent = sci.mid(e + 1).toInt();
    const int point = exponent + 1; // digits before the period
    QByteArray out = negative ? "-" : "";
    if (point <= 0)
        out += "0." + QByteArray(-point, '0') + digits;
    else if (point >= digits.size())
        out += digits + QByteArray(point - digits.size(), '0');
    else
        out += digits.left(point) + "." + digits.mid(point);
    return out;
}

QByteArray encodeSavedTest(const SavedTest &t)
{
    QByteArray out;
    out.reserve(64 * SavedTest::kLines);
    writeLine(out, t.AbilityScore, t.SetSize, t.CurrentQuestion);
    for (int n = 1; n <= SavedTest::kQuestions; ++n) {
        const SavedTest::Question &q = t.question[n];
        writeLine(out, q.BankIndex, q.Answers, q.SpentMinutes, q.SpentSeconds, q.TimeRatio);
    }
    return out;
}

SavedTestRead decodeSavedTest(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {{}, QStringLiteral("the file is empty")};

    // Lines end with CR LF; a plain LF is taken too, and the last line may
    // lack its line end.
    std::vector<QByteArrayView> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line);
        start = next;
        if (int(lines.size()) > SavedTest::kLines)
            return {{}, QStringLiteral("the file has more than %1 lines").arg(SavedTest::kLines)};
    }
    if (int(lines.size()) < SavedTest::kLines)
        return {{},
                QStringLiteral("the file has %1 lines; a saved test has %2").arg(lines.size()).arg(SavedTest::kLines)};

    SavedTest t;
    QString error;
    std::vector<RawField> fields;

    std::array<ReadValue, kTestRecord.size()> head;
    if (QString e = splitLine(lines[0], fields); !e.isEmpty())
        return {{}, QStringLiteral("line 1: %1").arg(e)};
    if (!readRecord(fields, kTestRecord, 1, 0, head, error))
        return {{}, error};
    take(t.AbilityScore, head[0]);
    take(t.SetSize, head[1]);
    take(t.CurrentQuestion, head[2]);
    // The question reached is at most one past the last question.
    if (t.CurrentQuestion > t.SetSize + 1)
        return {{},
                QStringLiteral("line 1, value 3 (the question reached) is %1, more than one past the last "
                               "of %2 questions")
                    .arg(t.CurrentQuestion.value())
                    .arg(t.SetSize.value())};

    for (int n = 1; n <= SavedTest::kQuestions; ++n) {
        const int line = n + 1;
        std::array<ReadValue, kQuestionRecord.size()> v;
        if (QString e = splitLine(lines[std::size_t(n)], fields); !e.isEmpty())
            return {{}, QStringLiteral("line %1: %2").arg(line).arg(e)};
        if (!readRecord(fields, kQuestionRecord, line, n, v, error))
            return {{}, error};
        SavedTest::Question &q = t.question[n];
        take(q.BankIndex, v[0]);
        take(q.Answers, v[1]);
        take(q.SpentMinutes, v[2]);
        take(q.SpentSeconds, v[3]);
        take(q.TimeRatio, v[4]);
    }
    return {t, {}};
}
