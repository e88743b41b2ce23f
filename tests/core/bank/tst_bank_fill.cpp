
#include "core/bank/bank_fill.h"
#include "core/bank/chart_data.h"
#include "core/session/maker.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

#include <set>

// The delivered banks as the windows read them: which slots hold items, that
// every item of every practice test keeps the conventions the display, the
// answer checking and the answer page rely on, which bank a configuration
// gets, and how the fill follows the separators in force.
class TestBankFill : public QObject {
    Q_OBJECT
private slots:
    void deliveredContentParses_data();
    void deliveredContentParses();
    void bankSlots_data();
    void bankSlots();
    void itemsKeepTheConventions_data();
    void itemsKeepTheConventions();
    void specialCharactersSurvive_data();
    void specialCharactersSurvive();
    void refillChangesOnlyTheSeparators();
    void fillIsIdempotent();
    void otherTestNumbersGetTestOnesItems_data();
    void otherTestNumbersGetTestOnesItems();
    void practiceTestsGetTheirOwnItems();
    void chartItemsAreWorkedFromTheChart();
};

namespace {

constexpr int kSetSize = 28;

int positionOf(int b)
{
    return (b - 1) % kSetSize + 1;
}

bool isComparison(int b)
{
    const int p = positionOf(b);
    return p == 8 || p == 16 || p == 24;
}

const QStringList kComparisonChoices{
    QStringLiteral("The quantity in Column A is greater"),
    QStringLiteral("The quantity in Column B is greater"),
    QStringLiteral("The two quantities are equal"),
    QStringLiteral("The relationship cannot be determined from the information given"),
};

// The separators of a running GRE Math test (before its help was opened).
Session filledSession(int testNumber = 1)
{
    Session s;
    s.TestNumber = testNumber;
    s.BlankLine = separators::kDoubleCrLf;
    s.LineBreak = separators::kCrLf;
    fillBank(s);
    return s;
}

QStringList choicesOf(const Session &s, int b)
{
    return {s.ChoiceA[b], s.ChoiceB[b], s.ChoiceC[b], s.ChoiceD[b], s.ChoiceE[b]};
}

// Every bank element, so whole banks can be compared in one go.
QStringList bankTexts(const Session &s)
{
    QStringList all;
    for (int b = 0; b < Session::kBankSlots; ++b)
        all << s.QuestionText[b] << choicesOf(s, b) << s.CorrectAnswer[b].text() << s.Explanation[b];
    return all;
}

} // namespace

// The practice tests with banks of their own.
void addTestNumbers()
{
    QTest::addColumn<int>("testNumber");
    for (int n : {1, 2, 3})
        QTest::addRow("test %d", n) << n;
}

void TestBankFill::deliveredContentParses_data()
{
    addTestNumbers();
}

void TestBankFill::deliveredContentParses()
{
    QFETCH(int, testNumber);
    QCOMPARE(bank::delivered(testNumber).errors, QStringList());
    std::set<int> indices;
    for (const bank::Item &item : bank::delivered(testNumber).items)
        indices.insert(item.index);
    std::set<int> expected;
    for (const auto &[from, to] : {std::pair{4, 28}, std::pair{29, 56}, std::pair{60, 84}})
        for (int b = from; b <= to; ++b)
            expected.insert(b);
    QCOMPARE(indices, expected);
}

void TestBankFill::bankSlots_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("filled");
    for (int n : {1, 2, 3}) {
        QTest::addRow("test %d, index 0", n) << n << 0 << 0 << false;
        QTest::addRow("test %d, set 0, positions 1-3", n) << n << 1 << 3 << false;
        QTest::addRow("test %d, set 0, positions 4-28", n) << n << 4 << 28 << true;
        QTest::addRow("test %d, set 1", n) << n << 29 << 56 << true;
        QTest::addRow("test %d, set 2, positions 1-3", n) << n << 57 << 59 << false;
        QTest::addRow("test %d, set 2, positions 4-28", n) << n << 60 << 84 << true;
        QTest::addRow("test %d, above the sets", n) << n << 85 << 200 << false;
    }
}

void TestBankFill::bankSlots()
{
    QFETCH(int, testNumber);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, filled);
    const Session s = filledSession(testNumber);
    for (int b = from; b <= to; ++b) {
        const QByteArray where = "bank index " + QByteArray::number(b);
        QVERIFY2(s.CorrectAnswer[b].isSet() == filled, where);
        QVERIFY2(s.QuestionText[b].isEmpty() != filled, where);
        QVERIFY2(s.ChoiceA[b].isEmpty() != filled, where);
        QVERIFY2(s.Explanation[b].isEmpty() != filled, where);
        if (!filled)
            QVERIFY2(choicesOf(s, b).join(QString()).isEmpty(), where);
    }
    for (const QString &passage : s.PassageText)
        QVERIFY(passage.isEmpty());
}

void TestBankFill::itemsKeepTheConventions_data()
{
    addTestNumbers();
}

void TestBankFill::itemsKeepTheConventions()
{
    QFETCH(int, testNumber);
    const Session s = filledSession(testNumber);
    const QString signOff = s.BlankLine + QStringLiteral("Email any questions or comments to ") + maker::kTutoringEmail;
    for (const bank::Item &item : bank::delivered(testNumber).items) {
        const int b = item.index;
        const QByteArray where = "bank index " + QByteArray::number(b);
        const int key = s.CorrectAnswer[b];
        QVERIFY2(key >= 1 && key <= (isComparison(b) ? 4 : 5), where);
        const QString letter = QStringLiteral("(%1)").arg(QChar(u'A' + key - 1));
        QVERIFY2(s.Explanation[b].startsWith(letter), where);

        const QStringList choices = choicesOf(s, b);
        const QStringList shown = isComparison(b) ? choices.mid(0, 4) : choices;
        QVERIFY2(QSet<QString>(shown.begin(), shown.end()).size() == shown.size(), where);
        QVERIFY2(!shown.contains(QString()), where);
        if (isComparison(b)) {
            QVERIFY2(choices.mid(0, 4) == kComparisonChoices, where);
            QVERIFY2(s.ChoiceE[b].isEmpty(), where);
        }

        // Figure and chart items start right below their picture; comparisons
        // may open with their condition line; every other stem after an empty line.
        const bool blankFirst = s.QuestionText[b].startsWith(s.BlankLine);
        if (!item.figure.isEmpty())
            QVERIFY2(!s.QuestionText[b].startsWith(s.LineBreak), where);
        else if (!isComparison(b))
            QVERIFY2(blankFirst, where);
        if (isComparison(b))
            QVERIFY2(s.QuestionText[b].contains(QStringLiteral("Column A")), where);

        QVERIFY2(s.Explanation[b].endsWith(signOff), where);
        for (const QString &t : QStringList{s.QuestionText[b], s.Explanation[b]} + choices)
            QVERIFY2(!t.contains(u'{') && !t.contains(u'}'), where);
    }
}

void TestBankFill::specialCharactersSurvive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fragment");
    const Session s = filledSession();
    QTest::newRow("quarter") << s.QuestionText[14] << QStringLiteral("¼ + 2/3");
    QTest::newRow("superscript two") << s.QuestionText[6] << QStringLiteral("5² - 3²");
    QTest::newRow("multiplication sign") << s.ChoiceE[7] << QStringLiteral("9 × 5");
    QTest::newRow("pi") << s.ChoiceC[30] << QStringLiteral("84 + 18π");
    QTest::newRow("superscript three") << s.Explanation[34] << QStringLiteral("2³ = 8");
    QTest::newRow("greater than or equal") << s.Explanation[65] << QStringLiteral("J ≥ 50: the median");
    QTest::newRow("double quote") << s.Explanation[37] << QStringLiteral("\"Percent greater than April\"");
}

void TestBankFill::specialCharactersSurvive()
{
    QFETCH(QString, text);
    QFETCH(QString, fragment);
    QVERIFY2(text.contains(fragment), qPrintable(text));
}

void TestBankFill::refillChangesOnlyTheSeparators()
{
    // A reference composed with separators that occur nowhere else shows
    // exactly where each separator goes.
    const QString blankMark = QStringLiteral("\x01");
    const QString breakMark = QStringLiteral("\x02");
    Session marked;
    marked.BlankLine = blankMark;
    marked.LineBreak = breakMark;
    fillBank(marked);
    QVERIFY(marked.QuestionText[4].startsWith(blankMark));
    QVERIFY(marked.QuestionText[36].contains(breakMark));
    const QStringList reference = bankTexts(marked);

    // The separators a run goes through: the section window's load step, its
    // running ticks, the help closed, a second reference, the review of a
    // prior test, and back to a pair composed earlier.
    const QList<std::pair<QString, QString>> sequence{
        {separators::kDoubleCrLf, separators::kCr}, {separators::kDoubleCrLf, separators::kCrLf},
        {separators::kCrLf, separators::kCrLf},     {QStringLiteral("<p>"), QStringLiteral("<br>")},
        {separators::kCrLf, separators::kCrLf},     {separators::kDoubleCrLf, separators::kCrLf},
    };
    Session s;
    for (const auto &[blankLine, lineBreak] : sequence) {
        s.BlankLine = blankLine;
        s.LineBreak = lineBreak;
        fillBank(s);
        QStringList expected = reference;
        expected.replaceInStrings(blankMark, blankLine).replaceInStrings(breakMark, lineBreak);
        QCOMPARE(bankTexts(s), expected);
    }
}

void TestBankFill::fillIsIdempotent()
{
    Session s = filledSession();
    const QStringList once = bankTexts(s);
    QVERIFY(!fillBank(s)); // nothing to rewrite
    QCOMPARE(bankTexts(s), once);
    QCOMPARE(bankTexts(filledSession()), once); // a fresh record gets the same values

    // A record whose bank was never composed is overwritten, whatever it holds.
    Session stale = filledSession();
    stale.QuestionText[4] = QStringLiteral("stale");
    stale.CorrectAnswer[29] = 5;
    stale.bankComposedWith = {};
    QVERIFY(fillBank(stale));
    QCOMPARE(bankTexts(stale), once);
}

void TestBankFill::otherTestNumbersGetTestOnesItems_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("GMAT Quantitative, test 1") << 0 << 1;
    QTest::newRow("GMAT Verbal, test 1") << 1 << 1;
    QTest::newRow("GRE Math, test 0") << 2 << 0;
    QTest::newRow("GRE Math, test 4") << 2 << 4;
    QTest::newRow("GRE Verbal, test 5") << 3 << 5;
    QTest::newRow("GRE Analytical, test 1") << 4 << 1;
}

void TestBankFill::otherTestNumbersGetTestOnesItems()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    Session s;
    configureSession(s, {SectionKind(kind), number});
    s.BlankLine = separators::kDoubleCrLf;
    s.LineBreak = separators::kCrLf;
    fillBank(s);
    QCOMPARE(bankTexts(s), bankTexts(filledSession()));
}

void TestBankFill::practiceTestsGetTheirOwnItems()
{
    // Tests 2 and 3 fill the same slots as test 1 with other items, whatever
    // the section kind, and a record that changes its test number gets the
    // new test's items on its next fill, as a fresh record would.
    const Session first = filledSession(1);
    const Session second = filledSession(2);
    const Session third = filledSession(3);
    for (const bank::Item &item : bank::delivered(1).items) {
        const int b = item.index;
        QVERIFY2(second.QuestionText[b] != first.QuestionText[b], QByteArray::number(b));
        QVERIFY2(third.QuestionText[b] != first.QuestionText[b], QByteArray::number(b));
        QVERIFY2(third.QuestionText[b] != second.QuestionText[b], QByteArray::number(b));
    }
    const QStringList one = bankTexts(first);
    const QStringList two = bankTexts(second);
    const QStringList three = bankTexts(third);

    Session gmat;
    configureSession(gmat, {SectionKind::GmatQuant, 2});
    gmat.BlankLine = separators::kDoubleCrLf;
    gmat.LineBreak = separators::kCrLf;
    fillBank(gmat);
    QCOMPARE(bankTexts(gmat), two);

    Session s = filledSession(1);
    for (const auto &[number, expected] : {std::pair{3, three}, std::pair{2, two}, std::pair{1, one}}) {
        s.TestNumber = number;
        QVERIFY(fillBank(s));
        QCOMPARE(bankTexts(s), expected);
        QVERIFY(!fillBank(s));
    }
}

void TestBankFill::chartItemsAreWorkedFromTheChart()
{
    // The three chart items are worked from the values the picture shows.
    QStringList values;
    int total = 0;
    for (const auto &bar : bank::chart::kBars) {
        values << QString::number(bar.value);
        total += bar.value;
    }
    const Session s = filledSession();
    QVERIFY(s.Explanation[65].contains(values.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
                                       + QString::number(total)));
    auto valueOf = [](const char *month) {
        for (const auto &bar : bank::chart::kBars)
            if (qstrcmp(bar.label, month) == 0)
                return bar.value;
        return -1;
    };
    QVERIFY(s.Explanation[9].contains(
        QStringLiteral("%1 cars were sold in May and %2 in February").arg(valueOf("May")).arg(valueOf("Feb"))));
    QVERIFY(s.Explanation[37].contains(
        QStringLiteral("%1 cars were sold in March and %2 in April").arg(valueOf("Mar")).arg(valueOf("Apr"))));

    // A candidate who cannot see the chart reads every bar in its text.
    for (int b : {9, 37, 65}) {
        const QString figure = bank::figureOf(1, b);
        QVERIFY2(figure.contains(QString::fromLatin1(bank::chart::kTitle)), qPrintable(figure));
        for (const auto &bar : bank::chart::kBars)
            QVERIFY2(figure.contains(QStringLiteral("%1: %2").arg(QLatin1String(bar.label)).arg(bar.value)),
                     qPrintable(figure));
    }
}

QTEST_GUILESS_MAIN(TestBankFill)
#include "tst_bank_fill.moc"
