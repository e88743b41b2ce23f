#include "prior_test_review.h"

#include "saved_test_io.h"
#include "saved_test_location.h"

#include "bank/bank_fill.h"
#include "session/platform.h"
#include "session/session.h"

bool reviewPriorTest(Session &s, Platform &platform)
{
    if (!platform.askYesNo(QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"),
                           QStringLiteral("Continue?")))
        return false;

    // The whole file is read and checked before anything of the record
    // changes, so a bad file leaves the intro window exactly as it was.
    const SavedTestRead read = savedtest::readFile(savedtest::path());
    if (!read.test) {
        platform.information(
            QStringLiteral("The saved test could not be reviewed: %1. Nothing was loaded.").arg(read.error),
            QStringLiteral("Review Prior Test"));
        return false;
    }

    // The bank's texts take the separators in force when it is filled: the
    // answer page's single line breaks.
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;
    restoreSavedTest(s, *read.test);
    fillBank(s);
    return true;
}
