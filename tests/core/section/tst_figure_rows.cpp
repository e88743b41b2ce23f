#include "core/section/question_layout.h"

#include <QRect>
#include <QTest>

// What GRE Math tests 2 and 3 show on the questions around the figure
// questions 2 and 9, on both screens. A layout names only what it changes,
// so each case walks the section from question 1 as the test window does
// and looks at what the controls hold on the question asked.
class TestFigureRows : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
};

namespace {

using section::Control;

constexpr int kSetSize = 28;
// The rectangle's design place: the stem box must start below it.
constexpr int kRectangleBottom = 840 + 495;

struct Shown {
    QRect stem{1800, 1560, 8205, 975}; // design geometry
    bool stemVisible = true;
    bool rectangle = false;
    bool semicircle = false;
    bool chart = false;
};

void apply(Shown &shown, const section::QuestionLayout &layout)
{
    const section::Placement &stem = layout[Control::Stem];
    shown.stem = QRect(stem.left.value_or(shown.stem.left()), stem.top.value_or(shown.stem.top()),
                       stem.width.value_or(shown.stem.width()), stem.height.value_or(shown.stem.height()));
    shown.stemVisible = stem.visible.value_or(shown.stemVisible);
    shown.rectangle = layout[Control::FigureRectangle].visible.value_or(shown.rectangle);
    shown.semicircle = layout[Control::FigureSemicircle].visible.value_or(shown.semicircle);
    shown.chart = layout[Control::Chart].visible.value_or(shown.chart);
}

Shown walkTo(int testNumber, bool largeScreen, int question)
{
    Shown shown;
    for (int q = 1; q <= question; ++q)
        apply(shown, section::questionLayout({SectionKind::GreMath, testNumber, q, kSetSize, kSetSize, largeScreen}));
    return shown;
}

} // namespace

void TestFigureRows::rows_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<bool>("largeScreen");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("stemTop"); // the stem box's left and width are the screen's standard ones
    QTest::addColumn<int>("stemHeight");
    QTest::addColumn<bool>("stemVisible");
    QTest::addColumn<bool>("rectangle");

    struct Row {
        int question;
        int stemTop;
        int stemHeight;
        bool stemVisible;
        bool rectangle;
    };
    // Test 2 shows the rectangle on questions 2 and 9, with the stem box
    // below it; test 3 shows no figure and keeps the question before's box.
    const std::array<Row, 6> test2{{
        {1, 600, 2100, true, false},
        {2, 1400, 1300, true, true},
        {3, 600, 2100, true, false},
        {8, 600, 2100, false, false}, // the comparison's own box stands in
        {9, 1400, 1300, true, true},
        {10, 600, 2100, true, false},
    }};
    const std::array<Row, 6> test3{{
        {1, 600, 2100, true, false},
        {2, 600, 2100, true, false},
        {3, 600, 2100, true, false},
        {8, 600, 2100, false, false},
        {9, 600, 2100, true, false},
        {10, 600, 2100, true, false},
    }};
    for (const auto &[testNumber, rows] : {std::pair{2, test2}, std::pair{3, test3}})
        for (bool large : {true, false})
            for (const Row &r : rows)
                QTest::addRow("test %d, %s, q%d", testNumber, large ? "large" : "small", r.question)
                    << testNumber << large << r.question << r.stemTop << r.stemHeight << r.stemVisible << r.rectangle;
}

void TestFigureRows::rows()
{
    QFETCH(int, testNumber);
    QFETCH(bool, largeScreen);
    QFETCH(int, question);
    QFETCH(int, stemTop);
    QFETCH(int, stemHeight);
    QFETCH(bool, stemVisible);
    QFETCH(bool, rectangle);
    const Shown shown = walkTo(testNumber, largeScreen, question);
    QCOMPARE(shown.stem, QRect(largeScreen ? 2280 : 1100, stemTop, 7100, stemHeight));
    QCOMPARE(shown.stemVisible, stemVisible);
    QCOMPARE(shown.rectangle, rectangle);
    QVERIFY(!shown.semicircle);
    QVERIFY(!shown.chart);
    if (shown.rectangle)
        QVERIFY2(shown.stem.top() >= kRectangleBottom, "the figure covers the stem");
}

QTEST_GUILESS_MAIN(TestFigureRows)
#include "tst_figure_rows.moc"
