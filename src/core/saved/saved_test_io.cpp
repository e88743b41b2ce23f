#include "core/saved/saved_test_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace savedtest {

namespace {
// A saved test is about two kilobytes; anything far larger is not one, and
// is not read into memory.
constexpr qint64 kLargestFile = 1 << 20;
} // namespace

SavedTestRead readFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, QStringLiteral("no saved test was found (there is no file \"%1\")").arg(shown)};
    if (info.isDir())
        return {{}, QStringLiteral("\"%1\" is a folder, not a saved test").arg(shown)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("the file \"%1\" could not be opened (%2)").arg(shown, file.errorString())};
    if (file.size() > kLargestFile)
        return {{}, QStringLiteral("the file \"%1\" is far too large to be a saved test").arg(shown)};
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("the file \"%1\" could not be read (%2)").arg(shown, file.errorString())};
    if (bytes.size() > kLargestFile)
        return {{}, QStringLiteral("the file \"%1\" is far too large to be a saved test").arg(shown)};
    return decodeSavedTest(bytes);
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("the folder \"%1\" could not be created")
                        .arg(QDir::toNativeSeparators(info.absolutePath())));
    if (info.isDir())
        return fail(QStringLiteral("\"%1\" is a folder").arg(shown));
    // Unbuffered, so a short write (disk full, file size limit) shows in the
    // count written: with a buffer, Qt's commit can report success for a
    // file cut short and put it in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("the file \"%1\" could not be created (%2)").arg(shown, file.errorString()));
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || file.size() != bytes.size()) {
        const QString why = written < 0
            ? file.errorString()
            : QStringLiteral("only %1 of %2 bytes went to disk").arg(written).arg(bytes.size());
        file.cancelWriting();
        return fail(QStringLiteral("the file \"%1\" could not be written (%2)").arg(shown, why));
    }
    if (!file.commit())
        return fail(QStringLiteral("the file \"%1\" could not be written (%2)").arg(shown, file.errorString()));
    return true;
}

} // namespace savedtest
