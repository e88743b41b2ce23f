#include "core/section/question_layout.h"

#include <initializer_list>

namespace section {

namespace {

using enum SectionKind;

struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr unsigned bit(Control c)
{
    return 1u << unsigned(c);
}
constexpr unsigned bits(std::initializer_list<Control> cs)
{
    unsigned out = 0;
    for (Control c : cs)
        out |= bit(c);
    return out;
}

// --- GMAT Quantitative and GRE Math (kinds 0 and 2) ---

// The standard layout of every question other than 2 and 9.
struct StandardRow {
    bool largeScreen;
    Box stem;
    std::optional<Box> comparisonStem; // the large layout leaves it at its design place
    int circleLeft;
    int answerLeft;
    std::array<int, 5> answerWidth;
};
constexpr StandardRow kStandardRows[] = {
    {false, {1100, 600, 7100, 2100}, Box{1100, 600, 7100, 2100}, 1300, 1640, {7000, 7000, 7000, 7000, 7000}},
    {true, {2280, 600, 7100, 2100}, std::nullopt, 2500, 2840, {7000, 7000, 7500, 7000, 7000}},
};
// Tops of the option button and the answer box of A to E, both screens.
constexpr std::array<int, 5> kStandardTops = {2780, 3400, 4000, 4600, 5200};
constexpr unsigned kStandardHidden =
    bits({Control::Chart, Control::FigureRectangle, Control::FigureSemicircle, Control::Passage});

// Questions 2 and 9 keep the question before's lefts, widths and answer
// positions and change only this, by test number; other test numbers change
// nothing there. Question 9 of test 2 shows the rectangle (top 840, height
// 495) as question 2 does, so its stem box starts below it as on question 2:
// a box from the top of the window would run under the rectangle.
struct FigureRow {
    int question;
    int testNumber;
    int stemTop;
    int stemHeight;
    unsigned shown;
    unsigned hidden;
};
constexpr FigureRow kFigureRows[] = {
    {2, 1, 1400, 1300, bits({Control::FigureRectangle, Control::FigureSemicircle}), 0},
    {2, 2, 1400, 1300, bits({Control::FigureRectangle}), 0},
    {2, 5, 600, 2100, 0, bits({Control::FigureSemicircle})},
    {9, 1, 1400, 1300, bits({Control::Chart}), 0},
    {9, 2, 1400, 1300, bits({Control::FigureRectangle}), 0},
    {9, 5, 600, 2100, 0, bits({Control::FigureSemicircle})},
};
constexpr int kFigureQuestions[] = {2, 9};

// When question 2 of test 1 turns its figure light green. The colour is
// never set back.
enum class OffsetIs { FirstSet, SecondSet };
struct GreenFigureRow {
    bool largeScreen;
    SectionKind testKind;
    OffsetIs when;
    unsigned shapes;
};
constexpr GreenFigureRow kGreenFigureRows[] = {
    {false, GmatQuant, OffsetIs::FirstSet, bits({Control::FigureRectangle})},
    {false, GreMath, OffsetIs::SecondSet, bits({Control::FigureRectangle, Control::FigureSemicircle})},
    {true, GmatQuant, OffsetIs::SecondSet, bits({Control::FigureRectangle, Control::FigureSemicircle})},
};

// --- GMAT Verbal, GRE Verbal, GRE Analytical ---

// Inside a passage group the stem and choices move right of the passage
// box; outside it they run across the window. The tops stay as designed:
// the circles' design tops are named here, since they fall between pixels
// (2900 twips is 193.3 px) and the window's form holds whole pixels.
struct VerbalRow {
    SectionKind testKind;
    bool largeScreen;
    bool inGroup;
    Box stem;
    int circleLeft;
    int answerLeft;
    int answerWidth;
};
constexpr std::array<int, 5> kDesignCircleTops = {2900, 3500, 4100, 4700, 5300};
constexpr Box kBesidePassage = {4450, 450, 4900, 2300};
constexpr Box kBesidePassageWide = {4450, 450, 5000, 2300};
constexpr Box kAcross = {980, 450, 7485, 2235};
constexpr Box kAcrossLarge = {1080, 480, 7485, 2230};
constexpr VerbalRow kVerbalRows[] = {
    {GmatVerbal, false, true, kBesidePassage, 4450, 4810, 4500},
    {GmatVerbal, true, true, kBesidePassageWide, 4450, 4810, 4500},
    {GreVerbal, false, true, kBesidePassage, 4450, 4810, 4500},
    {GreVerbal, true, true, kBesidePassage, 4450, 4810, 4500},
    {GreAnalytical, false, true, kBesidePassage, 4450, 4810, 4500},
    {GreAnalytical, true, true, kBesidePassage, 4450, 4810, 4500},
    {GmatVerbal, false, false, kAcross, 980, 1300, 8000},
    {GmatVerbal, true, false, kAcrossLarge, 1080, 1400, 8000},
    {GreVerbal, false, false, kAcross, 980, 1300, 8000},
    {GreVerbal, true, false, kAcrossLarge, 1080, 1400, 8000},
    {GreAnalytical, false, false, kAcross, 980, 1300, 8000},
    {GreAnalytical, true, false, kAcross, 980, 1300, 8000},
};

constexpr PassageGroup kPassageGroups[] = {
    {GmatVerbal, 2, 4},    {GmatVerbal, 12, 15},    {GmatVerbal, 22, 25},    {GmatVerbal, 32, 34}, //
    {GreVerbal, 8, 10},    {GreVerbal, 12, 15},     {GreVerbal, 22, 25},                           //
    {GreAnalytical, 2, 4}, {GreAnalytical, 12, 15}, {GreAnalytical, 22, 25}, {GreAnalytical, 32, 34},
};

// Where the passage box puts a heading naming the group above the passage,
// and how many blank lines follow it.
enum class Screens { Small, Both };
struct PassageHeadingRow {
    SectionKind testKind;
    Screens screens;
    int groupFirst; // 0: every group
    int separators;
};
constexpr PassageHeadingRow kPassageHeadingRows[] = {
    {GmatVerbal, Screens::Small, 2, 1},
    {GreAnalytical, Screens::Both, 0, 2},
};

// --- both families ---

constexpr std::array<int, 5> kButtonLeftsDesign = {2640, 4080, 5400, 6720, 8040};
constexpr std::array<int, 5> kButtonLeftsSmall = {2620, 4060, 5360, 6660, 7960};

void setBox(Placement &p, const Box &b)
{
    p.left = b.left;
    p.top = b.top;
    p.width = b.width;
    p.height = b.height;
}

void setVisibility(QuestionLayout &layout, unsigned controls, bool visible)
{
    for (std::size_t c = 0; c < kControlCount; ++c)
        if (controls & (1u << c))
            layout.placements[c].visible = visible;
}

void placeButtonRow(QuestionLayout &layout, bool largeScreen)
{
    const auto &lefts = largeScreen ? kButtonLeftsDesign : kButtonLeftsSmall;
    for (std::size_t i = 0; i < kButtonRow.size(); ++i)
        layout[kButtonRow[i]].left = lefts[i];
}

void standardLayout(QuestionLayout &layout, const LayoutKey &key)
{
    for (const StandardRow &row : kStandardRows) {
        if (row.largeScreen != key.largeScreen)
            continue;
        setBox(layout[Control::Stem], row.stem);
        if (row.comparisonStem)
            setBox(layout[Control::ComparisonStem], *row.comparisonStem);
        for (std::size_t i = 0; i < kCircles.size(); ++i) {
            Placement &circle = layout[kCircles[i]];
            circle.left = row.circleLeft;
            circle.top = kStandardTops[i];
            Placement &answer = layout[kAnswerBoxes[i]];
            answer.left = row.answerLeft;
            answer.width = row.answerWidth[i];
            answer.top = kStandardTops[i];
        }
    }
    setVisibility(layout, kStandardHidden, false);
    placeButtonRow(layout, key.largeScreen);
}

void figureLayout(QuestionLayout &layout, const LayoutKey &key)
{
    layout[Control::Passage].visible = false;
    for (const FigureRow &row : kFigureRows) {
        if (row.question != key.question || row.testNumber != key.testNumber)
            continue;
        layout[Control::Stem].top = row.stemTop;
        layout[Control::Stem].height = row.stemHeight;
        setVisibility(layout, row.shown, true);
        setVisibility(layout, row.hidden, false);
    }
    if (key.question == 2 && key.testNumber == 1) {
        for (const GreenFigureRow &row : kGreenFigureRows) {
            const int offset = row.when == OffsetIs::FirstSet ? 0 : key.setSize;
            if (row.largeScreen != key.largeScreen || row.testKind != key.testKind || key.setOffset != offset)
                continue;
            if (row.shapes & bit(Control::FigureRectangle))
                layout.shape1Fill = kFigureLightGreen;
            if (row.shapes & bit(Control::FigureSemicircle))
                layout.shape2Fill = kFigureLightGreen;
        }
    }
    if (key.largeScreen)
        placeButtonRow(layout, true);
}

bool isFigureQuestion(int question)
{
    for (int q : kFigureQuestions)
        if (q == question)
            return true;
    return false;
}

void verbalLayout(QuestionLayout &layout, const LayoutKey &key)
{
    const bool inGroup = passageGroup(key.testKind, key.question).has_value();
    for (const VerbalRow &row : kVerbalRows) {
        if (row.testKind != key.testKind || row.largeScreen != key.largeScreen || row.inGroup != inGroup)
            continue;
        setBox(layout[Control::Stem], row.stem);
        for (std::size_t i = 0; i < kCircles.size(); ++i) {
            layout[kCircles[i]].left = row.circleLeft;
            layout[kCircles[i]].top = kDesignCircleTops[i];
        }
        for (Control c : kAnswerBoxes) {
            layout[c].left = row.answerLeft;
            layout[c].width = row.answerWidth;
        }
    }
    layout[Control::Passage].visible = inGroup;
    placeButtonRow(layout, key.largeScreen);
}

} // namespace

bool isQuantitativeComparison(SectionKind testKind, int question)
{
    return testKind == SectionKind::GreMath && question % 8 == 0;
}

QuestionLayout questionLayout(const LayoutKey &key)
{
    QuestionLayout layout;
    switch (key.testKind) {
    case SectionKind::GmatQuant:
    case SectionKind::GreMath:
        if (key.testKind == SectionKind::GreMath) {
            // The comparison's own stem box stands over the first, which
            // shows the same stem; the first steps aside so that no edge of
            // it shows below the second.
            const bool comparison = isQuantitativeComparison(key.testKind, key.question);
            layout[Control::ComparisonStem].visible = comparison;
            layout[Control::Stem].visible = !comparison;
            layout[Control::CircleE].visible = !comparison;
        }
        if (isFigureQuestion(key.question))
            figureLayout(layout, key);
        else
            standardLayout(layout, key);
        break;
    case SectionKind::GmatVerbal:
    case SectionKind::GreVerbal:
    case SectionKind::GreAnalytical:
        verbalLayout(layout, key);
        break;
    default:
        break;
    }
    return layout;
}

std::optional<PassageGroup> passageGroup(SectionKind testKind, int question)
{
    for (const PassageGroup &g : kPassageGroups)
        if (g.testKind == testKind && question >= g.first && question <= g.last)
            return g;
    return std::nullopt;
}

QString passageBoxText(const PassageGroup &group, bool largeScreen, const QString &passage, const QString &blankLine)
{
    for (const PassageHeadingRow &row : kPassageHeadingRows) {
        if (row.testKind != group.testKind || (row.screens == Screens::Small && largeScreen))
            continue;
        if (row.groupFirst != 0 && row.groupFirst != group.first)
            continue;
        const QString heading = QStringLiteral("Questions %1 - %2").arg(group.first).arg(group.last);
        return heading + blankLine.repeated(row.separators) + passage;
    }
    return passage;
}

} // namespace section
