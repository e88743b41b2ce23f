#include "support/window_test_main.h"

#include "platform/qt_platform.h"
#include "platform/qt_timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The desktop's message boxes: a box whose question no longer applies is
// closed by the program, and nothing modal is left in front of the windows.
// Its timers: precise, one wake or repeating as armed.
class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    void closedBoxLeavesNothingModal();
    void timersArePreciseAndWakeOnce();
};

namespace {

void clickInModalBox(QMessageBox::StandardButton which)
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        box->button(which)->click();
}

} // namespace

void TestQtPlatform::closedBoxLeavesNothingModal()
{
    QtPlatform platform;
    QWidget window;
    window.show();

    int inner = -1;
    bool outerHiddenInside = false;
    QWidget *modalAfterInner = &window;
    // Inside the "Quit?" box the section ends: the box is closed, the
    // ending's own box is shown and answered.
    QTimer::singleShot(0, &window, [&] {
        QWidget *outer = QApplication::activeModalWidget();
        platform.closeOpenBoxes();
        outerHiddenInside = outer && outer->isHidden();
        QTimer::singleShot(0, &window, [] { clickInModalBox(QMessageBox::Ok); });
        inner = platform.messageBox(QStringLiteral("Time has expired!"), Platform::BoxStyle::Information,
                                    QStringLiteral("End of Test"));
        modalAfterInner = QApplication::activeModalWidget();
    });
    // A safety net so a fault fails the test instead of hanging it.
    QTimer::singleShot(10000, &window, [] { clickInModalBox(QMessageBox::Yes); });

    const int outer = platform.messageBox(QStringLiteral("Are you sure you want to end the test section?"),
                                          Platform::BoxStyle::Question, QStringLiteral("Quit?"));
    QCOMPARE(inner, Platform::kOk);
    QVERIFY(outerHiddenInside);
    QCOMPARE(modalAfterInner, nullptr);
    QCOMPARE(outer, Platform::kNo); // dismissed, not answered Yes
}

void TestQtPlatform::timersArePreciseAndWakeOnce()
{
    QtPlatform platform;
    int wakes = 0;
    const std::unique_ptr<PlatformTimer> timer = platform.createTimer([&] { ++wakes; });
    const QTimer &qt = static_cast<QtTimer &>(*timer).timer();
    QVERIFY(!timer->isArmed());

    // A coarse timer could come a twentieth of a second late on a 1 s wake.
    timer->repeatEvery(1);
    QVERIFY(timer->isArmed());
    QCOMPARE(qt.timerType(), Qt::PreciseTimer);
    QVERIFY(!qt.isSingleShot());
    QCOMPARE(qt.interval(), 1);
    timer->wakeIn(1000);
    QCOMPARE(qt.timerType(), Qt::PreciseTimer);
    QCOMPARE(qt.interval(), 1000);

    // A wake runs the action once and leaves the timer unarmed.
    timer->wakeIn(0);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(wakes, 1);
    QVERIFY(!timer->isArmed());
}

CADENTOR_UI_TEST_MAIN(TestQtPlatform)
#include "tst_qt_platform.moc"
