#include "ui/intro_window.h"

#include "core/access/keys.h"
#include "core/intro/intro_texts.h"
#include "core/section/pace_schedules.h"
#include "core/session/session.h"
#include "ui/button_key.h"
#include "ui/candidate_prompts.h"
#include "ui/coordinator.h"
#include "ui/look.h"
#include "ui/section_start.h"
#include "ui/twips.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr unsigned kWindowGrey = 0xE0E0E0;

template <class T> T *make(QWidget *parent, const char *name, const QString &caption = {})
{
    auto *w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

IntroWindow::IntroWindow(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("GMAT/GRE INTRODUCTION"));
    twips::resizeClient(this, 9060, 6000);
    look::setBackground(this, kWindowGrey);

    titleLabel = make<QLabel>(this, "Label1", QStringLiteral("Math Section Test I: V. 1.4"));
    twips::place(titleLabel, 120, 0, 6855, 375);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);

    instructionsButton = make<QPushButton>(this, "helpbutt", QStringLiteral("Instructions"));
    twips::place(instructionsButton, 240, 480, 1815, 375);
    look::setBackground(instructionsButton, look::kLightYellow);
    aboutButton = make<QPushButton>(this, "cadentorbutt", QStringLiteral("About the Test Cadentor"));
    twips::place(aboutButton, 240, 960, 1815, 375);
    look::setBackground(aboutButton, look::kButtonFace);
    howToBuyButton = make<QPushButton>(this, "hintsbutt", QStringLiteral("How to buy"));
    twips::place(howToBuyButton, 240, 1440, 1815, 375);
    look::setBackground(howToBuyButton, look::kButtonFace);

    startButton = make<QPushButton>(this, "Command4", QStringLiteral("Press to Start"));
    twips::place(startButton, 240, 2280, 1815, 735);
    QFont bold = startButton->font();
    bold.setBold(true);
    startButton->setFont(bold);
    look::setBackground(startButton, look::kLightGreen);
    reviewButton = make<QPushButton>(this, "Command1", QStringLiteral("Review Prior Test"));
    twips::place(reviewButton, 240, 3120, 1815, 495);
    look::setBackground(reviewButton, look::kLightRed);

    // Beside the title, above the page text: room the design leaves free.
    historyButton = make<QPushButton>(this, "historyButton", QStringLiteral("History"));
    twips::place(historyButton, 7080, 45, 1815, 375);

    levelNote =
        make<QLabel>(this, "Label3",
                     QStringLiteral("Set your skill level for the Test Cadentor  (see above- About Test Cadentor "
                                    "for more information). This does not adjust the skill level of the test, "
                                    "only the Test Cadentor's speed."));
    levelNote->setWordWrap(true);
    levelNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The designed box is narrow for this much text: a slightly smaller
    // face keeps it clear of the High option below.
    QFont small = levelNote->font();
    small.setPointSizeF(7.5);
    levelNote->setFont(small);
    twips::place(levelNote, 120, 3720, 2655, 1095);

    highLevel = make<QRadioButton>(this, "high", QStringLiteral("High (>84 Percentile)"));
    twips::place(highLevel, 120, 4680, 2655, 315);
    mediumLevel = make<QRadioButton>(this, "medium", QStringLiteral("Medium (50-84 Percentile)"));
    twips::place(mediumLevel, 120, 5040, 2655, 315);
    lowLevel = make<QRadioButton>(this, "low", QStringLiteral("Low Scorer (<50 Percentile)"));
    twips::place(lowLevel, 120, 5400, 2655, 315);
    for (QRadioButton *option : {highLevel, mediumLevel, lowLevel})
        option->installEventFilter(this);

    pageText = new QPlainTextEdit(this);
    pageText->setObjectName(QStringLiteral("Text2"));
    pageText->setReadOnly(true);
    twips::place(pageText, 2760, 480, 6135, 5415);
    look::setBackground(pageText, look::kWhite);

    // The candidate meets the options in this order, Medium first.
    setTabOrder(mediumLevel, highLevel);
    setTabOrder(highLevel, lowLevel);
    setTabOrder(lowLevel, startButton);
    setTabOrder(startButton, instructionsButton);
    setTabOrder(instructionsButton, howToBuyButton);
    setTabOrder(howToBuyButton, aboutButton);
    setTabOrder(aboutButton, pageText);
    setTabOrder(pageText, reviewButton);
    setTabOrder(reviewButton, historyButton);

    // Start and Review are in the Tab order and have keys of their own.
    new ButtonKey(keys::start(), startButton, this);
    startButton->setToolTip(keys::withKeys(QStringLiteral("Start the timed section"), keys::start()));
    new ButtonKey(keys::review(), reviewButton, this);
    reviewButton->setToolTip(keys::withKeys(QStringLiteral("Review a test you saved"), keys::review()));
    for (QRadioButton *option : {highLevel, mediumLevel, lowLevel})
        option->setAccessibleDescription(QStringLiteral("Skill level for the pace guide; the arrow keys change it"));
    instructionsButton->setAccessibleDescription(QStringLiteral("Shows how the test works"));
    aboutButton->setAccessibleDescription(QStringLiteral("Shows how the pace guide works"));
    howToBuyButton->setAccessibleDescription(QStringLiteral("Shows how to buy more tests"));
    pageText->setAccessibleName(QStringLiteral("Information"));
    pageText->setAccessibleDescription(QStringLiteral("The page chosen with the buttons on the left"));

    connect(lowLevel, &QRadioButton::clicked, this, &IntroWindow::chooseLow);
    connect(mediumLevel, &QRadioButton::clicked, this, &IntroWindow::chooseMedium);
    connect(highLevel, &QRadioButton::clicked, this, &IntroWindow::chooseHigh);
    connect(startButton, &QPushButton::clicked, this, &IntroWindow::start);
    connect(reviewButton, &QPushButton::clicked, this, &IntroWindow::reviewSavedTest);
    connect(instructionsButton, &QPushButton::clicked, this, &IntroWindow::showInstructions);
    connect(aboutButton, &QPushButton::clicked, this, &IntroWindow::showAbout);
    connect(howToBuyButton, &QPushButton::clicked, this, &IntroWindow::showHowToBuy);
    connect(historyButton, &QPushButton::clicked, this, &IntroWindow::showHistory);
}

void IntroWindow::load()
{
    Session &s = w_.session;
    prepareSection(w_);
    if (s.GmatQuantFirstTest == 0)
        howToBuyButton->hide();
    pageText->setPlainText(introtexts::joinParagraphs(introtexts::startupInstructions(s.TestKind), s.BlankLine));
    hide();
    w_.openSplash();
    titleLabel->setText(introtexts::titleLabel(s.TestKind, s.TestNumber));
    if (s.TestKind == SectionKind::GreVerbal || s.TestKind == SectionKind::GreAnalytical)
        pageText->setPlainText(introtexts::joinParagraphs(introtexts::shortInstructions(), s.BlankLine));
}

void IntroWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Medium is first in the focus order and takes the focus when the window
    // shows; an option that takes the focus is the chosen one, so Medium is
    // in force until the candidate picks another level.
    if (!highLevel->isChecked() && !mediumLevel->isChecked() && !lowLevel->isChecked()) {
        mediumLevel->setFocus(Qt::OtherFocusReason);
        selectByFocus(mediumLevel);
    }
}

bool IntroWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            selectByFocus(qobject_cast<QRadioButton *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void IntroWindow::selectByFocus(QRadioButton *option)
{
    if (!option || option->isChecked())
        return;
    option->setChecked(true);
    emit option->clicked(true);
}

void IntroWindow::chooseLow()
{
    choose(SkillLevel::Low);
}

void IntroWindow::chooseMedium()
{
    choose(SkillLevel::Medium);
}

void IntroWindow::chooseHigh()
{
    choose(SkillLevel::High);
}

void IntroWindow::choose(SkillLevel level)
{
    chooseSectionLevel(w_, level);
}

void IntroWindow::start()
{
    hide();
    beginSection(w_);
}

void IntroWindow::reviewSavedTest()
{
    if (!reviewPriorTest(w_.session, w_.platform))
        return;
    // A saved test keeps neither its level nor its ending.
    w_.facts = {};
    w_.unrecorded = false;
    hide();
    w_.showAnswerPage();
}

void IntroWindow::showHistory()
{
    w_.showHistoryWindow();
}

void IntroWindow::showPage(QPushButton *pageButton, const QStringList &page)
{
    pageText->setPlainText(introtexts::joinParagraphs(page, w_.session.BlankLine));
    for (QPushButton *b : {instructionsButton, aboutButton, howToBuyButton})
        look::setBackground(b, b == pageButton ? look::kLightYellow : look::kButtonFace);
}

void IntroWindow::showInstructions()
{
    showPage(instructionsButton, introtexts::instructionsPage(w_.session.TestKind));
}

void IntroWindow::showAbout()
{
    showPage(aboutButton, introtexts::cadentorPage(w_.session.TestKind));
}

void IntroWindow::showHowToBuy()
{
    showPage(howToBuyButton, introtexts::howToBuyPage());
}

DesignedControls IntroWindow::designedControls() const
{
    return {
        {QStringLiteral("Form1"), this},
        {QStringLiteral("Label1"), titleLabel},
        {QStringLiteral("helpbutt"), instructionsButton},
        {QStringLiteral("cadentorbutt"), aboutButton},
        {QStringLiteral("hintsbutt"), howToBuyButton},
        {QStringLiteral("Command4"), startButton},
        {QStringLiteral("Command1"), reviewButton},
        {QStringLiteral("Label3"), levelNote},
        {QStringLiteral("high"), highLevel},
        {QStringLiteral("medium"), mediumLevel},
        {QStringLiteral("low"), lowLevel},
        {QStringLiteral("Text2"), pageText},
    };
}
