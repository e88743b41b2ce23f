/*
 * Turns one question's record into review-grid cells: the answer and key letters, the time text
 * with its pacing ratio, and the slow and wrong flags. fillLetters writes both letters for every
 * question into the session.
 */
#include "core/review/grid_cells.h"

#include "core/review/record.h"
#include "core/session/session.h"

#include <cmath>

namespace gridcells {

QString letter(int choice)
{
    // Choice 3 gives u'A' + 2, which is "C"; 0 or 6 gives an empty string.
    return choice >= 1 && choice <= 5 ? QString(QChar(u'A' + choice - 1)) : QString();
}

QString ratioText(const RealField &ratio)
{
    if (!ratio.isSet())
        return {};
    // Rounds to tenths first: 2.34 gives 23, shown "2.3"; 2.0 gives 20, whose remainder by 10 is
    // 0, so it shows "2". A non-finite result falls back to the field's own text.
    const double tenths = std::round(ratio.value() * 10);
    if (!std::isfinite(tenths))
        return ratio.text();
    const double value = tenths / 10 + 0.0; // + 0.0 turns -0 into 0
    return QString::number(value, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1);
}

QString timeText(const IntField &minutes, const IntField &seconds, const RealField &ratio)
{
    return minutes.text() + QLatin1Char(':') + (seconds < 10 ? QStringLiteral("0") : QString()) + seconds.text()
        + QStringLiteral("   ") + ratioText(ratio);
}

bool isSlow(const RealField &ratio)
{
    return ratio > 2;
}

bool isWrong(const Session &s, int q)
{
    return s.Answers[std::size_t(q)] != s.CorrectAnswer[std::size_t(review::itemOf(s, q))];
}

void fillLetters(Session &s)
{
    for (int q = 1; q <= review::questionCount(s); ++q) {
        const auto i = std::size_t(q);
        s.AnswerLetter[i] = letter(s.Answers[i]);
        s.RightLetter[i] = letter(s.CorrectAnswer[std::size_t(review::itemOf(s, q))]);
    }
}

} // namespace gridcells
