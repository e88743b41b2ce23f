
/*
 * Checks the answer page's help texts and links. helpText builds the column help in two wordings
 * and takes its line separator as an argument. getMore and quitOffer each return an optional value
 * for a section kind and test number, and when present its address is maker::kSite plus a path.
 * The help tests pass CR LF and split on it, so each line can be matched against a fixed skeleton.
 */
#include "core/review/answer_page_help.h"
#include "core/session/maker.h"

#include <QTest>

using answerpagehelp::Wording;

// The column help's two wordings, the link to the maker's pages and the
// resource page offered on Quit.
class TestAnswerPageHelp : public QObject {
    Q_OBJECT
private slots:
    void helpText_data();
    void helpText();
    void wordingsDifferInTheCadentorParagraphs();
    void getMore_data();
    void getMore();
    void quitOffer_data();
    void quitOffer();
};

void TestAnswerPageHelp::helpText_data()
{
    QTest::addColumn<Wording>("wording");
    QTest::addColumn<QString>("closing");
    // The two wordings end differently: PageBuild says "explanations", HelpButton "explanation".
    QTest::newRow("page build") << Wording::PageBuild
                                << QStringLiteral("Press the gray button to see the question explanations.");
    QTest::newRow("help button") << Wording::HelpButton
                                 << QStringLiteral("Press the gray button to see the question explanation.");
}

// The fixed lines in their places; "*" is a paragraph of the program's own
// wording, checked for its facts below.
void TestAnswerPageHelp::helpText()
{
    QFETCH(Wording, wording);
    QFETCH(QString, closing);
    // Splitting on the same separator that was passed in gives bare lines. A trailing separator
    // would leave an empty last element and fail the size check.
    const QStringList lines = answerpagehelp::helpText(wording, QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    const QStringList skeleton = {
        "PRESS 'CLEAR HELP' to close this display",
        "*",
        "",
        "COLUMN #",
        "This is the question number.",
        "",
        "COLUMN Yr: your answer",
        "This is the answer you have given. If it is incorrect, it is shown in red.",
        "",
        "COLUMN Ri: right answer",
        "This is the correct answer to the question.",
        "",
        "COLUMN Ti: time elapsed",
        "This is the amount of time you spent on the given question.",
        "",
        "COLUMN TC: Test Cadentor Analysis (patent-pending)",
        "*",
        "*",
        "*",
        "",
        "COLUMN Ex",
        closing,
    };
    // The help must be exactly 22 lines.
    QCOMPARE(lines.size(), skeleton.size());
    // Lines marked "*" are skipped here and checked for their facts afterwards.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (skeleton[i] != QLatin1String("*"))
            QCOMPARE(lines[i], skeleton[i]);

    QVERIFY(lines[1].contains(QLatin1String("one screen")));
    // Indices 16 to 18 are the three paragraphs after "COLUMN TC" at index 15.
    const QString a = lines[16], b = lines[17], c = lines[18];
    for (const QString &p : {a, b, c}) {
        // Exactly five leading spaces: it starts with five but not six.
        QVERIFY(p.startsWith(QLatin1String("     ")));
        QVERIFY(!p.startsWith(QLatin1String("      ")));
    }
    QVERIFY(a.contains(maker::kSite));
    QVERIFY(a.contains(QLatin1String("GMAT")) && a.contains(QLatin1String("GRE")));
    QVERIFY(b.contains(QLatin1String("50th percentile")));
    QVERIFY(b.contains(QLatin1String("every question")));
    QVERIFY(c.contains(QLatin1String("BLUE")));
    // Either phrasing of the doubled time passes.
    QVERIFY(c.contains(QLatin1String("double")) || c.contains(QLatin1String("twice")));
    QVERIFY(c.contains(QLatin1String("reading-comprehension")));
    QVERIFY(c.contains(maker::kSite));
}

void TestAnswerPageHelp::wordingsDifferInTheCadentorParagraphs()
{
    const QStringList build =
        answerpagehelp::helpText(Wording::PageBuild, QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    const QStringList button =
        answerpagehelp::helpText(Wording::HelpButton, QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    // The wordings must match on every line except the Cadentor paragraphs 16 to 18 and the
    // closing line. The loop relies on both texts having the same length, which helpText checks.
    for (qsizetype i = 0; i < build.size(); ++i)
        QCOMPARE(build[i] != button[i], (i >= 16 && i <= 18) || i == build.size() - 1);
}

void TestAnswerPageHelp::getMore_data()
{
    // Kinds are ints cast to SectionKind; going by the row names, 0 is GMAT Quant, 1 GMAT Verbal,
    // 2 GRE Math, 3 GRE Verbal and 4 GRE Analytical.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("path");

    // A link exists only for the two quantitative kinds with test number 1. Tests 0 and 2 and
    // every verbal or analytical kind get none.
    QTest::newRow("GRE Math test 1") << 2 << 1 << true << "Download more GRE tests and interpret your score"
                                     << "/gre";
    QTest::newRow("GMAT Quant test 1") << 0 << 1 << true << "Download more GMAT tests and interpret your score"
                                       << "/gmat";
    QTest::newRow("GRE Math test 2") << 2 << 2 << false << ""
                                     << "";
    QTest::newRow("GMAT Quant test 0") << 0 << 0 << false << ""
                                       << "";
    QTest::newRow("GMAT Verbal") << 1 << 1 << false << ""
                                 << "";
    QTest::newRow("GRE Verbal") << 3 << 1 << false << ""
                                << "";
    QTest::newRow("GRE Analytical") << 4 << 1 << false << ""
                                    << "";
}

void TestAnswerPageHelp::getMore()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    QFETCH(QString, path);
    const auto link = answerpagehelp::getMore(SectionKind(kind), number);
    // Rows with no link carry empty caption and path, which go unread.
    QCOMPARE(link.has_value(), shown);
    if (link) {
        QCOMPARE(link->caption, caption);
        QCOMPARE(link->address, maker::kSite + path);
    }
}

void TestAnswerPageHelp::quitOffer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    // offer acts as a flag: 0 withholds the offer even for a kind and test that would get one.
    QTest::addColumn<int>("offer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("path");

    // The question keeps a leading and a trailing space, and is compared exactly.
    QTest::newRow("GMAT Quant test 1")
        << 0 << 1 << 1 << " Would you like to get more GMAT resources and find out how to interpret your score? "
        << "/gmattest.html";
    QTest::newRow("GRE Math test 1")
        << 2 << 1 << 1 << " Would you like to get more GRE resources and find out how to interpret your score? "
        << "/gretest.html";
    QTest::newRow("delivered: flag off") << 2 << 1 << 0 << ""
                                         << "";
    QTest::newRow("test 2") << 2 << 2 << 1 << ""
                            << "";
    QTest::newRow("GMAT Verbal") << 1 << 1 << 1 << ""
                                 << "";
    QTest::newRow("GRE Verbal") << 3 << 1 << 1 << ""
                                << "";
    QTest::newRow("GRE Analytical") << 4 << 1 << 1 << ""
                                    << "";
}

void TestAnswerPageHelp::quitOffer()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, offer);
    QFETCH(QString, question);
    QFETCH(QString, path);
    const auto o = answerpagehelp::quitOffer(SectionKind(kind), number, offer);
    // No separate column says whether an offer exists; an empty expected question means none.
    QCOMPARE(o.has_value(), !question.isEmpty());
    if (o) {
        QCOMPARE(o->question, question);
        QCOMPARE(o->address, maker::kSite + path);
    }
}

QTEST_GUILESS_MAIN(TestAnswerPageHelp)
#include "tst_answer_page_help.moc"
