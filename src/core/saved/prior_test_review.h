#pragma once

#include <QString>

struct Session;

// Reads the saved test into the record and loads the bank. Returns an empty
// text when the answer page can open on the restored values; otherwise why
// not, and nothing of the record has changed.
QString readPriorTest(Session &s);
