#include "support/fake_platform.h"
#include "support/window_test_main.h"

#include "ui/intro_window.h"
#include "ui/splash_window.h"
#include "ui/windows.h"
#include "core/session/session.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void titleHeightAndButtons_data();
    void titleHeightAndButtons();
    void waysOut_data();
    void waysOut();
    void greenButtonFourShowsTheMessage();
};

void TestSplash::titleHeightAndButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("greenButtons");

    const QString gre = QStringLiteral("GRE CAT (Computer-Adaptive Test)");
    const QString gmat = QStringLiteral("GMAT CAT (Computer-Adaptive Test)");
    QTest::newRow("delivered") << 2 << 1 << gre << int(frmSplash::kDesignHeight) << false;
    QTest::newRow("GMAT Quant") << 0 << 1 << gmat << int(frmSplash::kDesignHeight) << false;
    QTest::newRow("GMAT Verbal test 2") << 1 << 2 << gmat << int(frmSplash::kShortHeight) << false;
    QTest::newRow("GRE Math test 0") << 2 << 0 << gre << int(frmSplash::kDesignHeight) << true;
    QTest::newRow("GRE Verbal test 0") << 3 << 0 << gre << int(frmSplash::kDesignHeight) << false;
}

void TestSplash::titleHeightAndButtons()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(int, height);
    QFETCH(bool, greenButtons);

    Session s;
    FakePlatform fake;
    Windows w(s, fake, {kind, number});
    w.start();
    frmSplash *splash = w.splash();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(splash->Label1->text(), title);
    QCOMPARE(twips::rect(splash).height(), height);
    for (QPushButton *b : splash->grebut)
        QCOMPARE(b->isVisible(), greenButtons);
    QCOMPARE(splash->Timer1->interval(), 5500);
    QVERIFY(splash->Timer1->isActive());
}

void TestSplash::waysOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("timer") << "timer";
    QTest::newRow("key") << "key";
    QTest::newRow("key on a green button") << "key on button";
    QTest::newRow("grebut1") << "grebut1";
}

// Each way out shows the intro window and frees the splash exactly once: a
// second way out arriving right after (a queued timer tick) changes nothing.
void TestSplash::waysOut()
{
    QFETCH(QString, way);
    Session s;
    FakePlatform fake;
    Windows w(s, fake, {2, 0});
    w.start();
    QPointer<frmSplash> splash = w.splash();

    if (way == QLatin1String("timer"))
        splash->Timer1_Timer();
    else if (way == QLatin1String("key"))
        QTest::keyClick(splash.data(), Qt::Key_Space);
    else if (way == QLatin1String("key on button"))
        QTest::keyClick(splash->grebut[2], Qt::Key_Return);
    else
        QTest::mouseClick(splash->grebut[0], Qt::LeftButton);

    QVERIFY(w.form1().isVisible());
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->Timer1->isActive());
    w.form1().hide();
    splash->Timer1_Timer(); // late second way out
    QVERIFY(!w.form1().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
    QVERIFY(!w.splash());
    QVERIFY(fake.boxes.empty());
}

void TestSplash::greenButtonFourShowsTheMessage()
{
    Session s;
    FakePlatform fake;
    Windows w(s, fake, {2, 0});
    w.start();
    frmSplash *splash = w.splash();
    QTest::mouseClick(splash->grebut[3], Qt::LeftButton);
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    QCOMPARE(fake.boxes[0].text, QStringLiteral("Press the green buttons to view each question's explanation"));
    QCOMPARE(fake.boxes[0].title, QStringLiteral("Explanations"));
    QCOMPARE(fake.boxes[0].style, Platform::BoxStyle::Information);
    QVERIFY(splash->isVisible());
    QVERIFY(splash->Timer1->isActive());
    QTest::mouseClick(splash->grebut[6], Qt::LeftButton); // the others do nothing
    QVERIFY(splash->isVisible());
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    QVERIFY(!w.form1().isVisible());
}

CADENTOR_UI_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
