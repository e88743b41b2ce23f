#pragma once

#include <QString>

// Numbers joined into captions keep a leading blank where a minus sign would
// stand, so 5 reads " 5" and -5 reads "-5" (Question 5 of  28, 44: 00).
inline QString signedText(long long n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}
