#pragma once

#include <QByteArrayView>
#include <QString>

#include <compare>
#include <optional>

// A decimal quantity of the rules (a weight, the adaptive score) counted in
// whole tenths, so 34.2 is 342 and a sum of weights is exactly the decimal
// sum: binary doubles would leave 34.199999999999996 below a threshold that
// the score has reached.
class Tenths {
public:
    constexpr Tenths() = default;
    static constexpr Tenths fromCount(long long count) { return Tenths(count); }

    constexpr long long count() const { return count_; }
    // For drawing and for people only; no rule decides on it.
    constexpr double toDouble() const { return double(count_) / 10.0; }

    constexpr Tenths operator-() const { return Tenths(-count_); }
    constexpr Tenths operator+(Tenths o) const { return Tenths(count_ + o.count_); }
    constexpr Tenths operator-(Tenths o) const { return Tenths(count_ - o.count_); }
    constexpr Tenths &operator+=(Tenths o)
    {
        count_ += o.count_;
        return *this;
    }
    friend constexpr auto operator<=>(Tenths, Tenths) = default;
    friend constexpr bool operator==(Tenths, Tenths) = default;

    // Plain decimal: "30", "42.9", "-0.5".
    QString text() const;

    // Reads a number as a file writes it (sign, digits, an optional period
    // and an optional exponent: "42.9", ".5", "3.42e1"). Empty when the text
    // is no such number or not a whole number of tenths ("31.55").
    static std::optional<Tenths> parse(QByteArrayView text);

private:
    constexpr explicit Tenths(long long count) : count_(count) {}
    long long count_ = 0;
};

namespace tenths_literal {
// 34.2_tenths is Tenths 342, read from the literal's own digits.
consteval Tenths operator""_tenths(const char *digits)
{
    long long count = 0;
    int decimals = -1; // digits after the period; -1 before it
    for (const char *p = digits; *p; ++p) {
        if (*p == '.') {
            decimals = 0;
            continue;
        }
        if (*p == '\'')
            continue;
        if (*p < '0' || *p > '9' || decimals >= 1)
            throw "a tenths literal has at most one decimal";
        count = count * 10 + (*p - '0');
        if (decimals >= 0)
            ++decimals;
    }
    return Tenths::fromCount(decimals == 1 ? count : count * 10);
}
} // namespace tenths_literal
