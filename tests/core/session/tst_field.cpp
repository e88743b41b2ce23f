
#include "core/session/field.h"
#include "core/session/number_text.h"

#include <QTest>

// Unset is a state of its own: it must count as 0 without ever being
// mistaken for a written 0.
class TestField : public QObject {
    Q_OBJECT
private slots:
    void unsetCountsAsZeroButShowsEmpty();
    void signedTextReservesTheSignPlace_data();
    void signedTextReservesTheSignPlace();
};

void TestField::unsetCountsAsZeroButShowsEmpty()
{
    IntField unset;
    IntField zero = 0;
    QVERIFY(!unset.isSet());
    QVERIFY(zero.isSet());
    QCOMPARE(int(unset), 0);
    QVERIFY(unset == zero);       // compares equal as numbers ...
    QVERIFY(!unset.sameAs(zero)); // ... but is not the same state
    QCOMPARE(unset.text(), QString());
    QCOMPARE(zero.text(), QStringLiteral("0"));
    RealField ratio = 0.1 * 3;
    QCOMPARE(ratio.text(), QStringLiteral("0.3"));
    zero.reset();
    QVERIFY(zero.sameAs(unset));
}

void TestField::signedTextReservesTheSignPlace_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("5") << 5 << " 5";
    QTest::newRow("44") << 44 << " 44";
    QTest::newRow("-3") << -3 << "-3";
}

void TestField::signedTextReservesTheSignPlace()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(signedText(n), text);
}

QTEST_GUILESS_MAIN(TestField)
#include "tst_field.moc"
