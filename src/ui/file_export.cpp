/*
 * Saves text to a file the candidate picks: askPath opens the platform's save dialog at the
 * documents folder, writeText writes through QSaveFile, and saveText chains the two. A failed
 * write is reported in a box titled with the command; a cancelled dialog returns false with no
 * message.
 */
#include "ui/file_export.h"

#include "platform/platform.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace fileexport {

QString askPath(Platform &platform, const QString &command, const QString &fileName, const QString &filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return platform.saveFileName(command, QDir(folder).filePath(fileName), filter);
}

QString writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = text.toUtf8();
    // A short write or failed commit leaves any existing file as it was, since QSaveFile only
    // replaces the target on commit.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

void tellNotWritten(Platform &platform, const QString &command, const QString &path, const QString &why)
{
    // The path is shown with the platform's own separators.
    platform.information(QStringLiteral("%1 could not be written: %2.").arg(QDir::toNativeSeparators(path), why),
                         command);
}

bool saveText(Platform &platform, const QString &command, const QString &fileName, const QString &filter,
              const QString &text)
{
    const QString path = askPath(platform, command, fileName, filter);
    // An empty path means the dialog was cancelled, which is not an error.
    if (path.isEmpty())
        return false;
    const QString why = writeText(path, text);
    if (why.isEmpty())
        return true;
    tellNotWritten(platform, command, path, why);
    return false;
}

} // namespace fileexport
