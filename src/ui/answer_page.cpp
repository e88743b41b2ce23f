#include "ui/answer_page.h"

#include "core/review/answer_page_content.h"
#include "core/review/answer_page_help.h"
#include "core/review/explanations.h"
#include "core/review/record.h"
#include "core/review/scoring.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/announcer.h"
#include "ui/answer_grid_keys.h"
#include "ui/chart_picture.h"
#include "ui/coordinator.h"
#include "ui/form_setup.h"
#include "ui/look.h"
#include "ui/save_review_print.h"
#include "ui/shape.h"
#include "ui/twips.h"
#include "ui_answer_page.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

#include <algorithm>

namespace {

// The page's own height: as tall as its text area, its link button and the
// commands, or as the rows in use with the grid's row pitch, whichever is
// taller. 28 rows leave no empty band below the grid, 41 still fit.
constexpr int kMinClientHeight = 7755;

// How long after the page shows its score is said (see showEvent).
constexpr int kScoreDelayMs = 1200;

int clientHeight(int rows)
{
    return std::max(kMinClientHeight, answergrid::kTop + rows * answergrid::kPitch + 120);
}

// The text area fills the band under its print button, or is lowered under
// the figure band when an explanation shows a figure.
constexpr int kFullTop = 240;
constexpr int kFullHeight = 6615;
constexpr int kFigureTop = 1740;
constexpr int kFigureHeight = 5115;

// On a narrow screen the text area and its link button narrow, in a smaller
// face.
constexpr int kNarrowScreen = 11000;
constexpr int kNarrowTextWidth = 5000;
constexpr double kNarrowTextPoints = 10;

const QString kFirstText = QStringLiteral("Press \"How to use this page\" for column explanations.\r\n");

// A cell coloured for attention keeps its letters readable in white.
void colourCell(QLineEdit *cell, unsigned bgr)
{
    look::setBackground(cell, bgr);
    look::setForeground(cell, look::kWhite);
}

// Filling the page changes a few hundred controls of a window not yet on
// screen, and a screen reader told of every change at once is flooded: it
// drops what shows next, the score among it. Nothing is lost by not telling
// it: a window is read afresh when it shows.
class QuietAccessibility {
public:
    QuietAccessibility() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent *) {})) {}
    ~QuietAccessibility() { QAccessible::installUpdateHandler(previous_); }
    QuietAccessibility(const QuietAccessibility &) = delete;
    QuietAccessibility &operator=(const QuietAccessibility &) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

void apply(explanations::Show show, QWidget *w)
{
    if (show != explanations::Show::Keep)
        w->setVisible(show == explanations::Show::Visible);
}

} // namespace

// The grid's line of headings over its column of 41 rows (built here, as
// answer_grid describes them); the form lays out the score and the commands
// beside it, Pacing and Path and History in the panel's free room under the
// help button; and the text area over the figure band, so the figures show
// only above its lowered layout. Question 2's figure is a 12 x 7 rectangle
// with a semicircle on its top side, 105 twips to the unit, and question 9's
// chart, centred in the band.
AnswerPage::AnswerPage(Coordinator &windows)
    : ui(setUpForm<Ui::AnswerPage>(this)),
      headings(answergrid::addHeadings(this)),
      announcer_(new Announcer(this)),
      scoreTimer_(windows.platform.createTimer([this] { announcer_->say(spokenScore_); })),
      w_(windows)
{
    // The grid's headings and rows, each button opening its question. The
    // page lists them before the score box, where a screen reader reads
    // them; in the Tab order the buttons follow the score box row by row.
    for (QLabel *heading : headings)
        heading->stackUnder(ui->scoreBox);
    QWidget *tabBefore = ui->scoreBox;
    for (int q = 1; q <= kRows; ++q) {
        Row &r = rows[std::size_t(q - 1)] = answergrid::addRow(this, q);
        for (QWidget *cell :
             std::initializer_list<QWidget *>{r.number, r.yourAnswer, r.rightAnswer, r.time, r.explainButton})
            cell->stackUnder(ui->scoreBox);
        QWidget::setTabOrder(tabBefore, r.explainButton);
        tabBefore = r.explainButton;
        connect(r.explainButton, &QPushButton::clicked, this, [this, q] { showExplanation(q); });
    }

    // Question 9's chart is drawn; the first text ends in a carriage return.
    ui->chartPicture->setPixmap(test1q9Picture());
    ui->explanationText->setPlainText(kFirstText);
    // Shown by the record, the explanations and the help when they need them.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->verbalBreakdownLabel, ui->printScreenButton,
                                                       ui->printTextButton, ui->figureSemicircle, ui->figureRectangle,
                                                       ui->chartPicture, ui->columnHelpText})
        w->hide();

    connect(ui->quitButton, &QPushButton::clicked, this, &AnswerPage::quit);
    connect(ui->helpButton, &QPushButton::clicked, this, &AnswerPage::showOrHideHelp);
    connect(ui->saveButton, &QPushButton::clicked, this, &AnswerPage::save);
    connect(ui->printTextButton, &QPushButton::clicked, this, &AnswerPage::printTextArea);
    connect(ui->printScreenButton, &QPushButton::clicked, this, &AnswerPage::printScreen);
    connect(ui->getMoreButton, &QPushButton::clicked, this, &AnswerPage::getMore);
    keys_ = new AnswerGridKeys(*this, *ui, rows);
    connect(ui->pacingButton, &QPushButton::clicked, this, &AnswerPage::showPacing);
    connect(ui->historyButton, &QPushButton::clicked, this, &AnswerPage::showHistory);
}

AnswerPage::~AnswerPage() = default;

int AnswerPage::currentRow() const
{
    return keys_->currentRow();
}

void AnswerPage::load()
{
    Session &s = w_.session;
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;

    ui->getMoreButton->hide();
    if (const auto link = answerpagehelp::getMore(s.TestKind, s.TestNumber)) {
        ui->getMoreButton->setText(link->caption);
        ui->getMoreButton->show();
    }

    const bool printing = s.ShowPrintButtons == 1;
    ui->printTextButton->setVisible(printing);
    ui->printScreenButton->setVisible(printing);

    toggleHelp(answerpagehelp::Wording::PageBuild);

    if (s.TestNumber == 1)
        w_.platform.information(QStringLiteral("Press the green buttons to view each question's explanation"),
                                QStringLiteral("Explanations"));

    const QuietAccessibility quiet;
    showContent(review::buildAnswerPage(s));
}

void AnswerPage::showContent(const review::AnswerPageContent &content)
{
    const Session &s = w_.session;

    if (s.ScreenWidth < kNarrowScreen) {
        for (QPlainTextEdit *area : {ui->explanationText, ui->columnHelpText}) {
            twips::setWidth(area, kNarrowTextWidth);
            QFont f = area->font();
            f.setPointSizeF(kNarrowTextPoints);
            area->setFont(f);
        }
        twips::setWidth(ui->getMoreButton, kNarrowTextWidth);
    }

    const int questions = int(content.rows.size());
    // The form's width, or on a narrow screen the narrowed text area's edge.
    const int width = s.ScreenWidth < kNarrowScreen ? twips::rect(ui->explanationText).x() + kNarrowTextWidth + 120
                                                    : twips::rect(this).width();
    twips::resizeClient(this, width, clientHeight(questions));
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
        ui->verbalBreakdownLabel->show();
        ui->verbalBreakdownLabel->setText(*content.verbalBreakdown);
    }
    ui->scoreBox->setPlainText(content.result.scoreBox);
    spokenScore_ = content.spokenScore;
    // The grid's keys start from the first row.
    if (!content.rows.empty()) {
        row(1).explainButton->setFocus(Qt::OtherFocusReason);
        keys_->markCurrentRow(1);
    }
}

void AnswerPage::toggleHelp(answerpagehelp::Wording wording)
{
    Session &s = w_.session;
    if (s.HelpShown == 1) {
        s.HelpShown = 0;
        look::setBackground(ui->helpButton, look::kRed);
        ui->helpButton->setText(answerpagehelp::kOpenHelpCaption);
        showColumnHelp(false);
        return;
    }
    s.HelpShown = 1;
    look::setBackground(ui->helpButton, look::kLightYellow);
    s.BlankLine = separators::kCrLf;
    ui->columnHelpText->setPlainText(answerpagehelp::helpText(wording, s.BlankLine));
    showColumnHelp(true);
    ui->helpButton->setText(answerpagehelp::kClearHelpCaption);
}

void AnswerPage::showOrHideHelp()
{
    toggleHelp(answerpagehelp::Wording::HelpButton);
}

void AnswerPage::showExplanation(int q)
{
    Session &s = w_.session;
    ui->explanationText->setPlainText(explanations::text(s, q));
    if (explanations::closesHelp(q)) {
        s.HelpShown = 0;
        look::setBackground(ui->helpButton, look::kLightGrey);
        ui->helpButton->setText(answerpagehelp::kOpenHelpCaption);
        s.BlankLine = separators::kCrLf;
        showColumnHelp(false);
    }
    showFigureBand(q);
    // Said last, so nothing the page changed above is read after it.
    announcer_->say(review::spokenExplanation(q, ui->explanationText->toPlainText()));
}

void AnswerPage::showColumnHelp(bool shown)
{
    ui->columnHelpText->setVisible(shown);
    ui->explanationText->setVisible(!shown);
}

void AnswerPage::showFigureBand(int q)
{
    const Session &s = w_.session;
    const explanations::FigureView view = explanations::figureView(q, s.TestKind, s.TestNumber);
    apply(view.picture, ui->chartPicture);
    apply(view.figure1, ui->figureRectangle);
    apply(view.figure2, ui->figureSemicircle);
    const bool lowered = view.layout == explanations::Layout::Figure;
    twips::setTop(ui->explanationText, lowered ? kFigureTop : kFullTop);
    twips::setHeight(ui->explanationText, lowered ? kFigureHeight : kFullHeight);
}

void AnswerPage::getMore()
{
    const Session &s = w_.session;
    if (const auto link = answerpagehelp::getMore(s.TestKind, s.TestNumber))
        if (!w_.platform.openUrl(QUrl(link->address)))
            w_.platform.information(answerpagehelp::pageNotOpened(link->address), answerpagehelp::kPageNotOpenedTitle);
}

void AnswerPage::showPacing()
{
    w_.showPacingWindow();
}

void AnswerPage::showHistory()
{
    w_.showHistoryWindow();
}

// The score is said a moment after the page shows, wherever the focus is.
// Building the page tells a screen reader of a few hundred changes at once;
// a reader that meets such a flood drops what shows meanwhile, and speaks
// the window and its focus only once through it, so the score comes after.
void AnswerPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !spokenScore_.isEmpty()) // a window restored from the task bar says nothing new
        scoreTimer_->wakeIn(kScoreDelayMs);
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
    if (const auto offer = answerpagehelp::quitOffer(s.TestKind, s.TestNumber, s.OfferMoreOnQuit))
        if (platform.askYesNo(offer->question, title))
            platform.openUrl(QUrl(offer->address));
    hide();
    w_.showIntroWindow();
    platform.end();
}

void AnswerPage::save()
{
    if (saveTest(w_.session, w_.platform)) {
        look::setBackground(ui->saveButton, look::kLightYellow);
        ui->saveButton->setText(QStringLiteral("Test Saved"));
    }
}

void AnswerPage::printTextArea()
{
    w_.session.PrintText =
        ui->columnHelpText->isHidden() ? ui->explanationText->toPlainText() : ui->columnHelpText->toPlainText();
    w_.showPrintWindow();
}

void AnswerPage::printScreen()
{
    printClientArea(this, w_.platform);
}
