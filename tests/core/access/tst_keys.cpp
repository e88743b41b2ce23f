#include "core/access/keys.h"

#include <QSet>
#include <QTest>

// The windows' keys: no key does two things in one window, and what the
// tooltips and the help page name is what is bound.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void noKeyDoesTwoThings_data();
    void noKeyDoesTwoThings();
    void helpNamesEveryKey();
    void tooltips();
};

Q_DECLARE_METATYPE(std::vector<keys::Binding>)

void TestKeys::noKeyDoesTwoThings_data()
{
    QTest::addColumn<std::vector<keys::Binding>>("bindings");
    QTest::addColumn<int>("actions");
    QTest::newRow("section window") << keys::sectionWindowBindings() << 12;
    QTest::newRow("intro window") << keys::introBindings() << 2;
    QTest::newRow("answer page") << keys::answerPageBindings() << 8;
}

void TestKeys::noKeyDoesTwoThings()
{
    QFETCH(std::vector<keys::Binding>, bindings);
    QFETCH(int, actions);
    QCOMPARE(int(bindings.size()), actions);
    QSet<QString> seen;
    for (const keys::Binding &b : bindings) {
        QVERIFY(!b.sequences.isEmpty());
        QVERIFY(!b.named.isEmpty());
        for (const QString &key : b.sequences) {
            QVERIFY2(!seen.contains(key.toUpper()), qPrintable(key));
            seen.insert(key.toUpper());
        }
    }
}

void TestKeys::helpNamesEveryKey()
{
    const QStringList help = keys::sectionWindowHelp();
    QCOMPARE(help.size(), 2);
    QCOMPARE(help[0], QStringLiteral("KEYBOARD"));
    const QString &text = help[1];
    QVERIFY(text.contains(QStringLiteral("A to E (or 1 to 5) choose an answer")));
    // The choices are named as a range above; every other action by its keys.
    const std::vector<keys::Binding> all = keys::sectionWindowBindings();
    for (auto b = all.begin() + 5; b != all.end(); ++b)
        QVERIFY2(text.contains(b->named), qPrintable(b->named));
    // The two steps in their order, and the rule that a key keeps them.
    QVERIFY(text.indexOf(QStringLiteral("N presses NEXT >>")) < text.indexOf(QStringLiteral("Enter then presses")));
    QVERIFY(text.contains(QStringLiteral("Enter alone never confirms")));
    // The time can be asked for while its caption is hidden.
    QVERIFY(text.contains(QStringLiteral("L says the time left and the pace guide (even while the time is hidden)")));
}

void TestKeys::tooltips()
{
    QCOMPARE(keys::withKeys(QStringLiteral("Pause test and get help"), keys::help()),
             QStringLiteral("Pause test and get help (key: F1 or H)"));
    QCOMPARE(keys::withKeys(QStringLiteral("Press to confirm your answer"), keys::confirm()),
             QStringLiteral("Press to confirm your answer (key: Enter)"));
    QCOMPARE(keys::choice(3).sequences, QStringList({"C", "3"}));
    QCOMPARE(keys::choice(5).named, QStringLiteral("E or 5"));
}

QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
