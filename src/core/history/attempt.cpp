/*
 * Moves an attempt's answer page between Attempt and SavedTest, and turns attempts into CSV text.
 * setAnswerPage keeps a row only for a question holding at least one value, in question order.
 * toSavedTest puts each row back at its own number, so a round trip leaves unreached questions
 * unset. attemptsCsv writes a header line and then one line per attempt, with each field quoted by
 * csvField where needed.
 */
#include "core/history/attempt.h"

#include <array>
#include <cstdlib>

void setAnswerPage(Attempt &a, const SavedTest &t)
{
    a.AbilityScore = t.AbilityScore;
    a.SetSize = t.SetSize;
    a.CurrentQuestion = t.CurrentQuestion;
    // Cleared first so rows left from an earlier page never mix with this one.
    a.questions.clear();
    for (int n = 1; n <= SavedTest::kQuestions; ++n) {
        const SavedTest::Question &q = t.question[n];
        // A question never reached holds nothing; leaving its row out keeps it unset.
        if (!q.BankIndex.isSet() && !q.Answers.isSet() && !q.SpentMinutes.isSet() && !q.SpentSeconds.isSet()
            && !q.TimeRatio.isSet())
            continue;
        a.questions.push_back({n, q.BankIndex, q.Answers, q.SpentMinutes, q.SpentSeconds, q.TimeRatio});
    }
}

SavedTest toSavedTest(const Attempt &a)
{
    SavedTest t;
    t.AbilityScore = a.AbilityScore;
    t.SetSize = a.SetSize;
    t.CurrentQuestion = a.CurrentQuestion;
    for (const AttemptQuestion &row : a.questions) {
        // A row numbered outside 1..kQuestions, such as 0 or 42 when there are 41 questions, is
        // skipped instead of being written out of range.
        if (row.number < 1 || row.number > SavedTest::kQuestions)
            continue;
        SavedTest::Question &q = t.question[row.number];
        q.BankIndex = row.BankIndex;
        q.Answers = row.Answers;
        q.SpentMinutes = row.SpentMinutes;
        q.SpentSeconds = row.SpentSeconds;
        q.TimeRatio = row.TimeRatio;
    }
    return t;
}

QString recordedText(const QDateTime &t)
{
    // By hand: Qt writes "Z" for a zero offset and no offset at all for local time.
    const int offset = t.offsetFromUtc();
    // For an offset of -19800 seconds, the sign is '-' and minutes is 330, which gives hours 05
    // and minutes 30, so the text ends in "-05:30".
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString sectionKindName(int testKind)
{
    static const std::array<const char *, 5> names = {"GMAT Quantitative", "GMAT Verbal", "GRE Math", "GRE Verbal",
                                                      "GRE Analytical"};
    // An unknown kind, such as 7, yields "Section 7" instead of reading past the table.
    if (testKind < 0 || testKind >= int(names.size()))
        return QStringLiteral("Section %1").arg(testKind);
    return QString::fromLatin1(names[testKind]);
}

QString levelName(std::optional<SkillLevel> level)
{
    return level ? skillLevelName(*level) : QString();
}

QString endingName(SectionEnd ending)
{
    switch (ending) {
    case SectionEnd::Finished:
        return QStringLiteral("Finished");
    case SectionEnd::EndedEarly:
        return QStringLiteral("Ended early");
    case SectionEnd::TimeOut:
        return QStringLiteral("Time out");
    }
    // Only an ending outside the three named values reaches this line, and it yields an empty
    // string.
    return {};
}

QString csvField(const QString &text)
{
    // Only a comma, double quote, CR or LF forces quoting; for example, a"b becomes "a""b".
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << csvField(f);
    // Every line ends in CR LF, the last one included, so the full CSV text also ends in CR LF.
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QString attemptsCsv(const std::vector<Attempt> &attempts)
{
    QString out = csvLine({QStringLiteral("Date"), QStringLiteral("Section"), QStringLiteral("Level"),
                           QStringLiteral("Score"), QStringLiteral("Percentile"), QStringLiteral("Right answers"),
                           QStringLiteral("Time used (seconds)"), QStringLiteral("Ending")});
    for (const Attempt &a : attempts)
        out += csvLine({recordedText(a.recordedAt), sectionKindName(a.testKind), levelName(a.level),
                        QString::number(a.displayedScore), QString::number(a.percentile),
                        QString::number(a.rightAnswers), QString::number(a.secondsUsed), endingName(a.ending)});
    return out;
}
