
/*
 * Checks explanations::text, the explanation string for a question read from the session record,
 * and explanations::figureView, the figure band's layout for a question, section kind and test
 * number. record() tags every bank item and a few passages with short names, so each piece of an
 * output can be traced to its source field. expand() writes out the usual body for the question's
 * item. The expected texts vary by kind and question: where the passage goes, how many blank lines
 * follow it, short headers without the answer, widened labels and a missing E choice.
 */
#include "core/review/explanations.h"
#include "core/review/grid_cells.h"
#include "core/session/session.h"

#include <QTest>

using explanations::FigureView;
using explanations::Layout;
using explanations::Show;

// The explanation texts of the 41 buttons and what each does to the figure
// band. Bank item b holds "Q<b>", "a<b>".."e<b>" and "X<b>"; passage g holds
// "P<g>". In the expected texts "|" stands for CR LF and {B} for the body of
// the question's item with the usual labels "A) " to "E) ".
class TestExplanations : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void figureBand_data();
    void figureBand();
};

namespace {

Session record(int kind)
{
    Session s;
    s.TestKind = SectionKind(kind);
    s.SetSize = 41;
    // Items 1 to 90 cover every item that questions 1 to 38 reach, since the highest is 38 + 28 =
    // 66. All keys are 1 (A).
    for (int b = 1; b <= 90; ++b) {
        const QString n = QString::number(b);
        const auto i = std::size_t(b);
        s.QuestionText[i] = QLatin1Char('Q') + n;
        s.ChoiceA[i] = QLatin1Char('a') + n;
        s.ChoiceB[i] = QLatin1Char('b') + n;
        s.ChoiceC[i] = QLatin1Char('c') + n;
        s.ChoiceD[i] = QLatin1Char('d') + n;
        s.ChoiceE[i] = QLatin1Char('e') + n;
        s.Explanation[i] = QLatin1Char('X') + n;
        s.CorrectAnswer[i] = 1;
    }
    // Only these five indices hold a passage. In the expected texts, questions 3 and 4 show P2, 13
    // to 15 show P12, 23 to 25 show P22 and 33 and 34 show P32.
    for (int g : {2, 8, 12, 22, 32})
        s.PassageText[std::size_t(g)] = QLatin1Char('P') + QString::number(g);
    // Question q shows item q + 28 and was answered C, except the last rows,
    // which the section never reached.
    for (int q = 1; q <= 38; ++q) {
        // For example, question 1 shows item 29 and question 12 shows item 40. Questions 39 to 41
        // have no item or answer, and the "never reached" row uses 40.
        s.BankIndex[std::size_t(q)] = q + 28;
        s.Answers[std::size_t(q)] = 3;
    }
    // fillLetters turns the stored answer 3 into the letter "C" that the headers print.
    gridcells::fillLetters(s);
    return s;
}

QString expand(QString text, int q)
{
    const QString b = QString::number(q + 28);
    // For q = 2 this is "Q30||A) a30||...||X30". {B} is replaced before the "|" marks because the
    // body holds them too, and each "||" becomes a blank line.
    const QString body = QStringLiteral("Q%1||A) a%1||B) b%1||C) c%1||D) d%1||E) e%1||X%1").arg(b);
    return text.replace(QStringLiteral("{B}"), body).replace(QLatin1Char('|'), QStringLiteral("\r\n"));
}

} // namespace

void TestExplanations::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("text");

    // GRE Math, the delivered section.
    QTest::newRow("GRE Math 1: wide E label")
        << 2 << 1 << "Question # 1, your answer = C|Q29||A) a29||B) b29||C) c29||D) d29||E)  e29||X29";
    QTest::newRow("GRE Math 2: standard") << 2 << 2 << "Question # 2, your answer = C|{B}";
    // The E line is dropped entirely, its blank line included.
    QTest::newRow("GRE Math 8: four choices")
        << 2 << 8 << "Question # 8, your answer = C|Q36||A) a36||B) b36||C) c36||D) d36||X36";
    QTest::newRow("GRE Math 9: standard") << 2 << 9 << "Question # 9, your answer = C|{B}";
    QTest::newRow("GRE Math 10: wide E label")
        << 2 << 10 << "Question # 10, your answer = C|Q38||A) a38||B) b38||C) c38||D) d38||E)  e38||X38";
    QTest::newRow("GRE Math 12: no passage") << 2 << 12 << "Question # 12, your answer = C|{B}";
    QTest::newRow("GRE Math 16: four choices")
        << 2 << 16 << "Question # 16, your answer = C|Q44||A) a44||B) b44||C) c44||D) d44||X44";
    QTest::newRow("GRE Math 24: four choices")
        << 2 << 24 << "Question # 24, your answer = C|Q52||A) a52||B) b52||C) c52||D) d52||X52";
    // An unreached question keeps its header, labels and breaks, with an empty letter and empty
    // fields.
    QTest::newRow("never reached: header, labels, line breaks")
        << 2 << 40 << "Question # 40, your answer = |||A) ||B) ||C) ||D) ||E) ||";

    // GMAT Verbal.
    QTest::newRow("GMAT Verbal 2") << 1 << 2 << "Question # 2, your answer = C|P2|{B}";
    QTest::newRow("GMAT Verbal 3") << 1 << 3 << "Question # 3, your answer = C|P2||{B}";
    QTest::newRow("GMAT Verbal 4") << 1 << 4 << "Question # 4, your answer = C|P2|||{B}";
    QTest::newRow("GMAT Verbal 8: no passage") << 1 << 8 << "Question # 8, your answer = C|{B}";
    // The passage comes before the header, the header is followed by a blank line, and the A label
    // is widened.
    QTest::newRow("GMAT Verbal 12: wide A label")
        << 1 << 12 << "P12|Question # 12, your answer = C||Q40||A)  a40||B) b40||C) c40||D) d40||E) e40||X40";
    QTest::newRow("GMAT Verbal 13") << 1 << 13 << "P12|Question # 13, your answer = C|{B}";
    // The short header drops ", your answer = C" even though the question was answered.
    QTest::newRow("GMAT Verbal 14: short header") << 1 << 14 << "P12|Question # 14|{B}";
    QTest::newRow("GMAT Verbal 15: short header") << 1 << 15 << "P12|Question # 15|{B}";
    QTest::newRow("GMAT Verbal 22") << 1 << 22 << "P22|Question # 22, your answer = C|{B}";
    QTest::newRow("GMAT Verbal 23") << 1 << 23 << "P22|Question # 23, your answer = C|{B}";
    QTest::newRow("GMAT Verbal 24: short header") << 1 << 24 << "P22|Question # 24|{B}";
    QTest::newRow("GMAT Verbal 25") << 1 << 25 << "P22|Question # 25, your answer = C|{B}";
    QTest::newRow("GMAT Verbal 32") << 1 << 32 << "P32|Question # 32, your answer = C|{B}";
    QTest::newRow("GMAT Verbal 33") << 1 << 33 << "P32|Question # 33, your answer = C|{B}";
    QTest::newRow("GMAT Verbal 34") << 1 << 34 << "P32|Question # 34, your answer = C|{B}";

    // GRE Verbal.
    QTest::newRow("GRE Verbal 2: no passage") << 3 << 2 << "Question # 2, your answer = C|{B}";
    QTest::newRow("GRE Verbal 8") << 3 << 8 << "P8|Question # 8, your answer = C|{B}";
    QTest::newRow("GRE Verbal 9") << 3 << 9 << "P8|Question # 9, your answer = C|{B}";
    QTest::newRow("GRE Verbal 10: usual E label") << 3 << 10 << "P8|Question # 10, your answer = C|{B}";
    QTest::newRow("GRE Verbal 12") << 3 << 12 << "P12|Question # 12, your answer = C|{B}";
    QTest::newRow("GRE Verbal 14: short header") << 3 << 14 << "P12|Question # 14|{B}";
    QTest::newRow("GRE Verbal 24: short header") << 3 << 24 << "P22|Question # 24|{B}";
    // An extra blank line separates the passage from the header.
    QTest::newRow("GRE Verbal 34: blank line") << 3 << 34 << "P32||Question # 34, your answer = C|{B}";

    // GRE Analytical.
    QTest::newRow("GRE Analytical 2") << 4 << 2 << "Question # 2, your answer = C|P2|{B}";
    // In GRE Analytical, questions 3 and 4 both use two breaks, where GMAT Verbal uses three for
    // question 4.
    QTest::newRow("GRE Analytical 3") << 4 << 3 << "Question # 3, your answer = C|P2||{B}";
    QTest::newRow("GRE Analytical 4") << 4 << 4 << "Question # 4, your answer = C|P2||{B}";
    QTest::newRow("GRE Analytical 8: no passage") << 4 << 8 << "Question # 8, your answer = C|{B}";
    QTest::newRow("GRE Analytical 12") << 4 << 12 << "P12|Question # 12, your answer = C|{B}";
    QTest::newRow("GRE Analytical 15: short header") << 4 << 15 << "P12|Question # 15|{B}";
    QTest::newRow("GRE Analytical 34") << 4 << 34 << "P32|Question # 34, your answer = C|{B}";

    // GMAT Quantitative keeps the standard texts, the math labels included.
    QTest::newRow("GMAT Quant 8: five choices") << 0 << 8 << "Question # 8, your answer = C|{B}";
    QTest::newRow("GMAT Quant 14") << 0 << 14 << "Question # 14, your answer = C|{B}";
}

void TestExplanations::texts()
{
    QFETCH(int, kind);
    QFETCH(int, q);
    QFETCH(QString, text);
    const Session s = record(kind);
    QCOMPARE(explanations::text(s, q), expand(text, q));
}

void TestExplanations::figureBand_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<FigureView>("view");

    // Going by the row names, the three Show fields are the two shapes and then the picture. This
    // view hides both shapes and keeps the picture.
    const FigureView standard{Layout::Full, Show::Hidden, Show::Hidden, Show::Keep};
    QTest::newRow("5: full, figures off, picture kept") << 5 << 2 << 1 << standard;
    QTest::newRow("19: standard band") << 19 << 2 << 1 << standard;
    // Keep on every field leaves the band as it stands.
    QTest::newRow("16: leaves the figures")
        << 16 << 2 << 1 << FigureView{Layout::Full, Show::Keep, Show::Keep, Show::Keep};
    // For question 2 the test number chooses the view: test 1 lowers the band with both shapes,
    // test 2 lowers it with only the first shape, and test 3 or GMAT Verbal keeps it full.
    QTest::newRow("2, GRE Math test 1: lowered, both shapes")
        << 2 << 2 << 1 << FigureView{Layout::Figure, Show::Visible, Show::Visible, Show::Hidden};
    QTest::newRow("2, GMAT Quant test 1: lowered, both shapes")
        << 2 << 0 << 1 << FigureView{Layout::Figure, Show::Visible, Show::Visible, Show::Hidden};
    QTest::newRow("2, GRE Math test 2: lowered, first shape")
        << 2 << 2 << 2 << FigureView{Layout::Figure, Show::Visible, Show::Hidden, Show::Hidden};
    QTest::newRow("2, GRE Math test 3: full")
        << 2 << 2 << 3 << FigureView{Layout::Full, Show::Visible, Show::Visible, Show::Hidden};
    QTest::newRow("2, GMAT Verbal test 1: full")
        << 2 << 1 << 1 << FigureView{Layout::Full, Show::Visible, Show::Visible, Show::Hidden};
    // Question 9 shows the picture in every row, lowered only for GRE Math test 1.
    QTest::newRow("9, GRE Math test 1: lowered, picture")
        << 9 << 2 << 1 << FigureView{Layout::Figure, Show::Hidden, Show::Hidden, Show::Visible};
    QTest::newRow("9, GRE Math test 2: full, picture")
        << 9 << 2 << 2 << FigureView{Layout::Full, Show::Hidden, Show::Hidden, Show::Visible};
    QTest::newRow("9, GRE Verbal test 1: full, picture")
        << 9 << 3 << 1 << FigureView{Layout::Full, Show::Hidden, Show::Hidden, Show::Visible};
}

void TestExplanations::figureBand()
{
    QFETCH(int, q);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(FigureView, view);
    // The check uses QVERIFY with ==, so a failure reports the expression but not the two views.
    QVERIFY(explanations::figureView(q, SectionKind(kind), number) == view);
}

QTEST_GUILESS_MAIN(TestExplanations)
#include "tst_explanations.moc"
