#pragma once

#include "core/session/tenths.h"

#include <QTest>

// QCOMPARE shows a Tenths as the decimal it stands for.
inline char *toString(const Tenths &t)
{
    return qstrdup(qPrintable(t.text()));
}
