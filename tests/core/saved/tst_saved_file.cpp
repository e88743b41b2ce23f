/*
 * Checks the saved-test file at the byte level with no disk or windows, apart from the seed corpus
 * it reads. plainNumber gets exact cases. The writer is run on fixture sessions and compared
 * against known bytes, in a C locale and in a decimal-comma locale. The reader must accept loose
 * spellings and re-encode them to the canonical form, and must refuse malformed files with one
 * exact message each. A decoded record is also restored into a Session, and the fuzz corpus files
 * must equal what the writer produces now.
 */
#include "support/saved_fixtures.h"
#include "support/tenths_print.h"

#include "core/saved/saved_test_file.h"
#include "core/session/session.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <string>

// The saved-test file's bytes: what the writer writes and what the reader
// takes, without windows or disk.
class TestSavedFile : public QObject {
    Q_OBJECT
private slots:
    void plainNumbers_data();
    void plainNumbers();
    void knownRecordIsWrittenExactly_data();
    void knownRecordIsWrittenExactly();
    void readerTakesWhatTheFormatAllows_data();
    void readerTakesWhatTheFormatAllows();
    void readerRefusesBadFiles_data();
    void readerRefusesBadFiles();
    void unsetValuesStayApartFromZero();
    void seedCorpusIsTheWritersOutput_data();
    void seedCorpusIsTheWritersOutput();
};

void TestSavedFile::plainNumbers_data()
{
    // The rows show plainNumber's rules: at most 15 significant digits, never an exponent, no
    // trailing zeros or period, and no sign on zero. For example, 123456789012345678 rounds at the
    // 15th digit to 123456789012346 and zeros fill the rest. 31.599999999999998 rounds to
    // 31.6000000000000, then the zeros are dropped.
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("binary neighbour of 31.6") << 31.599999999999998 << QByteArray("31.6");
    QTest::newRow("tenths times seven") << 0.1 * 7 << QByteArray("0.7");
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << QByteArray("0.3");
    QTest::newRow("negative fraction") << -0.5 << QByteArray("-0.5");
    QTest::newRow("whole") << 2.0 << QByteArray("2");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("large: no exponent") << 1e20 << QByteArray("100000000000000000000");
    QTest::newRow("more than 15 digits") << 123456789012345678.0 << QByteArray("123456789012346000");
    QTest::newRow("tiny residue: no exponent")
        << 1.7763568394002505e-15 << QByteArray("0.00000000000000177635683940025");
    QTest::newRow("round up carries") << 9.9999999999999999 << QByteArray("10");
}

void TestSavedFile::plainNumbers()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(plainNumber(value), text);
}

void TestSavedFile::knownRecordIsWrittenExactly_data()
{
    QTest::addColumn<bool>("commaLocale");
    QTest::newRow("C locale") << false;
    QTest::newRow("German locale (decimal comma)") << true;
}

void TestSavedFile::knownRecordIsWrittenExactly()
{
    QFETCH(bool, commaLocale);
    // Both the Qt default locale and the C library's numeric locale are saved, so the row can put
    // them back afterwards.
    const QLocale before;
    // The name is copied into a std::string because a later setlocale call may overwrite the
    // buffer that this pointer refers to.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (commaLocale) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The C library's own locale too, where this machine has it.
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
            if (std::setlocale(LC_NUMERIC, name))
                break;
        // This only confirms that Qt's default now uses a comma. The C locale loop may find no
        // German locale on this machine, and that is not treated as a failure.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
    Session s;
    fixtures::earlyEnded(s);
    const QByteArray written = encodeSavedTest(savedTestOf(s));
    // Restoring comes before the QCOMPARE, because a failing QCOMPARE returns from the function
    // and would leave the comma locale in place for later tests.
    QLocale::setDefault(before);
    std::setlocale(LC_NUMERIC, numeric.c_str());

    // Both rows expect the same bytes, so the writer must put a period in numbers whatever the
    // locale.
    QCOMPARE(written, fixtures::earlyEndedFile());
}

void TestSavedFile::readerTakesWhatTheFormatAllows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("rewritten");
    const QByteArray base = fixtures::earlyEndedFile();
    // QByteArray::replace changes every occurrence in a copy of base. Each row pairs an accepted
    // file with the canonical bytes that re-encoding it must give.
    auto with = [&base](const char *from, const char *to) { return QByteArray(base).replace(from, to); };

    QTest::newRow("as written") << base << base;
    // chopped(2) drops the final CR LF. The reader accepts a file without it, and the writer puts
    // it back.
    QTest::newRow("last line without its line end") << base.chopped(2) << base;
    QTest::newRow("LF line ends") << QByteArray(base).replace("\r\n", "\n") << base;
    QTest::newRow("no zero before the period") << with("0.7\r\n", ".7\r\n") << base;
    // The score changes to -0.5 here, so the expected output is not base. Its canonical spelling
    // gains the leading zero.
    QTest::newRow("negative without the zero") << with("31.6,", "-.5,") << with("31.6,", "-0.5,");
    QTest::newRow("plus sign and blanks") << with("33,3,1,12,1.3", " +33 , 3,1 ,12,\t1.3") << base;
    QTest::newRow("exponent") << with(",1.3\r\n", ",13E-1\r\n") << base;
    QTest::newRow("whole number with a period") << with("33,3", "33.0,3.") << base;
    QTest::newRow("score with an exponent") << with("31.6,", "3.160e1,") << base;
    QTest::newRow("score with zeros past the tenths") << with("31.6,", "31.600,") << base;
    // These are the top of each allowed range: score 1000000, 41 questions, and question reached
    // 42, which is one past the last question.
    QTest::newRow("bounds") << with("31.6,28,4", "1000000,41,42") << with("31.6,28,4", "1000000,41,42");
}

void TestSavedFile::readerTakesWhatTheFormatAllows()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, rewritten);
    const SavedTestRead read = decodeSavedTest(file);
    // On failure, the reader's own message is shown as the failure text.
    QVERIFY2(read.test, qPrintable(read.error));
    QCOMPARE(encodeSavedTest(*read.test), rewritten);
}

void TestSavedFile::readerRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QByteArray base = fixtures::earlyEndedFile();
    auto with = [&base](const char *from, const char *to) { return QByteArray(base).replace(from, to); };
    const QByteArray question6 = "33,3,1,12,1.3\r\n30,1,0,7,2\r\n59,5,12,30,0.7\r\n60,2,,,\r\n,,,,\r\n";
    auto line7 = [&](const char *record) {
        return QByteArray("31.6,28,4\r\n") + question6 + record + "\r\n" + fixtures::fourCommaLines(35);
    };

    QTest::newRow("empty") << QByteArray() << "the file is empty";
    // Cutting the last 12 bytes removes two whole lines, so the count drops from 42 to 40.
    QTest::newRow("short") << base.left(base.size() - 12) << "the file has 40 lines; a saved test has 42";
    QTest::newRow("one line too many") << base + ",,,,\r\n"
                                       << "the file has more than 42 lines";
    QTest::newRow("test record short") << with("31.6,28,4", "31.6,28") << "line 1 has 2 values; it must have 3";
    // A decimal comma splits the score into two values, so the file is refused for its value
    // count, not as a bad number.
    QTest::newRow("decimal comma") << with("31.6,28,4", "31,6,28,4") << "line 1 has 4 values; it must have 3";
    QTest::newRow("question record long") << with("60,2,,,", "60,2,,,,") << "line 5 has 6 values; it must have 5";
    // An empty line counts as one empty value.
    QTest::newRow("blank line") << with("60,2,,,", "") << "line 5 has 1 value; it must have 5";
    QTest::newRow("no number") << line7("7,x,,,")
                               << "line 7, value 2 (the answer to question 6) is \"x\", which is not a number";
    QTest::newRow("text") << line7("7,\"C\",,,")
                          << "line 7, value 2 (the answer to question 6) is \"C\", a text where a number belongs";
    QTest::newRow("open quote") << line7("7,\"C,,,") << "line 7: a text in double quotes is not closed";
    QTest::newRow("infinity") << with("31.6,", "inf,")
                              << "line 1, value 1 (the score) is \"inf\", which is not a number";
    QTest::newRow("not a number") << with(",1.3\r\n", ",nan\r\n")
                                  << "line 2, value 5 (the time ratio of question 1) is \"nan\", which is not a number";
    QTest::newRow("too large for any number")
        << with("31.6,", "1e999,") << "line 1, value 1 (the score) is 1e999, which is out of range";
    QTest::newRow("score between two tenths")
        << with("31.6,", "31.55,") << "line 1, value 1 (the score) is 31.55, which is not a whole number of tenths";
    // This score is refused even though plainNumber would write the same double as 31.6. The
    // reader does not round to 15 digits before checking for tenths.
    QTest::newRow("score a hair below a tenth")
        << with("31.6,", "31.599999999999998,")
        << "line 1, value 1 (the score) is 31.599999999999998, which is not a whole number of tenths";
    QTest::newRow("score beyond use") << with("31.6,", "1e7,")
                                      << "line 1, value 1 (the score) is 1e7, which is outside -1000000 to 1000000";
    QTest::newRow("no questions") << with("31.6,28,4", "31.6,0,4")
                                  << "line 1, value 2 (the number of questions) is 0, which is outside 1 to 41";
    QTest::newRow("more questions than rows")
        << with("31.6,28,4", "31.6,42,4")
        << "line 1, value 2 (the number of questions) is 42, which is outside 1 to 41";
    QTest::newRow("number of questions missing")
        << with("31.6,28,4", "31.6,,4") << "line 1, value 2 (the number of questions) is empty";
    QTest::newRow("question reached beyond the end")
        << with("31.6,28,4", "31.6,28,30")
        << "line 1, value 3 (the question reached) is 30, more than one past the last of 28 questions";
    QTest::newRow("fraction of a question")
        << with("31.6,28,4", "31.6,28,4.5")
        << "line 1, value 3 (the question reached) is 4.5, which is not a whole number";
    QTest::newRow("item beyond the bank")
        << line7("201,,,,") << "line 7, value 1 (the item shown as question 6) is 201, which is outside 0 to 200";
    QTest::newRow("item before the bank")
        << line7("-1,,,,") << "line 7, value 1 (the item shown as question 6) is -1, which is outside 0 to 200";
    QTest::newRow("fraction of an item") << line7(
        "3.5,,,,") << "line 7, value 1 (the item shown as question 6) is 3.5, which is not a whole number";
    // 2147483648 is one past the largest 32-bit int.
    QTest::newRow("answer too large for the record")
        << line7(",2147483648,,,") << "line 7, value 2 (the answer to question 6) is 2147483648, which is too large";
    QTest::newRow("negative minutes") << line7(",,-1,,")
                                      << "line 7, value 3 (the minutes spent on question 6) is -1, which is below 0";
    QTest::newRow("sixty seconds") << line7(
        ",,,60,") << "line 7, value 4 (the seconds spent on question 6) is 60, which is outside 0 to 59";
    QTest::newRow("negative ratio") << line7(
        ",,,,-0.1") << "line 7, value 5 (the time ratio of question 6) is -0.1, which is outside 0 to 1000000";
    // The length 5 keeps the embedded zero byte. The message shows each of the three unprintable
    // bytes as '?'.
    QTest::newRow("binary junk") << QByteArray(base).replace(QByteArray("31.6,"), QByteArray("\x01\xff\x00z,", 5))
                                 << "line 1, value 1 (the score) is \"???z\", which is not a number";
}

void TestSavedFile::readerRefusesBadFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const SavedTestRead read = decodeSavedTest(file);
    QVERIFY(!read.test);
    QCOMPARE(read.error, error);
}

// A written 0 and a value never written are apart in the file and stay
// apart in the record: the answer page colours and counts by them.
void TestSavedFile::unsetValuesStayApartFromZero()
{
    const SavedTestRead read = decodeSavedTest(fixtures::earlyEndedFile());
    QVERIFY(read.test);
    Session s;
    // The session already holds a value that the file leaves empty, so the test can check that
    // restoring clears it.
    s.SpentMinutes[4] = 9; // left from before: the file's empty value wins
    restoreSavedTest(s, *read.test);
    QVERIFY(s.SpentMinutes[2].isSet());
    // The file's written 0 comes back as a set 0, not as unset.
    QCOMPARE(int(s.SpentMinutes[2]), 0);
    QVERIFY(!s.SpentMinutes[4].isSet());
    QVERIFY(s.Answers[4].isSet());
    QVERIFY(!s.BankIndex[5].isSet());
    QCOMPARE(double(s.TimeRatio[1]), 1.3);
    // 316 tenths is the file's score of 31.6, compared as an exact count rather than as a double.
    QCOMPARE(s.AbilityScore.value(), Tenths::fromCount(316));
}

// The fuzz run starts from these files; they must be real ones.
void TestSavedFile::seedCorpusIsTheWritersOutput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sample");
    QTest::newRow("finished") << "finished.dat" << 0;
    QTest::newRow("early-ended") << "early_ended.dat" << 1;
    QTest::newRow("short section") << "short_section.dat" << 2;
    QTest::newRow("edge numbers") << "edge_numbers.dat" << 3;
}

void TestSavedFile::seedCorpusIsTheWritersOutput()
{
    QFETCH(QString, name);
    QFETCH(int, sample);
    const QString corpus = QFINDTESTDATA("../../fuzz/corpus");
    // QFINDTESTDATA gives an empty string when the folder is not found. Without this check, the
    // comparison below would read a file that does not exist.
    QVERIFY(!corpus.isEmpty());
    Session s;
    switch (sample) {
    case 0:
        fixtures::finished(s);
        break;
    case 1:
        fixtures::earlyEnded(s);
        break;
    case 2:
        fixtures::finished(s, 5);
        break;
    default:
        fixtures::edgeValues(s);
        break;
    }
    const QByteArray file = fixtures::readAll(QDir(corpus).filePath(name));
    QCOMPARE(file, encodeSavedTest(savedTestOf(s)));
    // Each corpus file must also decode, so every seed starts the fuzz run from a valid file.
    QVERIFY(decodeSavedTest(file).test);
}

QTEST_GUILESS_MAIN(TestSavedFile)
#include "tst_saved_file.moc"
