#pragma once

#include <QString>

#include <array>
#include <cstddef>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The answer page's grid: a line of headings over a row of five cells for
// each question, the rows alike but for their top, so the grid is built
// here from one description of a row rather than drawn row by row in the
// page's form. Each control looks as the design drew it.
namespace answergrid {

// Row q's cells stand at kTop + (q - 1) * kPitch twips, each a little lower
// than the pitch so the window's grey between them draws the grid lines.
inline constexpr int kTop = 255;
inline constexpr int kPitch = 210;

// One row's cells; row q shows question q.
struct Row {
    QLabel *number;
    QLineEdit *yourAnswer;
    QLineEdit *rightAnswer;
    QLineEdit *time;
    QPushButton *explainButton;
};

// The object name of the cell in a column ("rowNumber", "yourAnswer",
// "rightAnswer", "time", "explainButton") and row q: "explainButton5".
QString cellName(const char *column, int q);

// Builds the headings on the page, left to right (#, Yr, Ri, Ti, TC, Ex),
// with the design's places and bold captions.
inline constexpr std::size_t kHeadingCount = 6;
std::array<QLabel *, kHeadingCount> addHeadings(QWidget *page);

// Builds row q's cells on the page, left to right, with the design's
// places, captions, colours, tips and read-only text boxes that never take
// the focus.
Row addRow(QWidget *page, int q);

} // namespace answergrid
