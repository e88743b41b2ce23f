#include "core/saved/prior_test_review.h"

#include "core/bank/bank_fill.h"
#include "core/saved/saved_test_io.h"
#include "core/saved/saved_test_location.h"
#include "core/session/session.h"

QString readPriorTest(Session &s)
{
    // The whole file is read and checked before anything of the record
    // changes, so a bad file leaves the intro window exactly as it was.
    const SavedTestRead read = savedtest::readFile(savedtest::path(s.TestNumber));
    if (!read.test)
        return read.error;
    restoreForReview(s, *read.test);
    return {};
}

void restoreForReview(Session &s, const SavedTest &t)
{
    // The bank's texts take the separators in force when it is filled: the
    // answer page's single line breaks.
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;
    restoreSavedTest(s, t);
    fillBank(s);
}
