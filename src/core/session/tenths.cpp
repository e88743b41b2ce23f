/*
 * Converts Tenths to and from decimal text: text splits the count into a whole part and a tenth,
 * and parse reads a signed decimal with an optional exponent into an exact count. parse refuses
 * anything finer than a tenth or too long to fit.
 */
#include "core/session/tenths.h"

QString Tenths::text() const
{
    const long long whole = count_ / 10;
    const long long tenth = count_ % 10;
    if (tenth == 0)
        return QString::number(whole);
    // Division truncates toward zero, so a count of -5 gives whole 0 and tenth -5; the sign
    // therefore comes from the count, and both parts print unsigned, as -0.5.
    const QString sign = count_ < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole < 0 ? -whole : whole) + QLatin1Char('.')
        + QString::number(tenth < 0 ? -tenth : tenth);
}

std::optional<Tenths> Tenths::parse(QByteArrayView t)
{
    // value = digits x 10^scale, taken apart exactly; a digit string longer
    // than the range allows is refused before it can overflow.
    constexpr int kMaxDigits = 17;
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';

    QByteArray digits;
    int scale = 0;
    bool anyDigit = false;
    bool period = false;
    for (; i < n; ++i) {
        const char c = t[i];
        if (c == '.' && !period) {
            period = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Zeros before the first significant digit add no digit but still move the scale past
            // the period: "0.05" keeps digits "5" with scale -2.
            if (c == '0' && digits.isEmpty()) { // leading zeros count for nothing
                if (period)
                    --scale;
                continue;
            }
            digits += c;
            if (period)
                --scale;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            negativeExponent = t[i++] == '-';
        const qsizetype start = i;
        long long exponent = 0;
        for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i)
            exponent = std::min<long long>(exponent * 10 + (t[i] - '0'), 100000);
        if (i == start)
            return std::nullopt;
        scale += int(negativeExponent ? -exponent : exponent);
    }
    if (i != n)
        return std::nullopt;

    // Trailing zeros move into the scale, so "3.420e1" (digits 3420, scale -2) and "34.2" both end
    // as digits 342 with scale -1.
    while (!digits.isEmpty() && digits.endsWith('0')) {
        digits.chop(1);
        ++scale;
    }
    if (digits.isEmpty())
        return Tenths();
    // "31.55" reaches here as digits 3155 with scale -2 and is refused.
    if (scale < -1) // a digit below the tenths
        return std::nullopt;
    if (digits.size() + scale + 1 > kMaxDigits)
        return std::nullopt;
    long long count = 0;
    for (const char c : digits)
        count = count * 10 + (c - '0');
    // The count is the digits followed by scale + 1 zeros: "42.9" (scale -1) gives 429, "30"
    // (digits 3, scale 1) gives 300.
    for (int k = 0; k < scale + 1; ++k)
        count *= 10;
    return Tenths::fromCount(negative ? -count : count);
}
