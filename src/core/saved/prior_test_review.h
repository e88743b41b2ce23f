#pragma once

#include <QString>

struct SavedTest;
struct Session;

// Reads the saved test of the record's practice test into the record and
// loads that test's bank. Returns an empty
// text when the answer page can open on the restored values; otherwise why
// not, and nothing of the record has changed.
QString readPriorTest(Session &s);

// Puts a saved test's values into the record and loads the bank, as a
// review does once the file is read; a past attempt is opened this way.
void restoreForReview(Session &s, const SavedTest &t);
