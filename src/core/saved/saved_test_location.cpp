/*
 * Joins a per-test file name to a folder: the one given to setFolder or, while that is empty, the
 * application data location.
 */
#include "core/saved/saved_test_location.h"

#include "core/session/practice_tests.h"

#include <QDir>
#include <QStandardPaths>

namespace savedtest {

namespace {
QString &chosenFolder()
{
    // A function-local static, so the chosen folder holds for the rest of the process.
    static QString chosen;
    return chosen;
}
} // namespace

QString folder()
{
    const QString &chosen = chosenFolder();
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen;
}

QString fileName(int testNumber)
{
    return QStringLiteral("savetestgre%1m.dat").arg(practicetests::contentOf(testNumber));
}

QString path(int testNumber)
{
    return QDir(folder()).filePath(fileName(testNumber));
}

void setFolder(const QString &f)
{
    chosenFolder() = f;
}

} // namespace savedtest
