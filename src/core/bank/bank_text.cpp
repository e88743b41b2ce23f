/*
 * Parses bank text line by line into items whose texts are TextTemplates, then composes those
 * templates with whatever separators are given at fill time. Parser holds one pending item: a
 * "[n]" header flushes the previous item and opens a new one, "name:" lines set fields, and
 * indented lines extend the field set last. On flush, the required fields, key, topic and figure
 * are checked, and toTemplate splits each text field into literals and separators. Any error drops
 * the whole item, but parsing carries on, so one run reports every fault.
 */
#include "core/bank/bank_text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace bank {

void TextTemplate::appendLiteral(QStringView text)
{
    // literals_ starts with one empty string and each separator adds another, so back() always
    // exists; literal text joins the run after the latest separator.
    literals_.back().append(text);
}

void TextTemplate::appendSeparator(Separator s)
{
    // Each separator opens a new empty literal, keeping literals_ exactly one longer than
    // separators_, which compose relies on.
    separators_.push_back(s);
    literals_.emplace_back();
}

QString TextTemplate::compose(const QString &blankLine, const QString &lineBreak) const
{
    // The full size is summed first, so out is allocated only once.
    qsizetype size = 0;
    for (const QString &l : literals_)
        size += l.size();
    for (Separator s : separators_)
        size += (s == Separator::BlankLine ? blankLine : lineBreak).size();
    QString out;
    out.reserve(size);
    // Literals "a" and "b" around one BlankLine, with blankLine "\n\n", compose to "a\n\nb".
    out.append(literals_.front());
    for (std::size_t i = 0; i < separators_.size(); ++i) {
        out.append(separators_[i] == Separator::BlankLine ? blankLine : lineBreak);
        out.append(literals_[i + 1]);
    }
    return out;
}

namespace {

// The fields of an item, in the order they are written in the text.
enum Field { Stem, ChoiceA, ChoiceB, ChoiceC, ChoiceD, ChoiceE, Key, TopicName, Figure, Explanation, FieldCount };

// A name must match exactly, case included: "A" is a field, "a" is not.
constexpr std::array<std::pair<QLatin1StringView, Field>, FieldCount> kFieldNames{{
    {QLatin1StringView("stem"), Stem},
    {QLatin1StringView("A"), ChoiceA},
    {QLatin1StringView("B"), ChoiceB},
    {QLatin1StringView("C"), ChoiceC},
    {QLatin1StringView("D"), ChoiceD},
    {QLatin1StringView("E"), ChoiceE},
    {QLatin1StringView("key"), Key},
    {QLatin1StringView("topic"), TopicName},
    {QLatin1StringView("figure"), Figure},
    {QLatin1StringView("explanation"), Explanation},
}};

// A letter's position plus one is the key: "C" is at 2, so key 3.
constexpr QLatin1StringView kKeyLetters("ABCDE");

// Fields that must not be empty; E may be (a four-choice item), and only
// items that show a figure have one.
constexpr std::array<Field, 8> kRequired{Stem, ChoiceA, ChoiceB, ChoiceC, ChoiceD, Key, TopicName, Explanation};

enum class Marker { BlankLine, LineBreak, Email };

constexpr std::array<std::pair<QLatin1StringView, Marker>, 3> kMarkers{{
    {QLatin1StringView("{BlankLine}"), Marker::BlankLine},
    {QLatin1StringView("{LineBreak}"), Marker::LineBreak},
    {QLatin1StringView("{Email}"), Marker::Email},
}};

bool endsWithSeparator(QStringView s)
{
    // Only the two separator markers count. {Email} becomes plain text and brings no line break.
    return s.endsWith(kMarkers[0].first) || s.endsWith(kMarkers[1].first);
}

bool startsWithSeparator(QStringView s)
{
    return s.startsWith(kMarkers[0].first) || s.startsWith(kMarkers[1].first);
}

std::optional<Field> fieldNamed(QStringView name)
{
    for (const auto &[n, f] : kFieldNames)
        if (name == n)
            return f;
    return std::nullopt;
}

// Splits a raw field value into literal runs and separators. Returns an
// error text, or an empty string when the value is well formed.
QString toTemplate(QStringView raw, const QString &email, TextTemplate &out)
{
    qsizetype from = 0;
    while (from < raw.size()) {
        const qsizetype open = raw.indexOf(QLatin1Char('{'), from);
        const qsizetype close = raw.indexOf(QLatin1Char('}'), from);
        // Both braces are searched from the same start, so a '}' met before any '{' is refused.
        if (close >= 0 && (open < 0 || close < open))
            return QStringLiteral("'}' without a marker");
        if (open < 0) {
            out.appendLiteral(raw.mid(from));
            break;
        }
        out.appendLiteral(raw.mid(from, open - from));
        if (close < 0)
            return QStringLiteral("unclosed marker");
        // The name keeps its braces, matching the marker texts in kMarkers.
        const QStringView name = raw.mid(open, close - open + 1);
        const auto known =
            std::find_if(kMarkers.begin(), kMarkers.end(), [&](const auto &m) { return name == m.first; });
        if (known == kMarkers.end())
            return QStringLiteral("unknown marker %1").arg(name);
        switch (known->second) {
        case Marker::BlankLine:
            out.appendSeparator(TextTemplate::Separator::BlankLine);
            break;
        case Marker::LineBreak:
            out.appendSeparator(TextTemplate::Separator::LineBreak);
            break;
        case Marker::Email:
            // The address is written in as a literal at once, so later compositions need no email.
            out.appendLiteral(email);
            break;
        }
        // The scan resumes after the closing brace: "a{LineBreak}b" gives literal "a", a
        // separator, then literal "b".
        from = close + 1;
    }
    return {};
}

// One item while its lines are read.
struct Pending {
    bool broken = false; // an error was reported: the item is left out
    int index = 0;
    int line = 0; // line of the [index] header
    std::array<std::optional<QString>, FieldCount> raw;
    std::array<int, FieldCount> lines{};
};

class Parser {
public:
    explicit Parser(const QString &email) : email_(email) {}

    void line(int number, QStringView text)
    {
        // Lines split on '\n' from a CR LF file still end in '\r'.
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        // Blank and '#' lines are skipped even inside an item and leave last_ alone, so a
        // continuation after them still extends the same field.
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#')))
            return;
        // Indentation is tested first, so an indented "[" or "name:" is read as a continuation.
        if (text.front().isSpace())
            continuation(number, text.trimmed());
        else if (text.startsWith(QLatin1Char('[')))
            header(number, text.trimmed());
        else
            field(number, text);
    }

    ParseResult finish()
    {
        flush();
        return std::move(result_);
    }

private:
    void error(int line, const QString &what)
    {
        result_.errors << QStringLiteral("line %1: %2").arg(line).arg(what);
        if (current_)
            current_->broken = true;
    }

    void header(int number, QStringView text)
    {
        flush();
        bool ok = false;
        // "[12]" gives mid(1, 2) = "12". A header without a closing ']' leaves ok false.
        const int index = text.endsWith(QLatin1Char(']')) ? text.mid(1, text.size() - 2).toInt(&ok) : 0;
        // The lines of an item with a bad header are read and dropped with it.
        current_.emplace();
        current_->index = index;
        current_->line = number;
        // A bad or repeated index marks the item broken. Its fields are still read so they do not
        // land in the previous item, and all of them are dropped at flush.
        if (!ok || index < 1 || index > kHighestIndex)
            error(number, QStringLiteral("bad item header %1 (expected [1] to [%2])").arg(text).arg(kHighestIndex));
        else if (seen_[std::size_t(index)])
            error(number, QStringLiteral("bank index %1 used twice").arg(index));
        else
            seen_[std::size_t(index)] = true;
    }

    void field(int number, QStringView text)
    {
        // Reset before any check, so continuation lines after a bad field line are reported rather
        // than added to an earlier field.
        last_.reset();
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        // Only the text before the first colon is the name, so values may contain colons.
        const std::optional<Field> f = colon < 0 ? std::nullopt : fieldNamed(text.left(colon));
        if (!f) {
            error(number, QStringLiteral("unknown field in \"%1\"").arg(text.left(40)));
            return;
        }
        if (!current_) {
            error(number, QStringLiteral("field outside an item"));
            return;
        }
        if (current_->raw[*f]) {
            error(number, QStringLiteral("field \"%1\" given twice").arg(kFieldNames[*f].first));
            return;
        }
        // The value is trimmed: "key:  C " stores "C".
        current_->raw[*f] = text.mid(colon + 1).trimmed().toString();
        current_->lines[*f] = number;
        last_ = f;
    }

    // An indented line goes on with the field above it, one blank between,
    // except next to a separator marker, which brings its own line break.
    void continuation(int number, QStringView text)
    {
        if (!current_ || !last_) {
            error(number, QStringLiteral("continuation line without a field above it"));
            return;
        }
        QString &value = *current_->raw[*last_];
        // "x + 1" followed by "  = 3" gives "x + 1 = 3"; after "see{BlankLine}" the next line
        // joins with no space.
        if (!value.isEmpty() && !endsWithSeparator(value) && !startsWithSeparator(text))
            value += QLatin1Char(' ');
        value += text;
    }

    void flush()
    {
        // Cleared here so a continuation right after a header is reported instead of extending the
        // previous item.
        last_.reset();
        if (!current_)
            return;
        Pending p = std::move(*current_);
        current_.reset();
        if (p.broken)
            return;
        // The error count before the checks tells later steps whether this item added any errors.
        const int before = int(result_.errors.size());
        for (Field f : kRequired)
            if (!p.raw[f] || p.raw[f]->trimmed().isEmpty())
                error(p.line, QStringLiteral("item %1 has no %2").arg(p.index).arg(kFieldNames[f].first));
        // The E line must be present, but kRequired leaves it out, so it may be empty.
        if (!p.raw[ChoiceE])
            error(p.line, QStringLiteral("item %1 has no E line (leave it empty for four choices)").arg(p.index));
        // Stops here because the steps below dereference the required fields.
        if (int(result_.errors.size()) != before)
            return;

        Item item;
        item.index = p.index;
        const QString key = p.raw[Key]->trimmed();
        // indexOf gives -1 for a letter outside A to E, so "F" becomes key 0, as does any key
        // longer than one character.
        item.key = key.size() == 1 ? int(kKeyLetters.indexOf(key.front())) + 1 : 0;
        // A key naming an empty choice, such as E on a four-choice item, is refused.
        if (item.key == 0)
            error(p.lines[Key], QStringLiteral("key \"%1\" is not one of A to E").arg(key));
        else if (p.raw[ChoiceA + item.key - 1]->isEmpty())
            error(p.lines[Key], QStringLiteral("key %1 names an empty choice").arg(key));

        if (const std::optional<Topic> topic = topicFromName(*p.raw[TopicName]))
            item.topic = *topic;
        else
            error(p.lines[TopicName],
                  QStringLiteral("topic \"%1\" is not one of arithmetic, algebra, geometry, data analysis")
                      .arg(*p.raw[TopicName]));

        // A figure's text is read out as it stands: one paragraph, no markers.
        if (p.raw[Figure]) {
            item.figure = *p.raw[Figure];
            if (item.figure.isEmpty())
                error(p.lines[Figure], QStringLiteral("empty figure text (leave the line out instead)"));
            else if (item.figure.contains(QLatin1Char('{')) || item.figure.contains(QLatin1Char('}')))
                error(p.lines[Figure], QStringLiteral("a figure text takes no markers"));
        }

        // Key, TopicName and Figure are not templates and have no entry here.
        const std::array<std::pair<Field, TextTemplate *>, 7> texts{{
            {Stem, &item.stem},
            {ChoiceA, &item.choices[0]},
            {ChoiceB, &item.choices[1]},
            {ChoiceC, &item.choices[2]},
            {ChoiceD, &item.choices[3]},
            {ChoiceE, &item.choices[4]},
            {Explanation, &item.explanation},
        }};
        // Every text field is converted even after an error, so all of the item's faults are
        // reported together.
        for (const auto &[f, target] : texts) {
            const QString what = toTemplate(*p.raw[f], email_, *target);
            if (!what.isEmpty())
                error(p.lines[f], what);
        }
        // The item is kept only when its flush added no errors.
        if (int(result_.errors.size()) == before)
            result_.items.push_back(std::move(item));
    }

    // Held by reference, so the email passed to parseBank must outlive the Parser, which it does
    // inside parseBank.
    const QString &email_;
    ParseResult result_;
    std::optional<Pending> current_;
    std::optional<Field> last_;
    // Indexed only after header checks the range 1 to kHighestIndex.
    std::array<bool, kHighestIndex + 1> seen_{};
};

} // namespace

ParseResult parseBank(QStringView text, const QString &email)
{
    // Without this, a leading byte-order mark would be read as part of the first line's text.
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1);
    Parser parser(email);
    int number = 0;
    // Lines are numbered from 1, blank and comment lines included, so error messages point at the
    // file's own lines.
    for (QStringView line : text.tokenize(QLatin1Char('\n')))
        parser.line(++number, line);
    return parser.finish();
}

} // namespace bank
