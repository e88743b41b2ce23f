#include "prior_test_review.h"

#include "session/platform.h"
#include "session/session.h"

bool reviewPriorTest(Session &s, Platform &platform)
{
    Q_UNUSED(s);
    if (!platform.askYesNo(QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"),
                           QStringLiteral("Continue?")))
        return false;
    return false;
}
