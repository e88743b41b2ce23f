#include "core/access/spoken.h"

#include <QStringList>

#include <algorithm>

namespace spoken {

QString quantity(int n, const char *unit)
{
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(unit), n == 1 ? QString() : QStringLiteral("s"));
}

QString timeLeftName()
{
    return QStringLiteral("Time left");
}

testwin::TimeLeftInputs timeLeftInputs(int displayMinutes, int displaySeconds)
{
    if (displayMinutes >= testwin::kWholeMinutesFrom)
        return {displayMinutes, testwin::TimeLeftInputs::kWholeMinutes};
    // A section over its time has nothing left to say.
    if (displayMinutes < 0)
        return {0, 0};
    return {displayMinutes, std::clamp(displaySeconds, 0, 59)};
}

QString timeLeft(testwin::TimeLeftInputs inputs)
{
    if (inputs.seconds < 0) // whole minutes; a blank is never spoken
        return quantity(inputs.minutes, "minute");
    QStringList parts;
    if (inputs.minutes > 0)
        parts << quantity(inputs.minutes, "minute");
    if (inputs.seconds > 0 || inputs.minutes <= 0)
        parts << quantity(inputs.seconds, "second");
    return parts.join(QLatin1Char(' '));
}

QString timeLeftSentence(testwin::TimeLeftInputs inputs)
{
    return timeLeftName() + QStringLiteral(": ") + timeLeft(inputs);
}

QString paceGuide(int paceQuestion)
{
    return QStringLiteral("Pace guide: question %1").arg(paceQuestion);
}

QString paceFigure(int paceQuestion, int paceTenths)
{
    return QStringLiteral("%1.%2").arg(paceQuestion).arg(paceTenths);
}

QString choiceName(int choice)
{
    return QStringLiteral("Choice ") + QLatin1Char(char('A' + choice - 1));
}

QString oneLine(const QString &text)
{
    return text.simplified();
}

} // namespace spoken
