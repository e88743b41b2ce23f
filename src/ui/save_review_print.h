#pragma once

struct Session;
class Platform;
class QWidget;

// Save Test: writes the saved-test file. Returns true when it was written; a
// failure is told in an information box and the previous file stays whole.
bool saveTest(const Session &s, Platform &platform);

// Review Prior Test: asks for confirmation, then reads the saved test into
// the record and loads the bank. Returns true when the answer page should
// open on the restored values; false leaves everything as it was.
bool reviewPriorTest(Session &s, Platform &platform);

// Prints the client area of a window as shown, on the default printer.
// Returns false after telling the candidate why nothing was printed.
bool printClientArea(QWidget *window, Platform &platform);
