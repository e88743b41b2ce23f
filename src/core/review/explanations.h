#pragma once

#include "core/session/section_kind.h"

#include <QString>

struct Session;

// The explanation viewer: what pressing the explanation button of question
// q writes into the explanation area, and what it does to the column help
// and the figure band. The 41 buttons are one family; their differences by
// section kind are data (explanations.cpp).
namespace explanations {

// The item as the candidate saw it (with the shared passage where there is
// one), the candidate's answer in the header, the labelled choices and the
// explanation; lines joined by CR LF.
QString text(const Session &s, int q);

// "Question # 7, your answer = C": the header H(q).
QString header(const Session &s, int q);

// Whether the button closes the column help (all but 19 and 20).
bool closesHelp(int q);

enum class Layout { Full, Figure }; // explanation area from 240, or lowered to 1740
enum class Show { Keep, Visible, Hidden };

struct FigureView {
    Layout layout = Layout::Full;
    Show figure1 = Show::Hidden; // question 2's figure, two shapes
    Show figure2 = Show::Hidden;
    Show picture = Show::Keep; // question 9's chart
    friend bool operator==(const FigureView &, const FigureView &) = default;
};

// The figure band after pressing the button of question q.
FigureView figureView(int q, SectionKind testKind, int testNumber);

} // namespace explanations
