
/*
 * Checks section::helpPage, a list of paragraphs, for each of the five section kinds. The expected
 * headings must appear as whole paragraphs in the given order, and no other short paragraph may be
 * entirely upper case. The page must open with the first heading. Every listed fact must occur in
 * the joined text. Kinds 0 and 1 share the GMAT expectations, and kinds 2 to 4 share the GRE ones.
 */
#include "core/intro/section_help.h"

#include <QTest>

// The section window's help page: its headings, exactly and in order, and the
// facts its paragraphs must carry.
class TestSectionHelp : public QObject {
    Q_OBJECT
private slots:
    void page_data();
    void page();
};

void TestSectionHelp::page_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("facts");

    // Headings in page order; mixed-case ones such as "Questions (first 1/3)" are checked only for
    // presence and order, since the upper-case test at the end passes over them.
    const QStringList gre = {
        "GRE Instructions",
        "HOW TO ANSWER QUESTIONS",
        "TIMING",
        "(Quantitative) MATH HELP",
        "(GRE-Verbal) VERBAL HELP",
        "HOW THE TEST CADENTOR WORKS",
        "FINISHING THE TEST ON TIME",
        "ACCELERATING PROPERLY",
        "Questions (first 1/3)",
        "Questions (second 1/3)",
        "Questions (final 1/3)",
        "KNOWING WHEN TO CALL IT QUITS",
        "USING THE TEST CADENTOR",
        "KEYBOARD",
    };
    // Each fact is a substring match against the page joined with '\n'. None contains a newline,
    // so each must sit inside one paragraph, with any quotes and punctuation exactly as written.
    const QStringList greFacts = {
        "NEXT >>",
        "CONFIRM",
        "GRE CAT",
        "45 minutes",
        "30 minutes",
        "60 minutes",
        "final five minutes",
        "Quantitative Comparison",
        "\"HOT:\"",
        "CLOCK : TIME",
        "SPEEDOMETER : SPEED",
        "pacing training system for the GRE CAT",
        "High: 85+ percentile",
        "between 50 and 84",
        "below 50",
        "\"12.0.\"",
        "question 12",
        "https://www.testcadentor.com/cadentor",
        "harder",
        "easier",
        "unfinished questions are penalised",
        "10 to 20 minutes",
        "first 5 questions",
        "\"normal\"",
        "question #13",
        "guess more",
        "\"10.0,\"",
        "\"11.5,\"",
        "1.5 times",
        "watch",
        "https://www.testcadentor.com/watch",
        "A to E (or 1 to 5)",
        "N presses NEXT >>",
        "Enter alone never confirms",
        "Ctrl+E",
    };
    const QStringList gmat = {
        "GMAT Instructions",
        "HOW TO ANSWER QUESTIONS",
        "TIMING",
        "(QUANTITATIVE) MATH HELP",
        "GRAMMAR QUESTIONS (on the Verbal Section)",
        "HOW THE GMAT CADENTOR WORKS",
        "ACCELERATING PROPERLY",
        "Questions # 1-11",
        "Question #12-24",
        "Question #25-end",
        "KNOWING WHEN TO CALL IT QUITS",
        "USING THE GMAT CADENTOR",
        "KEYBOARD",
    };
    const QStringList gmatFacts = {
        "GMAT CAT",
        "75 minutes",
        "Data Sufficiency",
        "A) ",
        "E) ",
        "<...>",
        "(A)",
        "'12.0.'",
        "High: 85+ percentile",
        "'10.0'",
        "'11.5'",
        "\"normal\"",
        "buy or rent",
        "https://www.testcadentor.com/watch",
        "A to E (or 1 to 5)",
        "F1 or H",
    };
    // The first column is cast to SectionKind, so these integers must match that enum's values.
    QTest::newRow("GMAT Quantitative") << 0 << gmat << gmatFacts;
    QTest::newRow("GMAT Verbal") << 1 << gmat << gmatFacts;
    QTest::newRow("GRE Math") << 2 << gre << greFacts;
    QTest::newRow("GRE Verbal") << 3 << gre << greFacts;
    QTest::newRow("GRE Analytical") << 4 << gre << greFacts;
}

void TestSectionHelp::page()
{
    QFETCH(int, kind);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, facts);

    const QStringList page = section::helpPage(SectionKind(kind));
    // Headings are paragraphs of their own, in this order, and no other
    // paragraph is an upper-case heading line.
    qsizetype from = 0;
    // Searching from one past the previous match makes the list an order check: a heading that
    // occurs only before its predecessor fails.
    for (const QString &heading : headings) {
        const qsizetype at = page.indexOf(heading, from);
        QVERIFY2(at >= 0, qPrintable(heading));
        from = at + 1;
    }
    // A paragraph equals its upper-case form only if it has no lower-case letters. Below 60
    // characters such a paragraph is taken for a heading and must be listed. Longer upper-case
    // text is not checked.
    for (const QString &paragraph : page)
        if (paragraph == paragraph.toUpper() && paragraph.size() < 60)
            QVERIFY2(headings.contains(paragraph), qPrintable(paragraph));
    // The page must start with the section's title heading, e.g. "GRE Instructions".
    QCOMPARE(page.first(), headings.first());

    const QString text = page.join(QLatin1Char('\n'));
    for (const QString &fact : facts)
        QVERIFY2(text.contains(fact), qPrintable(fact));
    // No carriage return may appear anywhere in the page text.
    QVERIFY(!text.contains(QStringLiteral("\r")));
}

QTEST_GUILESS_MAIN(TestSectionHelp)
#include "tst_section_help.moc"
