/*
 * Turns a --test value into a build: a trimmed number naming a practice test keeps the delivered
 * section; anything else yields only an error text.
 */
#include "core/session/practice_tests.h"

namespace practicetests {

OptionRead buildForTestOption(QStringView value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    if (ok && isPracticeTest(number))
        return {BuildConfig{kDeliveredBuild.testKind, number}, {}};
    return {std::nullopt,
            QStringLiteral("--test takes the number of a practice test, 1, 2 or 3, not \"%1\"").arg(value.toString())};
}

} // namespace practicetests
