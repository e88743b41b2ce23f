/*
 * Turns clock, pacing and question state into the short phrases a screen reader speaks. quantity
 * words every counted unit. timeLeftInputs chooses between whole minutes and minutes with seconds;
 * timeLeft and timeLeftSentence word that choice, and timeOnDemand joins it to the pace guide's
 * figure. questionAnnouncement flattens the stem and the figure text with oneLine and adds each to
 * the heading as a sentence of its own.
 */
#include "core/access/spoken.h"

#include <QStringList>

#include <algorithm>

namespace spoken {

namespace {

// Shared by paceGuide and timeOnDemand, so the name and the spoken answer open with the same
// words.
const QString kPaceGuide = QStringLiteral("Pace guide: question ");

} // namespace

QString quantity(int n, const char *unit)
{
    // Only a count of exactly one drops the "s": quantity(1, "minute") is "1 minute", quantity(0,
    // "second") is "0 seconds".
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(unit), n == 1 ? QString() : QStringLiteral("s"));
}

QString timeLeftName()
{
    return QStringLiteral("Time left");
}

section::TimeLeftInputs timeLeftInputs(int displayMinutes, int displaySeconds)
{
    // From kWholeMinutesFrom up, the seconds field carries kWholeMinutes instead of a count, so
    // the spoken value changes only once a minute.
    if (displayMinutes >= section::kWholeMinutesFrom)
        return {displayMinutes, section::TimeLeftInputs::kWholeMinutes};
    // A section over its time has nothing left to say.
    if (displayMinutes < 0)
        return {0, 0};
    // Seconds are clamped to 0..59, so a stray display value such as 60 or -1 is never spoken.
    return {displayMinutes, std::clamp(displaySeconds, 0, 59)};
}

QString timeLeft(section::TimeLeftInputs inputs)
{
    if (inputs.seconds < 0) // whole minutes; a blank is never spoken
        return quantity(inputs.minutes, "minute");
    QStringList parts;
    // With 1 minute and 0 seconds only "1 minute" is said. With no minutes the seconds are always
    // said, so the clock at zero reads "0 seconds" and never an empty string.
    if (inputs.minutes > 0)
        parts << quantity(inputs.minutes, "minute");
    if (inputs.seconds > 0 || inputs.minutes <= 0)
        parts << quantity(inputs.seconds, "second");
    return parts.join(QLatin1Char(' '));
}

QString timeLeftSentence(section::TimeLeftInputs inputs)
{
    return timeLeftName() + QStringLiteral(": ") + timeLeft(inputs);
}

QString paceGuide(int paceQuestion)
{
    return kPaceGuide + QString::number(paceQuestion);
}

QString paceFigure(int paceQuestion, int paceTenths)
{
    // paceFigure(12, 3) gives "12.3".
    return QStringLiteral("%1.%2").arg(paceQuestion).arg(paceTenths);
}

QString choiceName(int choice)
{
    // Choice 2 gives 'B'. There is no range check.
    return QStringLiteral("Choice ") + QLatin1Char(char('A' + choice - 1));
}

QString oneLine(const QString &text)
{
    // simplified turns every run of whitespace, line breaks included, into one space and trims
    // both ends.
    return text.simplified();
}

QString questionHeading(int question, int count)
{
    return QStringLiteral("Question %1 of %2").arg(question).arg(count);
}

OpeningBlankLines openingBlankLines(const QString &text)
{
    OpeningBlankLines opening;
    // For "\r\n  \nText": the CR LF at 0 and 1 counts once (count 1, textStart 2), the spaces are
    // skipped, the LF at 4 makes count 2 and textStart 5, and 'T' stops the scan. Trailing blanks
    // with no line break after them are not counted.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            ++opening.count;
            opening.textStart = i + 1;
        } else if (!c.isSpace()) {
            break;
        }
    }
    return opening;
}

QString questionAnnouncement(int question, int count, const QString &stem, const QString &figure)
{
    QString said = questionHeading(question, count);
    // Each part a sentence of its own, whatever mark the stem ends with.
    const auto append = [&said](const QString &part) {
        // An empty part adds nothing, so an empty stem leaves no stray period.
        if (part.isEmpty())
            return;
        // A period is added only when none of . ? ! ends the text so far: "Question 3 of 28" gets
        // one, and a stem ending in "?" is followed directly by " Figure: ...".
        if (!said.endsWith(u'.') && !said.endsWith(u'?') && !said.endsWith(u'!'))
            said += u'.';
        said += u' ' + part;
    };
    append(oneLine(stem));
    if (const QString drawn = oneLine(figure); !drawn.isEmpty())
        append(QStringLiteral("Figure: ") + drawn);
    return said;
}

QString timeOnDemand(section::TimeLeftInputs inputs, int paceQuestion, int paceTenths)
{
    // Uses paceFigure rather than paceGuide, so the question number is spoken with its tenths.
    return timeLeftSentence(inputs) + QStringLiteral(". ") + kPaceGuide + paceFigure(paceQuestion, paceTenths)
        + QLatin1Char('.');
}

QString scoreSentence(int displayedScore, int percentile, int setSize, int rightAnswers)
{
    // The args fill the placeholders in order, so rightAnswers takes %3 before setSize takes %4.
    return QStringLiteral("Section score: %1. Percentile: %2%. %3 of %4 correct.")
        .arg(displayedScore)
        .arg(percentile)
        .arg(rightAnswers)
        .arg(setSize);
}

} // namespace spoken
