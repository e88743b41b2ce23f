#include "core/bank/bank_content.h"
#include "core/bank/topic.h"
#include "core/section/question_layout.h"
#include "core/session/practice_tests.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>
#include <map>
#include <vector>

// What the three practice tests' banks hold beyond the slots and the
// conventions of the fill: a topic and only the allowed characters on every
// item, a text for every figure shown and for nothing else, a topic mix like
// the quantitative section's, and no stem that repeats another one, in the
// same test or across the tests.
class TestBankContent : public QObject {
    Q_OBJECT
private slots:
    void topicsAndFigures_data();
    void topicsAndFigures();
    void everyFigureShownIsDescribed_data();
    void everyFigureShownIsDescribed();
    void onlyAllowedCharacters_data();
    void onlyAllowedCharacters();
    void topicMix_data();
    void topicMix();
    void alikeStemsAreCaught_data();
    void alikeStemsAreCaught();
    void noTwoStemsAlike();
};

namespace {

constexpr std::array<int, 3> kTests{1, 2, 3};

QString where(int testNumber, int index)
{
    return QStringLiteral("test %1, bank index %2").arg(testNumber).arg(index);
}

// Every text of an item as the candidate reads it; the separators become
// blanks (they are line ends on screen).
QStringList textsOf(const bank::Item &item)
{
    const QString blank = QStringLiteral(" ");
    QStringList texts{item.stem.compose(blank, blank), item.explanation.compose(blank, blank), item.figure};
    for (const bank::TextTemplate &choice : item.choices)
        texts << choice.compose(blank, blank);
    return texts;
}

// A stem reduced to what would survive a copy with other numbers or other
// layout: lower case, every number one token by its form (whole, decimal,
// fraction), punctuation and spacing folded away. The form stays, as do the
// signs of mathematics (percent, powers, operators, relations): "0.3 × 0.4"
// and "17 × 23", or "3/4 of 64" and "40% of 65", ask different things. The
// comparison's "Column A  Column B" heading is on every comparison and says
// nothing about the question, so it goes.
QStringList normalisedWords(const QString &stem)
{
    struct Fold {
        QRegularExpression pattern;
        const char *token;
    };
    static const std::array<Fold, 6> folds{{
        {QRegularExpression(QStringLiteral("column a\\s+column b")), " "},
        {QRegularExpression(QStringLiteral("\\d+/\\d+|¼")), " #f "},
        {QRegularExpression(QStringLiteral("\\d*\\.\\d+")), " #d "},
        {QRegularExpression(QStringLiteral("\\d+")), " #n "},
        {QRegularExpression(QStringLiteral("([%²³π√≤≥≠×+\\-=<>^|])")), " \\1 "},
        {QRegularExpression(QStringLiteral("[^a-z#%²³π√≤≥≠×+\\-=<>^|]+")), " "},
    }};
    QString t = stem.toLower();
    for (const Fold &f : folds)
        t.replace(f.pattern, QString::fromUtf8(f.token));
    return t.split(u' ', Qt::SkipEmptyParts);
}

QSet<QString> trigrams(const QStringList &words)
{
    QSet<QString> out;
    for (qsizetype i = 0; i + 3 <= words.size(); ++i)
        out.insert(words.mid(i, 3).join(u' '));
    if (out.isEmpty())
        out.insert(words.join(u' '));
    return out;
}

QSet<QString> trigramsOf(const QString &stem)
{
    return trigrams(normalisedWords(stem));
}

// Share of word trigrams two stems have in common (Jaccard index).
double similarity(const QSet<QString> &x, const QSet<QString> &y)
{
    const qsizetype common = QSet<QString>(x).intersect(y).size();
    return double(common) / double(x.size() + y.size() - common);
}

// Two stems at or above this share of trigrams are the same question. A copy
// with other numbers or other spacing scores 1; one with a word or two
// changed in a stem of twenty words still scores about 0.75. Test 1's two
// closest stems, two different linear equations asking for x ("If 4x + 7 =
// 31 ..." and "If 3(x - 4) = 2x + 5 ..."), score 0.56: the short "what is
// the value of x" stems share most of their few trigrams, which the
// threshold has to allow.
constexpr double kAlike = 0.7;

QString stemOf(const bank::Item &item)
{
    return item.stem.compose(QStringLiteral(" "), QStringLiteral(" "));
}

} // namespace

void TestBankContent::topicsAndFigures_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<QList<int>>("figureItems");
    // Test 1 shows the rectangle with the semicircle on question 2 and the
    // chart on question 9; test 2 the rectangle on both; test 3 no figure.
    QTest::newRow("test 1") << 1 << QList<int>{9, 30, 37, 65};
    QTest::newRow("test 2") << 2 << QList<int>{9, 30, 37, 65};
    QTest::newRow("test 3") << 3 << QList<int>{};
}

void TestBankContent::topicsAndFigures()
{
    QFETCH(int, testNumber);
    QFETCH(QList<int>, figureItems);
    QCOMPARE(bank::delivered(testNumber).errors, QStringList());
    for (int b = 0; b <= bank::kHighestIndex + 1; ++b) {
        const bank::Item *item = bank::deliveredItem(testNumber, b);
        const QByteArray at = where(testNumber, b).toUtf8();
        QCOMPARE(bank::topicOf(testNumber, b).has_value(), item != nullptr);
        if (!item) {
            QVERIFY2(bank::figureOf(testNumber, b).isEmpty(), at);
            continue;
        }
        QCOMPARE(*bank::topicOf(testNumber, b), item->topic);
        const QString figure = bank::figureOf(testNumber, b);
        QVERIFY2(figure.isEmpty() != figureItems.contains(b), at);
        // A figure's text says what is drawn in a sentence or more.
        if (!figure.isEmpty())
            QVERIFY2(figure.size() >= 40 && figure.endsWith(u'.'), qPrintable(figure));
    }
}

void TestBankContent::everyFigureShownIsDescribed_data()
{
    QTest::addColumn<int>("testNumber");
    // Tests 4 and 5 run on test 1's items with figure rows of their own.
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("test %d", n) << n;
}

// Whatever set the section is in and whatever the screen, a question that
// shows the figure or the chart has a text saying what it shows; and a
// practice test's texts are all heard, on a question that shows them.
void TestBankContent::everyFigureShownIsDescribed()
{
    QFETCH(int, testNumber);
    constexpr int kSetSize = 28;
    using section::Control;
    QSet<int> shownItems;
    for (const bool large : {false, true}) {
        for (int offset = 0; offset <= 2 * kSetSize; offset += kSetSize) {
            bool shown[3] = {false, false, false}; // a layout keeps what it does not set
            for (int q = 1; q <= kSetSize; ++q) {
                const section::QuestionLayout layout =
                    section::questionLayout({SectionKind::GreMath, testNumber, q, offset, kSetSize, large});
                const Control pictures[3] = {Control::FigureRectangle, Control::FigureSemicircle, Control::Chart};
                for (int i = 0; i < 3; ++i)
                    shown[i] = layout[pictures[i]].visible.value_or(shown[i]);
                const int item = offset + q;
                if (!(shown[0] || shown[1] || shown[2]) || !bank::deliveredItem(testNumber, item))
                    continue;
                shownItems.insert(item);
                QVERIFY2(!bank::figureOf(testNumber, item).isEmpty(), qPrintable(where(testNumber, item)));
            }
        }
    }
    if (!practicetests::isPracticeTest(testNumber))
        return;
    for (const bank::Item &item : bank::delivered(testNumber).items)
        QVERIFY2(item.figure.isEmpty() || shownItems.contains(item.index), qPrintable(where(testNumber, item.index)));
}

void TestBankContent::onlyAllowedCharacters_data()
{
    QTest::addColumn<int>("testNumber");
    for (int n : kTests)
        QTest::addRow("test %d", n) << n;
}

void TestBankContent::onlyAllowedCharacters()
{
    // Printable ASCII and the signs the program's fonts show on screen, in
    // print and in the PDF. A power is written with the superscripts the
    // fonts have (digits 1 to 9 and a few letters; there is no superscript
    // zero or minus), otherwise as "to the power": never with a caret, which
    // is a third way and reads as "caret" to a screen reader.
    static const QString extra = QStringLiteral("×²³¼π√≤≥≠¹⁴⁵⁶⁷⁸⁹ⁿˣʸᵃᵇᵏᵐᵗ");
    QFETCH(int, testNumber);
    for (const bank::Item &item : bank::delivered(testNumber).items) {
        for (const QString &text : textsOf(item)) {
            for (QChar c : text) {
                const bool ascii = c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('^');
                QVERIFY2(ascii || extra.contains(c),
                         qPrintable(QStringLiteral("%1: U+%2 in \"%3\"")
                                        .arg(where(testNumber, item.index))
                                        .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                        .arg(text)));
            }
        }
    }
}

void TestBankContent::topicMix_data()
{
    QTest::addColumn<int>("testNumber");
    for (int n : kTests)
        QTest::addRow("test %d", n) << n;
}

void TestBankContent::topicMix()
{
    // Close to the quantitative section's mix (about 30% arithmetic, 30%
    // algebra, 20% geometry, 20% data analysis): no topic crowds out another
    // in a test, and every difficulty set has some of each.
    struct Bounds {
        bank::Topic topic;
        int least; // of the test's 78 items
        int most;
    };
    static constexpr std::array<Bounds, 4> kBounds{{
        {bank::Topic::Arithmetic, 16, 32}, // 20% to 41%
        {bank::Topic::Algebra, 16, 32},
        {bank::Topic::Geometry, 8, 24}, // 10% to 31%
        {bank::Topic::DataAnalysis, 8, 24},
    }};
    QFETCH(int, testNumber);
    std::map<bank::Topic, int> inTest;
    std::map<std::pair<int, bank::Topic>, int> inSet;
    for (const bank::Item &item : bank::delivered(testNumber).items) {
        ++inTest[item.topic];
        ++inSet[std::pair((item.index - 1) / 28, item.topic)];
    }
    for (const Bounds &b : kBounds) {
        const QByteArray what = bank::topicName(b.topic).toUtf8() + ": " + QByteArray::number(inTest[b.topic]);
        QVERIFY2(inTest[b.topic] >= b.least && inTest[b.topic] <= b.most, what);
        for (int set = 0; set < 3; ++set)
            QVERIFY2((inSet[std::pair(set, b.topic)] >= 2), what + " in set " + QByteArray::number(set));
    }
}

void TestBankContent::alikeStemsAreCaught_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("alike");
    const QString shirt = QStringLiteral("A shirt that regularly sells for $40 is on sale for 15 percent off the "
                                         "regular price. What is the sale price of the shirt?");
    QTest::newRow("other numbers") << shirt
                                   << QStringLiteral("A shirt that regularly sells for $52 is on sale for 20 "
                                                     "percent off the regular price. What is the sale price of "
                                                     "the shirt?")
                                   << true;
    QTest::newRow("other spacing and case") << shirt << shirt.toUpper().replace(u' ', QStringLiteral("\r\n")) << true;
    QTest::newRow("one word changed") << shirt
                                      << QStringLiteral("A jacket that regularly sells for $40 is on sale for 15 "
                                                        "percent off the regular price. What is the sale price of "
                                                        "the jacket?")
                                      << true;
    QTest::newRow("formula with other numbers") << QStringLiteral("If 4x + 7 = 31, what is the value of x?")
                                                << QStringLiteral("If 9x + 2 = 47, what is the value of x?") << true;
    QTest::newRow("comparison with other numbers")
        << QStringLiteral("Column A                              Column B  3/4 of 64     2/3 of 69")
        << QStringLiteral("Column A     Column B  5/8 of 40                              3/5 of 45") << true;
    QTest::newRow("another question on the same idea")
        << QStringLiteral("If 4x + 7 = 31, what is the value of x?")
        << QStringLiteral("If 3(x - 4) = 2x + 5, what is the value of x?") << false;
    QTest::newRow("comparison of percents, not fractions")
        << QStringLiteral("Column A     Column B  3/4 of 64     2/3 of 69")
        << QStringLiteral("Column A     Column B  40% of 65     65% of 40") << false;
    QTest::newRow("comparison of whole numbers, not decimals")
        << QStringLiteral("Column A     Column B  0.3 × 0.4     0.12")
        << QStringLiteral("Column A     Column B  17 × 23     20²") << false;
    QTest::newRow("another sign") << QStringLiteral("What is the value of 5² - 3² ?")
                                  << QStringLiteral("What is the value of 5² + 3² × 2 ?") << false;
}

void TestBankContent::alikeStemsAreCaught()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, alike);
    const double s = similarity(trigramsOf(a), trigramsOf(b));
    QVERIFY2((s >= kAlike) == alike, qPrintable(QString::number(s)));
}

void TestBankContent::noTwoStemsAlike()
{
    struct Stem {
        QString name;
        QSet<QString> trigrams;
    };
    std::vector<Stem> stems;
    for (int n : kTests)
        for (const bank::Item &item : bank::delivered(n).items)
            stems.push_back({where(n, item.index), trigramsOf(stemOf(item))});
    QCOMPARE(stems.size(), std::size_t(3 * 78));

    QStringList alike;
    double closest = 0;
    QString closestPair;
    for (std::size_t i = 0; i < stems.size(); ++i) {
        for (std::size_t j = i + 1; j < stems.size(); ++j) {
            const double s = similarity(stems[i].trigrams, stems[j].trigrams);
            const QString pair = QStringLiteral("%1 and %2 (%3)").arg(stems[i].name, stems[j].name).arg(s, 0, 'f', 2);
            if (s > closest) {
                closest = s;
                closestPair = pair;
            }
            if (s >= kAlike)
                alike << pair;
        }
    }
    qInfo("closest two stems: %s", qPrintable(closestPair));
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestBankContent)
#include "tst_bank_content.moc"
