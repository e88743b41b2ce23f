#pragma once

#include <QString>

// Where the saved tests live: one file per practice test in the user's
// application data folder (on Linux ~/.local/share/<organisation>/<program>),
// created when a test is first saved. Test 1's is "savetestgre1m.dat", the
// name it always had; tests 2 and 3 keep theirs beside it. A test number
// without items of its own runs on test 1's, so its saved test is test 1's
// file. Tests point the folder at one of their own.
namespace savedtest {

inline constexpr char kFileName[] = "savetestgre1m.dat"; // test 1's

// "savetestgre1m.dat", "savetestgre2m.dat", "savetestgre3m.dat".
QString fileName(int testNumber);

// The folder the files are kept in.
QString folder();
// The full path of a test's file.
QString path(int testNumber = 1);

// Puts the files in another folder from now on (tests); an empty folder goes
// back to the application data folder.
void setFolder(const QString &folder);

} // namespace savedtest
