#pragma once

#include "core/session/section_kind.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// Where the section window's controls stand for a question, as data. A layout
// only names what it changes: a control keeps every value the rule for the
// question on screen does not set (the figure questions keep the answer
// positions of the question before them). Positions are twips.
namespace section {

// The controls a layout moves, shows or hides.
enum class Control {
    Stem,
    ComparisonStem,
    Passage,
    CircleA,
    CircleB,
    CircleC,
    CircleD,
    CircleE,
    ChoiceA,
    ChoiceB,
    ChoiceC,
    ChoiceD,
    ChoiceE,
    FigureRectangle,
    FigureSemicircle,
    Chart,
    ConfirmButton,
    PauseButton,
    QuitButton,
    EndSectionButton,
    HelpButton,
};
constexpr std::size_t kControlCount = std::size_t(Control::HelpButton) + 1;

// The five option buttons and the five answer boxes, A to E.
constexpr std::array<Control, 5> kCircles = {Control::CircleA, Control::CircleB, Control::CircleC, Control::CircleD,
                                             Control::CircleE};
constexpr std::array<Control, 5> kAnswerBoxes = {Control::ChoiceA, Control::ChoiceB, Control::ChoiceC, Control::ChoiceD,
                                                 Control::ChoiceE};
// The button row, left to right.
constexpr std::array<Control, 5> kButtonRow = {Control::ConfirmButton, Control::PauseButton, Control::QuitButton,
                                               Control::EndSectionButton, Control::HelpButton};

struct Placement {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<bool> visible;

    bool movesOrResizes() const { return left || top || width || height; }
    bool changesAnything() const { return movesOrResizes() || visible.has_value(); }
};

// Everything the layout depends on. The window lays out again only when
// this changes.
struct LayoutKey {
    SectionKind testKind = SectionKind::GmatQuant;
    int testNumber = 0;
    int question = 0;
    int setOffset = 0;
    int setSize = 0;
    bool largeScreen = false;

    friend bool operator==(const LayoutKey &, const LayoutKey &) = default;
};

constexpr int kLargeScreenTwips = 12000;
inline bool isLargeScreen(int screenWidthTwips)
{
    return screenWidthTwips >= kLargeScreenTwips;
}

struct QuestionLayout {
    std::array<Placement, kControlCount> placements{};
    // A new fill colour for the figure's shapes (0xBBGGRR), where the rule
    // gives one; the shapes keep their colour otherwise.
    std::optional<unsigned> shape1Fill;
    std::optional<unsigned> shape2Fill;

    Placement &operator[](Control c) { return placements[std::size_t(c)]; }
    const Placement &operator[](Control c) const { return placements[std::size_t(c)]; }
};

// The fill question 2 gives the figure on some sets; until then the figure
// has the light blue of the window's form.
constexpr unsigned kFigureLightGreen = 0xC0FFC0;

// The layout of the question on screen, including the quantitative
// comparison's second stem box and option E on GRE Math.
QuestionLayout questionLayout(const LayoutKey &key);

// Design lefts of the figure's shapes, and where the load step moves them on
// large screens.
constexpr int kShapeDesignLeft = 4140;
constexpr int kShapeLargeScreenLeft = 5140;

// A group of verbal or analytical questions that share a passage; the
// passage is stored under the group's first question number.
struct PassageGroup {
    SectionKind testKind;
    int first;
    int last;
};

std::optional<PassageGroup> passageGroup(SectionKind testKind, int question);

// The passage box's text for a group: the passage, for some configurations
// under a heading naming the group.
QString passageBoxText(const PassageGroup &group, bool largeScreen, const QString &passage, const QString &blankLine);

// GRE Math shows questions 8, 16 and 24 (quantitative comparisons) in the
// second stem box without option E.
bool isQuantitativeComparison(SectionKind testKind, int question);

} // namespace section
