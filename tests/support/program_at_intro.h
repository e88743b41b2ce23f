#pragma once

#include "core/session/session.h"
#include "platform/fake_platform.h"
#include "ui/intro_window.h"
#include "ui/splash_window.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The program up to its intro window, with the history in a folder of the
// test's own.
struct ProgramAtIntro {
    QTemporaryDir folder;
    Session s;
    FakePlatform fake;
    Windows w{s, fake};

    ProgramAtIntro()
    {
        w.setHistoryPath(history());
        w.start();
        w.splash()->closeTimerElapsed();
    }
    QString history() const { return folder.filePath(QStringLiteral("history.sqlite")); }

    // The intro's History button: the History window.
    HistoryWindow &openHistory()
    {
        QTest::mouseClick(w.introWindow().findChild<QPushButton *>(QStringLiteral("historyButton")), Qt::LeftButton);
        return w.historyWindow();
    }
};
