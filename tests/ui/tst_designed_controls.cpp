#include "platform/fake_platform.h"
#include "support/saved_fixtures.h"
#include "support/window_test_main.h"

#include "core/bank/bank_fill.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/control_group.h"
#include "ui/intro_window.h"
#include "ui/print_window.h"
#include "ui/section_window.h"
#include "ui/splash_window.h"
#include "ui/windows.h"

#include <QSet>
#include <QTest>

// Each window's table of design names: every entry is the control of that
// name, and every other named control of the window is one the program
// added to the design (listed here), so the design, the tests and the code
// name the same things.
class TestDesignedControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tablesMatchTheWindows_data();
    void tablesMatchTheWindows();

private:
    // The table of the window of that design name; its first entry is the
    // window.
    DesignedControls tableOf(const QString &window);

    Session s_;
    FakePlatform fake_;
    std::unique_ptr<Windows> w_;
};

namespace {

// The window's own named children, with those of the groups that gather
// options for a screen reader (Qt's private helpers, named "qt_...", and
// unnamed ones are not the design's).
QSet<const QObject *> namedChildren(const QObject &parent)
{
    QSet<const QObject *> out;
    for (const QObject *o : parent.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            out.insert(o);
        if (qobject_cast<const ControlGroup *>(o))
            out.unite(namedChildren(*o));
    }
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
    QTest::newRow("Form1") << "Form1" << QStringList{"historyButton", "practiceTestChoice", "skillLevel"};
    QTest::newRow("frmSplash") << "frmSplash" << QStringList{};
    QTest::newRow("Form2") << "Form2" << QStringList{"answerChoices", "announcer"};
    QTest::newRow("Form3") << "Form3" << QStringList{"pacingButton", "historyButton", "announcer"};
    QTest::newRow("Form4") << "Form4" << QStringList{};
}

void TestDesignedControls::tablesMatchTheWindows()
{
    QFETCH(QString, window);
    QFETCH(QStringList, added);
    const QWidget *shown = nullptr;
    if (window == QLatin1String("Form1"))
        shown = &w_->introWindow();
    else if (window == QLatin1String("frmSplash"))
        shown = w_->splash();
    else if (window == QLatin1String("Form2"))
        shown = &w_->sectionWindow();
    else if (window == QLatin1String("Form3"))
        shown = &w_->answerPage();
    else
        shown = &w_->printWindow();
    QVERIFY(shown);
    const DesignedControls table = tableOf(window);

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
        // A group added around design controls holds them in the window's stead.
        if (const auto *group = qobject_cast<const ControlGroup *>(control))
            children += namedChildren(*group);
    }
    for (const QObject *child : children)
        QVERIFY2(listed.contains(child), qPrintable(child->objectName() + QLatin1String(" is not in the table")));
    QCOMPARE(listed, children);
}

DesignedControls TestDesignedControls::tableOf(const QString &window)
{
    if (window == QLatin1String("Form1"))
        return w_->introWindow().designedControls();
    if (window == QLatin1String("frmSplash"))
        return w_->splash() ? w_->splash()->designedControls() : DesignedControls{};
    if (window == QLatin1String("Form2"))
        return w_->sectionWindow().designedControls();
    if (window == QLatin1String("Form3"))
        return w_->answerPage().designedControls();
    return w_->printWindow().designedControls();
}

CADENTOR_UI_TEST_MAIN(TestDesignedControls)
#include "tst_designed_controls.moc"
