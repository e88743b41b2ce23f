#include "core/saved/saved_test_location.h"

#include <QDir>
#include <QStandardPaths>

namespace savedtest {

namespace {
QString &chosenFolder()
{
    static QString chosen;
    return chosen;
}
} // namespace

QString folder()
{
    const QString &chosen = chosenFolder();
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen;
}

QString path()
{
    return QDir(folder()).filePath(QString::fromLatin1(kFileName));
}

void setFolder(const QString &f)
{
    chosenFolder() = f;
}

} // namespace savedtest
