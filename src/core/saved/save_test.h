#pragma once

#include <QString>

struct Session;

// Writes the test's values to the saved-test file of its practice test (see
// savedtest::path). Returns an empty text when the file was written;
// otherwise why not, for the candidate. A failed save leaves the previous
// file whole.
QString writeSavedTest(const Session &s);
