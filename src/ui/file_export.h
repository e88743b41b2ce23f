#pragma once

#include <QString>

class Platform;

// Saving a file the candidate asked for: the save dialog opens in the
// documents folder, and a file that cannot be written is told in a box
// titled with the command.
namespace fileexport {

// The file's full path asked for, starting at `fileName` in the documents
// folder; empty when the candidate cancelled.
QString askPath(Platform &platform, const QString &command, const QString &fileName, const QString &filter);

// Writes UTF-8 text whole or not at all. Empty when written, else why not.
QString writeText(const QString &path, const QString &text);

// Tells the candidate the file was not written, and why.
void tellNotWritten(Platform &platform, const QString &command, const QString &path, const QString &why);

// Asks for a path and writes the text there. True when it was written.
bool saveText(Platform &platform, const QString &command, const QString &fileName, const QString &filter,
              const QString &text);

} // namespace fileexport
