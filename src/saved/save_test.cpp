#include "save_test.h"

#include "session/platform.h"
#include "session/session.h"

bool saveTest(const Session &s, Platform &platform)
{
    Q_UNUSED(s);
    platform.information(QStringLiteral("Saving is not available in this build."), QString());
    return false;
}
