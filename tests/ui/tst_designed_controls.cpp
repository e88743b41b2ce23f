#include "platform/fake_platform.h"
#include "support/saved_fixtures.h"
#include "support/window_test_main.h"

#include "core/bank/bank_fill.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/print_window.h"
#include "ui/section_window.h"
#include "ui/splash_window.h"
#include "ui/windows.h"

#include <QSet>
#include <QTest>

// Each window's table of design names: every entry is the member that holds
// the control of that name, and every other named control of the window is
// one the program added to the design (listed here), so the design, the
// tests and the code name the same things.
class TestDesignedControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tablesMatchTheWindows_data();
    void tablesMatchTheWindows();

private:
    Session s_;
    FakePlatform fake_;
    std::unique_ptr<Windows> w_;
};

namespace {

// The window's own named children (Qt's private helpers, named "qt_...",
// and unnamed ones are not the design's).
QSet<const QObject *> namedChildren(const QWidget &window)
{
    QSet<const QObject *> out;
    for (const QObject *o : window.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly))
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            out.insert(o);
    return out;
}

} // namespace

void TestDesignedControls::initTestCase()
{
    w_ = std::make_unique<Windows>(s_, fake_);
    w_->start();
    fixtures::finished(s_);
    fillBank(s_);
}

void TestDesignedControls::tablesMatchTheWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("added"); // controls beyond the design
    QTest::newRow("Form1") << "Form1" << QStringList{"historyButton"};
    QTest::newRow("frmSplash") << "frmSplash" << QStringList{};
    QTest::newRow("Form2") << "Form2" << QStringList{};
    QTest::newRow("Form3") << "Form3" << QStringList{"pacingButton", "historyButton"};
    QTest::newRow("Form4") << "Form4" << QStringList{};
}

void TestDesignedControls::tablesMatchTheWindows()
{
    QFETCH(QString, window);
    QFETCH(QStringList, added);
    const QWidget *shown = nullptr;
    DesignedControls table;
    if (window == QLatin1String("Form1")) {
        shown = &w_->introWindow();
        table = w_->introWindow().designedControls();
    } else if (window == QLatin1String("frmSplash")) {
        QVERIFY(w_->splash());
        shown = w_->splash();
        table = w_->splash()->designedControls();
    } else if (window == QLatin1String("Form2")) {
        shown = &w_->sectionWindow();
        table = w_->sectionWindow().designedControls();
    } else if (window == QLatin1String("Form3")) {
        shown = &w_->answerPage();
        table = w_->answerPage().designedControls();
    } else {
        shown = &w_->printWindow();
        table = w_->printWindow().designedControls();
    }

    QVERIFY(!table.empty());
    QCOMPARE(table.front().control, shown);
    QCOMPARE(shown->objectName(), window);

    QSet<const QObject *> listed;
    QSet<QString> names;
    for (const DesignedControl &c : table) {
        QVERIFY2(c.control, qPrintable(c.name));
        QCOMPARE(c.control->objectName(), c.name);
        QVERIFY2(!names.contains(c.name), qPrintable(c.name + QLatin1String(" twice")));
        names.insert(c.name);
        listed.insert(c.control);
    }
    listed.remove(shown);
    QSet<const QObject *> children = namedChildren(*shown);
    for (const QString &name : added) {
        const QObject *control = shown->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control && !names.contains(name), qPrintable(name));
        children.remove(control);
    }
    for (const QObject *child : children)
        QVERIFY2(listed.contains(child), qPrintable(child->objectName() + QLatin1String(" is not in the table")));
    QCOMPARE(listed, children);
}

CADENTOR_UI_TEST_MAIN(TestDesignedControls)
#include "tst_designed_controls.moc"
