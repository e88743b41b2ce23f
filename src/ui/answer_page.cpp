#include "ui/answer_page.h"

#include "core/review/explanations.h"
#include "core/review/grid_cells.h"
#include "core/review/page_help.h"
#include "core/review/record.h"
#include "core/review/scoring.h"
#include "ui/chart_picture.h"
#include "ui/saved_test_prompts.h"
#include "ui/intro_window.h"
#include "ui/print_window.h"
#include "ui/windows.h"
#include "ui/look.h"
#include "platform/platform.h"
#include "core/session/session.h"
#include "ui/shape.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

// --- page design, in twips ---
constexpr int kClientWidth = 9975;
constexpr int kMinClientHeight = 7755; // the text area, its link button and the commands

// The grid: one column of 41 rows under a line of headings. Cells are a
// little lower than the row pitch, so the window's grey draws the grid lines.
constexpr int kHeadingTop = 15;
constexpr int kHeadingHeight = 225;
constexpr int kGridTop = 255;
constexpr int kRowPitch = 210;
constexpr int kCellHeight = 195;
struct Column {
    int left;
    int width;
};
constexpr Column kNumberColumn{120, 255};
constexpr Column kAnsColumn{390, 270};
constexpr Column kRansColumn{675, 270};
constexpr Column kSecColumn{960, 900};
constexpr Column kExpColumn{1875, 300};
constexpr int kRatioOffset = 480; // where "TC" stands over the time cell

// Beside the grid: the score and the commands.
constexpr int kPanelLeft = 2340;
constexpr int kPanelWidth = 1995;

// The text area and the figure band above its lowered layout.
constexpr int kTextLeft = 4440;
constexpr int kTextWidth = 5415;
constexpr int kNarrowTextWidth = 5000;
constexpr int kNarrowScreen = 11000;
constexpr int kFullTop = 240;
constexpr int kFullHeight = 6615;
constexpr int kFigureTop = 1740;
constexpr int kFigureHeight = 5115;

// Question 2's figure: a 12 x 7 rectangle with a semicircle on its top side,
// 105 twips to the unit, centred in the band. The circle's box is as wide as
// the rectangle; the rectangle covers its lower half.
constexpr int kUnit = 105;
constexpr int kFigureWidth = 12 * kUnit;
constexpr int kFigureLeft = 6525;
constexpr int kCircleTop = 300;
constexpr int kRectangleTop = kCircleTop + kFigureWidth / 2;
constexpr int kRectangleHeight = 7 * kUnit;
constexpr unsigned kFigureFill = 0xFFE0C0; // pale blue

// Question 9's chart, 151 x 82 pixels, centred in the band.
constexpr int kPictureLeft = kTextLeft + (kTextWidth - 151 * twips::kPerPixel) / 2;
constexpr int kPictureTop = kFullTop + (kFigureTop - kFullTop - 82 * twips::kPerPixel) / 2;

constexpr unsigned kWindowGrey = 0xE0E0E0;
constexpr unsigned kPaleYellow = 0xC0FFFF;
constexpr double kTextPoints = 10.5;
constexpr double kNarrowTextPoints = 10;

const QString kCaption = QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations.");
const QString kFirstText = QStringLiteral("Press \"How to use this page\" for column explanations.\r\n");

// Controls of a row whose names are spelled apart from their column.
struct Spelling {
    const char *column;
    int q;
    const char *name;
};
constexpr Spelling kSpellings[] = {
    {"ans", 17, "ANS17"}, {"ans", 18, "ANS18"}, {"ans", 19, "ANS19"}, {"rans", 22, "raNS22"}, {"rans", 23, "RANS23"},
};

QString controlName(const char *column, int q)
{
    for (const Spelling &s : kSpellings)
        if (qstrcmp(s.column, column) == 0 && s.q == q)
            return QLatin1String(s.name);
    return QLatin1String(column) + QString::number(q);
}

template <class T>
T *make(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

QLineEdit *makeCell(QWidget *parent, const char *column, int q, const Column &c, const QString &tip,
                    Qt::Alignment align)
{
    auto *cell = make<QLineEdit>(parent, controlName(column, q));
    cell->setReadOnly(true);
    cell->setFrame(false);
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setTextMargins(2, 0, 2, 0);
    cell->setAlignment(align | Qt::AlignVCenter);
    cell->setToolTip(tip);
    look::setBackground(cell, look::kWhite);
    twips::place(cell, c.left, kGridTop + (q - 1) * kRowPitch, c.width, kCellHeight);
    return cell;
}

// A cell coloured for attention keeps its letters readable in white.
void colourCell(QLineEdit *cell, unsigned bgr)
{
    look::setBackground(cell, bgr);
    look::setForeground(cell, look::kWhite);
}

QPlainTextEdit *makeTextArea(QWidget *parent, const char *name)
{
    auto *area = make<QPlainTextEdit>(parent, QLatin1String(name));
    area->setReadOnly(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(kTextPoints);
    area->setFont(f);
    look::setBackground(area, look::kWhite);
    twips::place(area, kTextLeft, kFullTop, kTextWidth, kFullHeight);
    return area;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = make<QPushButton>(parent, QLatin1String(name));
    b->setText(caption);
    return b;
}

void apply(explanations::Show show, QWidget *w)
{
    if (show != explanations::Show::Keep)
        w->setVisible(show == explanations::Show::Visible);
}

// The page is as tall as its text area or as the rows in use, whichever is
// taller: 28 rows leave no empty band below the grid, 41 still fit.
int clientHeight(int rows)
{
    return std::max(kMinClientHeight, kGridTop + rows * kRowPitch + 120);
}

} // namespace

Form3::Form3(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(kCaption);
    twips::resizeClient(this, kClientWidth, clientHeight(kRows));
    look::setBackground(this, kWindowGrey);

    buildGrid();

    Text1 = make<QPlainTextEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont scoreFont = Text1->font();
    scoreFont.setBold(true);
    Text1->setFont(scoreFont);
    look::setBackground(Text1, look::kWhite);
    twips::place(Text1, kPanelLeft, kGridTop, kPanelWidth, 765);

    scoretext = make<QLabel>(this, QStringLiteral("scoretext"));
    scoretext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(scoretext, kPanelLeft, 1110, kPanelWidth, 720);
    scoretext->hide();

    Command2 = makeButton(this, "Command2", pagehelp::kOpenHelpCaption);
    twips::place(Command2, kPanelLeft, 1920, kPanelWidth, 375);

    Command3 = makeButton(this, "Command3", QStringLiteral("Save Test"));
    twips::place(Command3, 3240, 5520, 1095, 255);
    Command5 = makeButton(this, "Command5", QStringLiteral("Print Screen"));
    twips::place(Command5, 3240, 5880, 1095, 255);
    Command5->hide();
    Command1 = makeButton(this, "Command1", QStringLiteral("Quit "));
    twips::place(Command1, 3240, 6480, 1095, 375);

    Command4 = makeButton(this, "Command4", QStringLiteral("Print Text Area"));
    look::setBackground(Command4, kPaleYellow);
    twips::place(Command4, kTextLeft, 0, 1455, 255);
    Command4->hide();

    getmore = makeButton(this, "getmore", pagehelp::kGetMoreDesignCaption);
    twips::place(getmore, kTextLeft, 6975, kTextWidth, 375);

    // The figure band lies under the text area: the figures show only above
    // its lowered layout.
    figure2 = new Shape(Shape::Kind::Circle, this);
    figure2->setObjectName(QStringLiteral("figure2"));
    figure2->setFillColor(kFigureFill);
    twips::place(figure2, kFigureLeft, kCircleTop, kFigureWidth, kFigureWidth);
    figure2->hide();
    figure1 = new Shape(Shape::Kind::Rectangle, this);
    figure1->setObjectName(QStringLiteral("figure1"));
    figure1->setFillColor(kFigureFill);
    twips::place(figure1, kFigureLeft, kRectangleTop, kFigureWidth, kRectangleHeight);
    figure1->hide();
    test1q9pic = make<QLabel>(this, QStringLiteral("test1q9pic"));
    test1q9pic->setPixmap(test1q9Picture());
    twips::place(test1q9pic, kPictureLeft, kPictureTop, 151 * twips::kPerPixel, 82 * twips::kPerPixel);
    test1q9pic->hide();

    expq = makeTextArea(this, "expq");
    expq->setPlainText(kFirstText);
    Text2 = makeTextArea(this, "Text2");
    Text2->hide();

    connect(Command1, &QPushButton::clicked, this, &Form3::on_Command1_clicked);
    connect(Command2, &QPushButton::clicked, this, &Form3::on_Command2_clicked);
    connect(Command3, &QPushButton::clicked, this, &Form3::on_Command3_clicked);
    connect(Command4, &QPushButton::clicked, this, &Form3::on_Command4_clicked);
    connect(Command5, &QPushButton::clicked, this, &Form3::on_Command5_clicked);
    connect(getmore, &QPushButton::clicked, this, &Form3::on_getmore_clicked);
}

void Form3::buildGrid()
{
    struct Heading {
        const char *name;
        const char *caption;
        int left;
        int width;
    };
    const Heading kHeadings[] = {
        {"headNumber", "#", kNumberColumn.left, kNumberColumn.width},
        {"headYr", "Yr", kAnsColumn.left, kAnsColumn.width},
        {"headRi", "Ri", kRansColumn.left, kRansColumn.width},
        {"headTi", "Ti", kSecColumn.left, kRatioOffset},
        {"headTC", "TC", kSecColumn.left + kRatioOffset, kSecColumn.width - kRatioOffset},
        {"headEx", "Ex", kExpColumn.left, kExpColumn.width},
    };
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const Heading &h = kHeadings[i];
        QLabel *label = make<QLabel>(this, QLatin1String(h.name));
        label->setText(QLatin1String(h.caption));
        label->setFont(bold);
        label->setAlignment(i == 3 || i == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        twips::place(label, h.left + (i == 3 ? 30 : 0), kHeadingTop, h.width, kHeadingHeight);
        headings[i] = label;
    }

    for (int q = 1; q <= kRows; ++q) {
        Row &r = rows[std::size_t(q - 1)];
        r.number = make<QLabel>(this, QStringLiteral("number%1").arg(q));
        r.number->setText(QString::number(q));
        r.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        twips::place(r.number, kNumberColumn.left, kGridTop + (q - 1) * kRowPitch, kNumberColumn.width - 45,
                     kCellHeight);
        r.ans = makeCell(this, "ans", q, kAnsColumn, QStringLiteral("Your answer"), Qt::AlignHCenter);
        r.rans = makeCell(this, "rans", q, kRansColumn, QStringLiteral("Right answer"), Qt::AlignHCenter);
        r.sec = makeCell(this, "sec", q, kSecColumn, QStringLiteral("Time taken to answer this question"),
                         Qt::AlignLeft);
        r.exp = makeButton(this, "exp", QString());
        r.exp->setObjectName(controlName("exp", q));
        r.exp->setToolTip(QStringLiteral("Click for explanation"));
        look::setBackground(r.exp, look::kLightGreen);
        twips::place(r.exp, kExpColumn.left, kGridTop + (q - 1) * kRowPitch, kExpColumn.width, kCellHeight);
        connect(r.exp, &QPushButton::clicked, this, [this, q] { expClicked(q); });
    }
}

void Form3::Form_Load()
{
    Session &s = w_.session;
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;

    getmore->hide();
    if (const auto link = pagehelp::getMore(s.TestKind, s.TestNumber)) {
        getmore->setText(link->caption);
        getmore->show();
    }

    const bool printing = s.ShowPrintButtons == 1;
    Command4->setVisible(printing);
    Command5->setVisible(printing);

    toggleHelp(pagehelp::Wording::PageBuild);

    if (s.TestNumber == 1)
        w_.platform.information(QStringLiteral("Press the green buttons to view each question's explanation"),
                                QStringLiteral("Explanations"));

    gridcells::fillLetters(s);

    if (s.ScreenWidth < kNarrowScreen) {
        for (QPlainTextEdit *area : {expq, Text2}) {
            twips::setWidth(area, kNarrowTextWidth);
            QFont f = area->font();
            f.setPointSizeF(kNarrowTextPoints);
            area->setFont(f);
        }
        twips::setWidth(getmore, kNarrowTextWidth);
    }

    const int questions = review::questionCount(s);
    twips::resizeClient(this, s.ScreenWidth < kNarrowScreen ? kTextLeft + kNarrowTextWidth + 120 : kClientWidth,
                        clientHeight(questions));
    for (int q = questions + 1; q <= kRows; ++q) {
        const Row &r = row(q);
        for (QWidget *w : {static_cast<QWidget *>(r.number), static_cast<QWidget *>(r.ans),
                           static_cast<QWidget *>(r.rans), static_cast<QWidget *>(r.sec),
                           static_cast<QWidget *>(r.exp)})
            w->hide();
    }

    for (int q = 1; q <= questions; ++q) {
        const Row &r = row(q);
        const auto i = std::size_t(q);
        r.rans->setText(s.RightLetter[i]);
        r.ans->setText(s.AnswerLetter[i]);
        r.sec->setText(gridcells::timeText(s.SpentMinutes[i], s.SpentSeconds[i], s.TimeRatio[i]));
        if (gridcells::isSlow(s.TimeRatio[i]))
            colourCell(r.sec, look::kBlue);
    }

    // One pass counts the right answers and marks the wrong ones.
    scoring::RightCounts right;
    for (int q = 1; q <= questions; ++q) {
        if (scoring::isRight(s, q))
            right.add(q);
        if (gridcells::isWrong(s, q))
            colourCell(row(q).ans, look::kRed);
    }
    s.ReasoningCorrect = right.reasoning;
    s.ReadingCompCorrect = right.readingComp;
    s.GrammarCorrect = right.grammar;

    if (s.TestKind == 1) {
        scoretext->show();
        scoretext->setText(scoring::verbalBreakdown(right));
    }

    const scoring::Result result = scoring::scoreFrom(s, right);
    s.SectionScore = result.score;
    const auto &column = scoring::percentileColumn(s.TestKind);
    for (std::size_t score = 1; score < column.size(); ++score)
        s.PercentileTable[score] = column[score];
    Text1->setPlainText(result.scoreBox);
}

void Form3::toggleHelp(pagehelp::Wording wording)
{
    Session &s = w_.session;
    if (s.HelpShown == 1) {
        s.HelpShown = 0;
        look::setBackground(Command2, look::kRed);
        Command2->setText(pagehelp::kOpenHelpCaption);
        Text2->hide();
        return;
    }
    s.HelpShown = 1;
    look::setBackground(Command2, look::kLightYellow);
    s.BlankLine = separators::kCrLf;
    Text2->setPlainText(pagehelp::helpText(wording, s.BlankLine));
    Text2->show();
    Command2->setText(pagehelp::kClearHelpCaption);
}

void Form3::on_Command2_clicked()
{
    toggleHelp(pagehelp::Wording::HelpButton);
}

void Form3::expClicked(int q)
{
    Session &s = w_.session;
    expq->setPlainText(explanations::text(s, q));
    if (explanations::closesHelp(q)) {
        s.HelpShown = 0;
        look::setBackground(Command2, look::kLightGrey);
        Command2->setText(pagehelp::kOpenHelpCaption);
        s.BlankLine = separators::kCrLf;
        Text2->hide();
    }
    showFigureBand(q);
}

void Form3::showFigureBand(int q)
{
    const Session &s = w_.session;
    const explanations::FigureView view = explanations::figureView(q, s.TestKind, s.TestNumber);
    apply(view.picture, test1q9pic);
    apply(view.figure1, figure1);
    apply(view.figure2, figure2);
    const bool lowered = view.layout == explanations::Layout::Figure;
    twips::setTop(expq, lowered ? kFigureTop : kFullTop);
    twips::setHeight(expq, lowered ? kFigureHeight : kFullHeight);
}

void Form3::on_getmore_clicked()
{
    const Session &s = w_.session;
    if (const auto link = pagehelp::getMore(s.TestKind, s.TestNumber))
        w_.platform.openUrl(QUrl(link->address));
}

// Closing the page from its title bar asks as Quit does, so an unsaved
// result is not lost to a slip of the mouse.
void Form3::closeEvent(QCloseEvent *event)
{
    event->ignore();
    on_Command1_clicked();
}

void Form3::on_Command1_clicked()
{
    Session &s = w_.session;
    Platform &platform = w_.platform;
    const QString title = QStringLiteral("Quit?");
    if (!platform.askYesNo(QStringLiteral("Are you sure you want to quit?"), title))
        return;
    if (const auto offer = pagehelp::quitOffer(s.TestKind, s.TestNumber, s.OfferMoreOnQuit))
        if (platform.askYesNo(offer->question, title))
            platform.openUrl(QUrl(offer->address));
    hide();
    w_.form1().show();
    platform.end();
}

void Form3::on_Command3_clicked()
{
    if (saveTest(w_.session, w_.platform)) {
        look::setBackground(Command3, look::kLightYellow);
        Command3->setText(QStringLiteral("Test Saved"));
    }
}

void Form3::on_Command4_clicked()
{
    w_.session.PrintText = Text2->isHidden() ? expq->toPlainText() : Text2->toPlainText();
    w_.form4().show();
}

void Form3::on_Command5_clicked()
{
    printClientArea(this, w_.platform);
}
