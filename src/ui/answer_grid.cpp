#include "ui/answer_grid.h"

#include "ui/look.h"
#include "ui/twips.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRect>

#include <iterator>
#include <optional>

namespace answergrid {

namespace {

// A column's place in twips; every cell is as tall.
struct Column {
    int left;
    int width;
};
constexpr Column kNumber{120, 210};
constexpr Column kYourAnswer{390, 270};
constexpr Column kRightAnswer{675, 270};
constexpr Column kTime{960, 900};
constexpr Column kExplain{1875, 300};
constexpr int kCellHeight = 195;

// The line of headings over the columns, in bold; the time column has two,
// its time and its comparison with the pacing guide.
struct Heading {
    const char *name;
    const char *caption;
    Column place;
    Qt::Alignment alignment;
};
constexpr Heading kHeadings[] = {
    {"numberHeading", "#", {120, 255}, Qt::AlignCenter},
    {"yourAnswerHeading", "Yr", {390, 270}, Qt::AlignCenter},
    {"rightAnswerHeading", "Ri", {675, 270}, Qt::AlignCenter},
    {"timeHeading", "Ti", {990, 480}, Qt::AlignLeft | Qt::AlignVCenter},
    {"paceHeading", "TC", {1440, 420}, Qt::AlignLeft | Qt::AlignVCenter},
    {"explanationHeading", "Ex", {1875, 300}, Qt::AlignCenter},
};
static_assert(std::size(kHeadings) == kHeadingCount);
constexpr int kHeadingTop = 15;
constexpr int kHeadingHeight = 225;

// A background as a form gives it: the button, base and window colours of
// every colour group, the rest inherited from the page.
QPalette backPalette(unsigned bgr)
{
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        palette.setColor(role, look::color(bgr));
    return palette;
}

// A new control of the grid, named, placed by its rectangle in twips and
// coloured as a form colours a control.
template <class Cell> Cell *newCell(QWidget *page, const QString &name, const QRect &r, std::optional<unsigned> back)
{
    auto *cell = new Cell(page);
    cell->setObjectName(name);
    twips::place(cell, r.x(), r.y(), r.width(), r.height());
    if (back) {
        cell->setPalette(backPalette(*back));
        cell->setAutoFillBackground(true);
    }
    return cell;
}

// A new cell of row q in its column.
template <class Cell> Cell *newCell(QWidget *page, const char *column, int q, Column c, std::optional<unsigned> back)
{
    return newCell<Cell>(page, cellName(column, q), QRect(c.left, kTop + (q - 1) * kPitch, c.width, kCellHeight), back);
}

// A text cell: white, frameless and read-only, its text clear of the edges;
// it never takes the focus, the row's button is the grid's stop.
QLineEdit *textCell(QWidget *page, const char *column, int q, Column c, const char *tip, Qt::Alignment alignment)
{
    auto *cell = newCell<QLineEdit>(page, column, q, c, look::kWhite);
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setToolTip(QString::fromLatin1(tip));
    cell->setFrame(false);
    cell->setAlignment(alignment);
    cell->setReadOnly(true);
    cell->setTextMargins(2, 0, 2, 0);
    return cell;
}

} // namespace

QString cellName(const char *column, int q)
{
    return QLatin1String(column) + QString::number(q);
}

std::array<QLabel *, kHeadingCount> addHeadings(QWidget *page)
{
    std::array<QLabel *, kHeadingCount> headings{};
    QFont bold;
    bold.setBold(true);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const Heading &h = kHeadings[i];
        QLabel *heading = newCell<QLabel>(
            page, QLatin1String(h.name), QRect(h.place.left, kHeadingTop, h.place.width, kHeadingHeight), std::nullopt);
        heading->setFont(bold);
        heading->setText(QLatin1String(h.caption));
        heading->setAlignment(h.alignment);
        headings[i] = heading;
    }
    return headings;
}

Row addRow(QWidget *page, int q)
{
    auto *number = newCell<QLabel>(page, "rowNumber", q, kNumber, std::nullopt);
    number->setText(QString::number(q));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit *yourAnswer = textCell(page, "yourAnswer", q, kYourAnswer, "Your answer", Qt::AlignCenter);
    QLineEdit *rightAnswer = textCell(page, "rightAnswer", q, kRightAnswer, "Right answer", Qt::AlignCenter);
    QLineEdit *time =
        textCell(page, "time", q, kTime, "Time taken to answer this question", Qt::AlignLeft | Qt::AlignVCenter);
    auto *explainButton = newCell<QPushButton>(page, "explainButton", q, kExplain, look::kLightGreen);
    explainButton->setToolTip(QStringLiteral("Click for explanation"));
    return {number, yourAnswer, rightAnswer, time, explainButton};
}

} // namespace answergrid
