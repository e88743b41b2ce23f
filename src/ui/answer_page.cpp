#include "ui/answer_page.h"

#include "core/review/answer_page_content.h"
#include "core/review/explanations.h"
#include "core/review/page_help.h"
#include "core/review/record.h"
#include "core/review/scoring.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/attempt_recording.h"
#include "ui/candidate_prompts.h"
#include "ui/chart_picture.h"
#include "ui/coordinator.h"
#include "ui/look.h"
#include "ui/named_widget.h"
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

// The headings over the grid's columns.
struct Heading {
    const char *name;
    const char *caption;
    int left;
    int width;
};
constexpr Heading kHeadings[] = {
    {"headNumber", "#", kNumberColumn.left, kNumberColumn.width},
    {"headYr", "Yr", kAnsColumn.left, kAnsColumn.width},
    {"headRi", "Ri", kRansColumn.left, kRansColumn.width},
    {"headTi", "Ti", kSecColumn.left, kRatioOffset},
    {"headTC", "TC", kSecColumn.left + kRatioOffset, kSecColumn.width - kRatioOffset},
    {"headEx", "Ex", kExpColumn.left, kExpColumn.width},
};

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

} // namespace

QString AnswerPage::gridControlName(const char *column, int q)
{
    for (const Spelling &s : kSpellings)
        if (qstrcmp(s.column, column) == 0 && s.q == q)
            return QLatin1String(s.name);
    return QLatin1String(column) + QString::number(q);
}

namespace {

QLineEdit *makeCell(QWidget *parent, const char *column, int q, const Column &c, const QString &tip,
                    Qt::Alignment align)
{
    auto *cell = ui::named<QLineEdit>(parent, AnswerPage::gridControlName(column, q));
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
    auto *area = ui::named<QPlainTextEdit>(parent, QLatin1String(name));
    area->setReadOnly(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(kTextPoints);
    area->setFont(f);
    look::setBackground(area, look::kWhite);
    twips::place(area, kTextLeft, kFullTop, kTextWidth, kFullHeight);
    return area;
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

AnswerPage::AnswerPage(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(kCaption);
    twips::resizeClient(this, kClientWidth, clientHeight(kRows));
    look::setBackground(this, kWindowGrey);

    buildGrid();

    scoreBox = ui::named<QPlainTextEdit>(this, QStringLiteral("Text1"));
    scoreBox->setReadOnly(true);
    scoreBox->setFocusPolicy(Qt::NoFocus);
    scoreBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scoreBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scoreBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont scoreFont = scoreBox->font();
    scoreFont.setBold(true);
    scoreBox->setFont(scoreFont);
    look::setBackground(scoreBox, look::kWhite);
    twips::place(scoreBox, kPanelLeft, kGridTop, kPanelWidth, 765);

    verbalBreakdownLabel = ui::named<QLabel>(this, QStringLiteral("scoretext"));
    verbalBreakdownLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(verbalBreakdownLabel, kPanelLeft, 1110, kPanelWidth, 720);
    verbalBreakdownLabel->hide();

    helpButton = ui::namedButton(this, "Command2", pagehelp::kOpenHelpCaption);
    twips::place(helpButton, kPanelLeft, 1920, kPanelWidth, 375);

    // Free room of the panel under the help button.
    pacingButton = ui::namedButton(this, "pacingButton", QStringLiteral("Pacing and Path"));
    twips::place(pacingButton, kPanelLeft, 2400, kPanelWidth, 375);
    historyButton = ui::namedButton(this, "historyButton", QStringLiteral("History"));
    twips::place(historyButton, kPanelLeft, 2880, kPanelWidth, 375);

    saveButton = ui::namedButton(this, "Command3", QStringLiteral("Save Test"));
    twips::place(saveButton, 3240, 5520, 1095, 255);
    printScreenButton = ui::namedButton(this, "Command5", QStringLiteral("Print Screen"));
    twips::place(printScreenButton, 3240, 5880, 1095, 255);
    printScreenButton->hide();
    quitButton = ui::namedButton(this, "Command1", QStringLiteral("Quit "));
    twips::place(quitButton, 3240, 6480, 1095, 375);

    printTextButton = ui::namedButton(this, "Command4", QStringLiteral("Print Text Area"));
    look::setBackground(printTextButton, kPaleYellow);
    twips::place(printTextButton, kTextLeft, 0, 1455, 255);
    printTextButton->hide();

    getMoreButton = ui::namedButton(this, "getmore", pagehelp::kGetMoreDesignCaption);
    twips::place(getMoreButton, kTextLeft, 6975, kTextWidth, 375);

    // The figure band lies under the text area: the figures show only above
    // its lowered layout.
    figureSemicircle = new CircleShape(this);
    figureSemicircle->setObjectName(QStringLiteral("figure2"));
    figureSemicircle->setFillColor(kFigureFill);
    twips::place(figureSemicircle, kFigureLeft, kCircleTop, kFigureWidth, kFigureWidth);
    figureSemicircle->hide();
    figureRectangle = new RectangleShape(this);
    figureRectangle->setObjectName(QStringLiteral("figure1"));
    figureRectangle->setFillColor(kFigureFill);
    twips::place(figureRectangle, kFigureLeft, kRectangleTop, kFigureWidth, kRectangleHeight);
    figureRectangle->hide();
    chartPicture = ui::named<QLabel>(this, QStringLiteral("test1q9pic"));
    chartPicture->setPixmap(test1q9Picture());
    twips::place(chartPicture, kPictureLeft, kPictureTop, 151 * twips::kPerPixel, 82 * twips::kPerPixel);
    chartPicture->hide();

    explanationText = makeTextArea(this, "expq");
    explanationText->setPlainText(kFirstText);
    columnHelpText = makeTextArea(this, "Text2");
    columnHelpText->hide();

    connect(quitButton, &QPushButton::clicked, this, &AnswerPage::quit);
    connect(helpButton, &QPushButton::clicked, this, &AnswerPage::showOrHideHelp);
    connect(saveButton, &QPushButton::clicked, this, &AnswerPage::save);
    connect(printTextButton, &QPushButton::clicked, this, &AnswerPage::printTextArea);
    connect(printScreenButton, &QPushButton::clicked, this, &AnswerPage::printScreen);
    connect(getMoreButton, &QPushButton::clicked, this, &AnswerPage::getMore);
    setUpKeys();
    connect(pacingButton, &QPushButton::clicked, this, &AnswerPage::showPacing);
    connect(historyButton, &QPushButton::clicked, this, &AnswerPage::showHistory);
}

void AnswerPage::buildGrid()
{
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const Heading &h = kHeadings[i];
        QLabel *label = ui::named<QLabel>(this, QLatin1String(h.name));
        label->setText(QLatin1String(h.caption));
        label->setFont(bold);
        label->setAlignment(i == 3 || i == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        twips::place(label, h.left + (i == 3 ? 30 : 0), kHeadingTop, h.width, kHeadingHeight);
        headings[i] = label;
    }

    for (int q = 1; q <= kRows; ++q) {
        Row &r = rows[std::size_t(q - 1)];
        r.number = ui::named<QLabel>(this, QStringLiteral("number%1").arg(q));
        r.number->setText(QString::number(q));
        r.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        twips::place(r.number, kNumberColumn.left, kGridTop + (q - 1) * kRowPitch, kNumberColumn.width - 45,
                     kCellHeight);
        r.yourAnswer = makeCell(this, "ans", q, kAnsColumn, QStringLiteral("Your answer"), Qt::AlignHCenter);
        r.rightAnswer = makeCell(this, "rans", q, kRansColumn, QStringLiteral("Right answer"), Qt::AlignHCenter);
        r.time =
            makeCell(this, "sec", q, kSecColumn, QStringLiteral("Time taken to answer this question"), Qt::AlignLeft);
        r.explainButton = ui::namedButton(this, "exp", QString());
        r.explainButton->setObjectName(AnswerPage::gridControlName("exp", q));
        r.explainButton->setToolTip(QStringLiteral("Click for explanation"));
        look::setBackground(r.explainButton, look::kLightGreen);
        twips::place(r.explainButton, kExpColumn.left, kGridTop + (q - 1) * kRowPitch, kExpColumn.width, kCellHeight);
        connect(r.explainButton, &QPushButton::clicked, this, [this, q] { showExplanation(q); });
        r.explainButton->installEventFilter(this);
    }
}

void AnswerPage::load()
{
    Session &s = w_.session;
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;

    getMoreButton->hide();
    if (const auto link = pagehelp::getMore(s.TestKind, s.TestNumber)) {
        getMoreButton->setText(link->caption);
        getMoreButton->show();
    }

    const bool printing = s.ShowPrintButtons == 1;
    printTextButton->setVisible(printing);
    printScreenButton->setVisible(printing);

    toggleHelp(pagehelp::Wording::PageBuild);

    if (s.TestNumber == 1)
        w_.platform.information(QStringLiteral("Press the green buttons to view each question's explanation"),
                                QStringLiteral("Explanations"));

    const review::AnswerPageContent content = review::buildAnswerPage(s);

    if (s.ScreenWidth < kNarrowScreen) {
        for (QPlainTextEdit *area : {explanationText, columnHelpText}) {
            twips::setWidth(area, kNarrowTextWidth);
            QFont f = area->font();
            f.setPointSizeF(kNarrowTextPoints);
            area->setFont(f);
        }
        twips::setWidth(getMoreButton, kNarrowTextWidth);
    }

    const int questions = int(content.rows.size());
    twips::resizeClient(this, s.ScreenWidth < kNarrowScreen ? kTextLeft + kNarrowTextWidth + 120 : kClientWidth,
                        clientHeight(questions));
    for (int q = questions + 1; q <= kRows; ++q) {
        const Row &r = row(q);
        for (QWidget *w : {static_cast<QWidget *>(r.number), static_cast<QWidget *>(r.yourAnswer),
                           static_cast<QWidget *>(r.rightAnswer), static_cast<QWidget *>(r.time),
                           static_cast<QWidget *>(r.explainButton)})
            w->hide();
    }

    for (const review::AnswerRow &cells : content.rows) {
        const Row &r = row(cells.question);
        r.rightAnswer->setText(cells.rightAnswer);
        r.yourAnswer->setText(cells.yourAnswer);
        r.time->setText(cells.time);
        // The whole row in one sentence, wherever a screen reader meets it.
        for (QWidget *cell : {static_cast<QWidget *>(r.yourAnswer), static_cast<QWidget *>(r.rightAnswer),
                              static_cast<QWidget *>(r.time), static_cast<QWidget *>(r.explainButton)})
            cell->setAccessibleName(cells.spoken);
        if (cells.slow)
            colourCell(r.time, look::kBlue);
    }
    for (const review::AnswerRow &cells : content.rows)
        if (cells.wrong)
            colourCell(row(cells.question).yourAnswer, look::kRed);

    if (content.verbalBreakdown) {
        verbalBreakdownLabel->show();
        verbalBreakdownLabel->setText(*content.verbalBreakdown);
    }
    scoreBox->setPlainText(content.result.scoreBox);
    // The grid's keys start from the first row.
    if (!content.rows.empty()) {
        row(1).explainButton->setFocus(Qt::OtherFocusReason);
        markCurrentRow(1);
    }

    recordFinishedSection(w_, content.result);
}

void AnswerPage::toggleHelp(pagehelp::Wording wording)
{
    Session &s = w_.session;
    if (s.HelpShown == 1) {
        s.HelpShown = 0;
        look::setBackground(helpButton, look::kRed);
        helpButton->setText(pagehelp::kOpenHelpCaption);
        columnHelpText->hide();
        return;
    }
    s.HelpShown = 1;
    look::setBackground(helpButton, look::kLightYellow);
    s.BlankLine = separators::kCrLf;
    columnHelpText->setPlainText(pagehelp::helpText(wording, s.BlankLine));
    columnHelpText->show();
    helpButton->setText(pagehelp::kClearHelpCaption);
}

void AnswerPage::showOrHideHelp()
{
    toggleHelp(pagehelp::Wording::HelpButton);
}

void AnswerPage::showExplanation(int q)
{
    Session &s = w_.session;
    explanationText->setPlainText(explanations::text(s, q));
    if (explanations::closesHelp(q)) {
        s.HelpShown = 0;
        look::setBackground(helpButton, look::kLightGrey);
        helpButton->setText(pagehelp::kOpenHelpCaption);
        s.BlankLine = separators::kCrLf;
        columnHelpText->hide();
    }
    showFigureBand(q);
}

void AnswerPage::showFigureBand(int q)
{
    const Session &s = w_.session;
    const explanations::FigureView view = explanations::figureView(q, s.TestKind, s.TestNumber);
    apply(view.picture, chartPicture);
    apply(view.figure1, figureRectangle);
    apply(view.figure2, figureSemicircle);
    const bool lowered = view.layout == explanations::Layout::Figure;
    twips::setTop(explanationText, lowered ? kFigureTop : kFullTop);
    twips::setHeight(explanationText, lowered ? kFigureHeight : kFullHeight);
}

void AnswerPage::getMore()
{
    const Session &s = w_.session;
    if (const auto link = pagehelp::getMore(s.TestKind, s.TestNumber))
        w_.platform.openUrl(QUrl(link->address));
}

void AnswerPage::showPacing()
{
    w_.showPacingWindow();
}

void AnswerPage::showHistory()
{
    w_.showHistoryWindow();
}

// Closing the page from its title bar asks as Quit does, so an unsaved
// result is not lost to a slip of the mouse.
void AnswerPage::closeEvent(QCloseEvent *event)
{
    event->ignore();
    quit();
}

void AnswerPage::quit()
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
    w_.showIntroWindow();
    platform.end();
}

void AnswerPage::save()
{
    if (saveTest(w_.session, w_.platform)) {
        look::setBackground(saveButton, look::kLightYellow);
        saveButton->setText(QStringLiteral("Test Saved"));
    }
}

void AnswerPage::printTextArea()
{
    w_.session.PrintText = columnHelpText->isHidden() ? explanationText->toPlainText() : columnHelpText->toPlainText();
    w_.showPrintWindow();
}

void AnswerPage::printScreen()
{
    printClientArea(this, w_.platform);
}

DesignedControls AnswerPage::designedControls() const
{
    DesignedControls table = {
        {QStringLiteral("Form3"), this},
        {QStringLiteral("Text1"), scoreBox},
        {QStringLiteral("scoretext"), verbalBreakdownLabel},
        {QStringLiteral("Command2"), helpButton},
        {QStringLiteral("Command3"), saveButton},
        {QStringLiteral("Command5"), printScreenButton},
        {QStringLiteral("Command1"), quitButton},
        {QStringLiteral("Command4"), printTextButton},
        {QStringLiteral("getmore"), getMoreButton},
        {QStringLiteral("figure2"), figureSemicircle},
        {QStringLiteral("figure1"), figureRectangle},
        {QStringLiteral("test1q9pic"), chartPicture},
        {QStringLiteral("expq"), explanationText},
        {QStringLiteral("Text2"), columnHelpText},
    };
    for (std::size_t i = 0; i < headings.size(); ++i)
        table.push_back({QLatin1String(kHeadings[i].name), headings[i]});
    for (int q = 1; q <= kRows; ++q) {
        const Row &r = row(q);
        table.push_back({QStringLiteral("number%1").arg(q), r.number});
        table.push_back({AnswerPage::gridControlName("ans", q), r.yourAnswer});
        table.push_back({AnswerPage::gridControlName("rans", q), r.rightAnswer});
        table.push_back({AnswerPage::gridControlName("sec", q), r.time});
        table.push_back({AnswerPage::gridControlName("exp", q), r.explainButton});
    }
    return table;
}
