#include "support/saved_fixtures.h"

#include "core/bank/bank_content.h"
#include "core/saved/prior_test_review.h"
#include "core/saved/save_test.h"
#include "core/session/session.h"

#include <QFileInfo>
#include <QTest>

// Every practice test keeps its own saved test beside the others, and Review
// Prior Test reads the file of the test in force and rebuilds it with that
// test's items; test 1's file keeps the name it always had.
class TestSavedPerTest : public QObject {
    Q_OBJECT
private slots:
    void fileNames_data();
    void fileNames();
    void eachTestKeepsItsOwnFile();
    void reviewFindsOnlyItsOwnTestsFile();
};

namespace {

// A stem of a test's bank as a review composes it; empty for an empty slot.
QString stemAsReviewed(int testNumber, int bankIndex)
{
    const bank::Item *item = bank::deliveredItem(testNumber, bankIndex);
    return item ? item->stem.compose(separators::kCrLf, separators::kCrLf) : QString();
}

} // namespace

void TestSavedPerTest::fileNames_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<QString>("name");
    QTest::newRow("test 1") << 1 << QStringLiteral("savetestgre1m.dat");
    QTest::newRow("test 2") << 2 << QStringLiteral("savetestgre2m.dat");
    QTest::newRow("test 3") << 3 << QStringLiteral("savetestgre3m.dat");
    // These run on test 1's items, so a saved test of theirs is one of test 1.
    QTest::newRow("test 0") << 0 << QStringLiteral("savetestgre1m.dat");
    QTest::newRow("test 5") << 5 << QStringLiteral("savetestgre1m.dat");
}

void TestSavedPerTest::fileNames()
{
    QFETCH(int, testNumber);
    QFETCH(QString, name);
    const fixtures::SaveFolder folder;
    QCOMPARE(savedtest::fileName(testNumber), name);
    QCOMPARE(QFileInfo(savedtest::path(testNumber)).fileName(), name);
    QCOMPARE(QFileInfo(savedtest::path(testNumber)).path(), QFileInfo(savedtest::path(1)).path());
}

void TestSavedPerTest::eachTestKeepsItsOwnFile()
{
    const fixtures::SaveFolder folder;
    Session first;
    first.TestNumber = 1;
    fixtures::earlyEnded(first);
    QCOMPARE(writeSavedTest(first), QString());
    const QByteArray firstFile = fixtures::readAll(folder.file());
    QCOMPARE(firstFile, fixtures::earlyEndedFile());

    for (int n : {2, 3}) {
        Session s;
        s.TestNumber = n;
        fixtures::finished(s);
        s.BankIndex[1] = 29 + n; // the files differ from each other
        QCOMPARE(writeSavedTest(s), QString());
        QCOMPARE(fixtures::readAll(savedtest::path(n)), encodeSavedTest(savedTestOf(s)));

        // The review of test n restores test n's values with test n's items.
        Session review;
        review.TestNumber = n;
        QCOMPARE(readPriorTest(review), QString());
        QCOMPARE(encodeSavedTest(savedTestOf(review)), fixtures::readAll(savedtest::path(n)));
        for (int q = 1; q <= 28; ++q)
            QCOMPARE(review.QuestionText[review.BankIndex[q]], stemAsReviewed(n, review.BankIndex[q]));
    }
    QCOMPARE(fixtures::readAll(folder.file()), firstFile);

    Session review;
    review.TestNumber = 1;
    QCOMPARE(readPriorTest(review), QString());
    QCOMPARE(encodeSavedTest(savedTestOf(review)), firstFile);
    QCOMPARE(review.QuestionText[33], stemAsReviewed(1, 33));
}

void TestSavedPerTest::reviewFindsOnlyItsOwnTestsFile()
{
    // Test 2 was saved; test 3 has no saved test yet and its review says so
    // without touching the record.
    const fixtures::SaveFolder folder;
    Session saved;
    saved.TestNumber = 2;
    fixtures::finished(saved);
    QCOMPARE(writeSavedTest(saved), QString());

    Session review;
    review.TestNumber = 3;
    review.BlankLine = separators::kDoubleCrLf;
    QVERIFY(!readPriorTest(review).isEmpty());
    QVERIFY(!review.AbilityScore.isSet());
    QVERIFY(!review.BankIndex[1].isSet());
    QVERIFY(review.QuestionText[30].isEmpty());
    QCOMPARE(review.BlankLine, separators::kDoubleCrLf);
    QVERIFY(!QFileInfo::exists(savedtest::path(3)));
    QVERIFY(!QFileInfo::exists(savedtest::path(1)));
}

QTEST_GUILESS_MAIN(TestSavedPerTest)
#include "tst_saved_per_test.moc"
