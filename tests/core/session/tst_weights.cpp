/*
 * Checks which weight table fillQuestionWeights picks for a configured section and what some of
 * its entries hold. Both GRE kinds read one table. GMAT Quant test 1 differs from test 2 at entry
 * 2, while GMAT Verbal test 1 shows the same 1.8 as test 2. The delivered build leaves entry 1 and
 * entries 37 to 42 unset.
 */
#include "support/tenths_print.h"

#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

using namespace tenths_literal;

class TestQuestionWeights : public QObject {
    Q_OBJECT
private slots:
    void chosenTable_data();
    void chosenTable();
    void deliveredBuildLeavesUnsetEntries();
};

void TestQuestionWeights::chosenTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("entry");
    // Weights are compared as Tenths and written with the _tenths literal, so 1.8_tenths stands
    // for 1.8.
    QTest::addColumn<Tenths>("weight");

    QTest::newRow("GRE Math entry 2") << 2 << 1 << 2 << 1.8_tenths;
    QTest::newRow("GRE Math entry 18 is 1.1 between 1.0s") << 2 << 1 << 18 << 1.1_tenths;
    QTest::newRow("GRE Math entry 25") << 2 << 1 << 25 << 0.6_tenths;
    QTest::newRow("GRE Math entry 36") << 2 << 1 << 36 << 0.1_tenths;
    QTest::newRow("GRE Verbal uses the GRE table") << 3 << 1 << 3 << 1.5_tenths;
    QTest::newRow("GMAT Quant test 2 entry 2") << 0 << 2 << 2 << 1.8_tenths;
    QTest::newRow("GMAT Quant test 1 entry 2") << 0 << 1 << 2 << 3.1_tenths;
    QTest::newRow("GMAT Quant test 1 entry 3") << 0 << 1 << 3 << 3.0_tenths;
    QTest::newRow("GMAT Quant test 1 entry 8") << 0 << 1 << 8 << 0.8_tenths;
    QTest::newRow("GMAT Quant test 1 entry 14") << 0 << 1 << 14 << 0.5_tenths;
    QTest::newRow("GMAT Verbal test 1 keeps GMAT table") << 1 << 1 << 2 << 1.8_tenths;
    QTest::newRow("GMAT Verbal entry 42") << 1 << 1 << 42 << 0.2_tenths;
    QTest::newRow("GMAT entry 1") << 1 << 3 << 1 << 3.1_tenths;
}

void TestQuestionWeights::chosenTable()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, entry);
    QFETCH(Tenths, weight);
    Session s;
    configureSession(s, {SectionKind(kind), number});
    fillQuestionWeights(s);
    // isSet is checked on its own because an unset entry would also read as a value of 0.
    QVERIFY(s.QuestionWeight[entry].isSet());
    QCOMPARE(s.QuestionWeight[entry].value(), weight);
}

void TestQuestionWeights::deliveredBuildLeavesUnsetEntries()
{
    Session s;
    // The delivered-build configuration fills only entries 2 to 36.
    configureSession(s, kDeliveredBuild);
    fillQuestionWeights(s);
    QVERIFY(!s.QuestionWeight[1].isSet());
    for (int n = 2; n <= 36; ++n)
        QVERIFY2(s.QuestionWeight[n].isSet(), qPrintable(QString::number(n)));
    // The tail of that table, entries 30 to 36, is the same 0.1 throughout.
    for (int n = 30; n <= 36; ++n)
        QCOMPARE(s.QuestionWeight[n].value(), 0.1_tenths);
    for (int n = 37; n <= 42; ++n) {
        QVERIFY(!s.QuestionWeight[n].isSet());
        QCOMPARE(s.QuestionWeight[n].value(), 0_tenths); // unset counts as 0
    }
}

QTEST_GUILESS_MAIN(TestQuestionWeights)
#include "tst_weights.moc"
