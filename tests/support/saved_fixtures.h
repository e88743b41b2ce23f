#pragma once

#include "core/saved/saved_test_file.h"
#include "core/saved/saved_test_location.h"
#include "core/session/session.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>

// Records and files shared by the saved-test tests.
namespace fixtures {

// Puts the saved-test file into a fresh folder of its own for one test, and
// back to the default (in QStandardPaths' test mode) afterwards: no test
// touches the candidate's file.
class SaveFolder {
public:
    SaveFolder()
    {
        QStandardPaths::setTestModeEnabled(true);
        savedtest::setFolder(dir_.filePath(QStringLiteral("data")));
    }
    ~SaveFolder() { savedtest::setFolder({}); }
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;

    QString file() const { return savedtest::path(); }
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray fourCommaLines(int count)
{
    return QByteArray(",,,,\r\n").repeated(count);
}

// A GRE Math section ended early on question 4: three questions confirmed,
// a choice selected on the fourth but not confirmed.
inline void earlyEnded(Session &s)
{
    s.AbilityScore = Tenths::fromCount(316);
    s.SetSize = 28;
    s.CurrentQuestion = 4;
    s.BankIndex[1] = 33;
    s.Answers[1] = 3;
    s.SpentMinutes[1] = 1;
    s.SpentSeconds[1] = 12;
    s.TimeRatio[1] = 0.1 * 13; // 1.3000000000000003
    s.BankIndex[2] = 30;
    s.Answers[2] = 1;
    s.SpentMinutes[2] = 0;
    s.SpentSeconds[2] = 7;
    s.TimeRatio[2] = 2;
    s.BankIndex[3] = 59;
    s.Answers[3] = 5;
    s.SpentMinutes[3] = 12;
    s.SpentSeconds[3] = 30;
    s.TimeRatio[3] = 0.1 * 7; // 0.7000000000000001
    s.BankIndex[4] = 60;
    s.Answers[4] = 2;
}

// The exact file of earlyEnded().
inline QByteArray earlyEndedFile()
{
    return QByteArray("31.6,28,4\r\n"
                      "33,3,1,12,1.3\r\n"
                      "30,1,0,7,2\r\n"
                      "59,5,12,30,0.7\r\n"
                      "60,2,,,\r\n")
        + fourCommaLines(37);
}

// A section of `size` questions answered to the end, with times, ratios
// and a score moved by question weights as the section window leaves them.
inline void finished(Session &s, int size = 28)
{
    s.SetSize = size;
    s.CurrentQuestion = size + 1;
    long long score = 300;
    for (int q = 1; q <= size; ++q) {
        const int offset = size * (q % 3);
        const int spent = 40 + 7 * q;
        s.BankIndex[q] = offset + q;
        s.Answers[q] = q % 5 + 1;
        s.SpentMinutes[q] = spent / 60;
        s.SpentSeconds[q] = spent % 60;
        s.TimeRatio[q] = 0.1 * int(10.0 * spent / 100);
        score += (q % 2 ? 18 : -13);
    }
    s.AbilityScore = Tenths::fromCount(score);
}

// Values at the edges of what a file may hold.
inline void edgeValues(Session &s)
{
    s.AbilityScore = Tenths::fromCount(-10000000);
    s.SetSize = 41;
    s.CurrentQuestion = 42;
    s.BankIndex[1] = 200;
    s.Answers[1] = INT_MAX;
    s.SpentMinutes[1] = INT_MAX;
    s.SpentSeconds[1] = 59;
    s.TimeRatio[1] = 1000000;
    s.BankIndex[2] = 0;
    s.Answers[2] = INT_MIN;
    s.SpentMinutes[2] = 0;
    s.SpentSeconds[2] = 0;
    s.TimeRatio[2] = 1.7763568394002505e-15;
    s.BankIndex[41] = 1;
    s.Answers[41] = 0;
    s.TimeRatio[41] = 0;
}

} // namespace fixtures
