#pragma once

#include <QString>

// Where the saved test lives: one file, "savetestgre1m.dat", in the user's
// application data folder (on Linux ~/.local/share/<organisation>/<program>),
// created when a test is first saved. Tests point it at a folder of their own.
namespace savedtest {

inline constexpr char kFileName[] = "savetestgre1m.dat";

// The folder the file is kept in.
QString folder();
// The file's full path.
QString path();

// Puts the file in another folder from now on (tests); an empty folder goes
// back to the application data folder.
void setFolder(const QString &folder);

} // namespace savedtest
