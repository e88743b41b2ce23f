#include "ui/intro_window.h"

#include "core/access/keys.h"
#include "core/history/history_store.h"
#include "core/history/tests_taken.h"
#include "core/intro/intro_setup.h"
#include "core/intro/intro_texts.h"
#include "core/section/pace_schedules.h"
#include "core/session/practice_tests.h"
#include "core/session/session.h"
#include "ui/button_key.h"
#include "ui/candidate_prompts.h"
#include "ui/coordinator.h"
#include "ui/form_setup.h"
#include "ui/look.h"
#include "ui/page_button.h"
#include "ui/practice_test_choice.h"
#include "ui/section_start.h"
#include "ui_intro_window.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// The form puts the History button beside the title, in room the design
// leaves free; gives the level note a slightly smaller face (7.5 points), as
// its box is narrow for that much text, to keep it clear of the High option;
// and keeps the Tab order in screen order, History first, the options as
// one stop at the chosen one.
IntroWindow::IntroWindow(Coordinator &windows)
    : ui(setUpForm<Ui::Form1>(this)),
      titleLabel(ui->Label1),
      instructionsButton(ui->helpbutt),
      aboutButton(ui->cadentorbutt),
      howToBuyButton(ui->hintsbutt),
      startButton(ui->Command4),
      reviewButton(ui->Command1),
      historyButton(ui->historyButton),
      levelNote(ui->Label3),
      highLevel(ui->high),
      mediumLevel(ui->medium),
      lowLevel(ui->low),
      pageText(ui->Text2),
      testChoice(new PracticeTestChoice(this)),
      w_(windows)
{
    // The choice of practice test takes a strip below the designed window,
    // so no designed control moves or is covered; it comes last in the Tab
    // order.
    constexpr int kStrip = 28;
    testChoice->setGeometry(8, height() + 2, width() - 16, kStrip - 6);
    resize(width(), height() + kStrip);
    markPageButton(instructionsButton);
    for (const LevelOption &o : levelOptions())
        o.option->installEventFilter(this);

    // Start and Review are in the Tab order and have keys of their own.
    new ButtonKey(keys::start(), startButton, this);
    startButton->setToolTip(keys::withKeys(QStringLiteral("Start the timed section"), keys::start()));
    new ButtonKey(keys::review(), reviewButton, this);
    reviewButton->setToolTip(keys::withKeys(QStringLiteral("Review a test you saved"), keys::review()));
    for (const LevelOption &o : levelOptions())
        o.option->setAccessibleDescription(QStringLiteral("Skill level for the pace guide; the arrow keys change it"));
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
    connect(testChoice, &PracticeTestChoice::testChosen, this, &IntroWindow::choosePracticeTest);
}

IntroWindow::~IntroWindow() = default;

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
    // Only GRE Math has banks of its own for each practice test.
    testChoice->setVisible(s.TestKind == SectionKind::GreMath && practicetests::isPracticeTest(s.TestNumber));
    testChoice->setChosen(s.TestNumber);
}

// Runs the start-up configuration again for the chosen test, keeping the
// level in force: everything after it follows the new test number.
void IntroWindow::choosePracticeTest(int testNumber)
{
    Session &s = w_.session;
    if (testNumber == s.TestNumber)
        return;
    const introtexts::IntroSetup setup = introtexts::choosePracticeTest(s, testNumber, w_.facts.level);
    titleLabel->setText(setup.title);
    pageText->setPlainText(setup.pageText);
    markPageButton(instructionsButton);
    howToBuyButton->setVisible(setup.howToBuyShown);
}

void IntroWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (testChoice->isVisible()) {
        HistoryStore store(w_.historyPath());
        const HistoryResult<std::vector<TestTaken>> taken = testsTaken(store, w_.session.TestKind);
        testChoice->showTaken(taken ? *taken.value : std::vector<TestTaken>{});
    }
    // Medium takes the focus when the window shows; an option that takes the
    // focus is the chosen one, so Medium is in force until the candidate
    // picks another level.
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

// An option that takes the focus is chosen as a click on it would choose it.
void IntroWindow::selectByFocus(QRadioButton *option)
{
    if (!option || option->isChecked())
        return;
    option->setChecked(true);
    for (const LevelOption &o : levelOptions())
        if (o.option == option)
            choose(o.level);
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

void IntroWindow::showPage(PageButton *pageButton, const QStringList &page)
{
    pageText->setPlainText(introtexts::joinParagraphs(page, w_.session.BlankLine));
    markPageButton(pageButton);
}

void IntroWindow::markPageButton(PageButton *pageButton)
{
    for (PageButton *b : {instructionsButton, aboutButton, howToBuyButton}) {
        look::setBackground(b, b == pageButton ? look::kLightYellow : look::kButtonFace);
        b->setOpen(b == pageButton);
    }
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

std::array<IntroWindow::LevelOption, 3> IntroWindow::levelOptions() const
{
    return {{{highLevel, SkillLevel::High}, {mediumLevel, SkillLevel::Medium}, {lowLevel, SkillLevel::Low}}};
}
