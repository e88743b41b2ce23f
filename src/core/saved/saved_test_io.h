#pragma once

#include "core/saved/saved_test_file.h"

#include <QByteArray>
#include <QString>

// The saved-test file on disk.
namespace savedtest {

// Reads and decodes the file at `path`; `error` names what went wrong,
// including a missing or unreadable file.
SavedTestRead readFile(const QString &path);

// Replaces the file at `path` with `bytes` in one step: the bytes go to a
// temporary file beside it, which takes the old file's place only once it
// is whole, so a failed write leaves the previous file as it was. Creates
// the folder when missing. On failure returns false and says why in `error`.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace savedtest
