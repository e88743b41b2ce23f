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
#include "ui/coordinator.h"
#include "ui/form_setup.h"
#include "ui/look.h"
#include "ui/page_button.h"
#include "ui/practice_test_choice.h"
#include "ui/save_review_print.h"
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
    : ui(setUpForm<Ui::IntroWindow>(this)), testChoice(new PracticeTestChoice(this)), w_(windows)
{
    // The choice of practice test takes a strip below the designed window,
    // so no designed control moves or is covered; it comes last in the Tab
    // order.
    constexpr int kStrip = 28;
    testChoice->setGeometry(8, height() + 2, width() - 16, kStrip - 6);
    resize(width(), height() + kStrip);
    markPageButton(ui->instructionsButton);
    for (const LevelOption &o : levelOptions())
        o.option->installEventFilter(this);

    // Start and Review are in the Tab order and have keys of their own.
    new ButtonKey(keys::start(), ui->startButton, this);
    ui->startButton->setToolTip(keys::withKeys(QStringLiteral("Start the timed section"), keys::start()));
    new ButtonKey(keys::review(), ui->reviewButton, this);
    ui->reviewButton->setToolTip(keys::withKeys(QStringLiteral("Review a test you saved"), keys::review()));
    for (const LevelOption &o : levelOptions())
        o.option->setAccessibleDescription(QStringLiteral("Skill level for the pace guide; the arrow keys change it"));
    ui->instructionsButton->setAccessibleDescription(QStringLiteral("Shows how the test works"));
    ui->aboutButton->setAccessibleDescription(QStringLiteral("Shows how the pace guide works"));
    ui->howToBuyButton->setAccessibleDescription(QStringLiteral("Shows how to buy more tests"));
    ui->pageText->setAccessibleName(QStringLiteral("Information"));
    ui->pageText->setAccessibleDescription(QStringLiteral("The page chosen with the buttons on the left"));

    connect(ui->lowLevel, &QRadioButton::clicked, this, &IntroWindow::chooseLow);
    connect(ui->mediumLevel, &QRadioButton::clicked, this, &IntroWindow::chooseMedium);
    connect(ui->highLevel, &QRadioButton::clicked, this, &IntroWindow::chooseHigh);
    connect(ui->startButton, &QPushButton::clicked, this, &IntroWindow::start);
    connect(ui->reviewButton, &QPushButton::clicked, this, &IntroWindow::reviewSavedTest);
    connect(ui->instructionsButton, &QPushButton::clicked, this, &IntroWindow::showInstructions);
    connect(ui->aboutButton, &QPushButton::clicked, this, &IntroWindow::showAbout);
    connect(ui->howToBuyButton, &QPushButton::clicked, this, &IntroWindow::showHowToBuy);
    connect(ui->historyButton, &QPushButton::clicked, this, &IntroWindow::showHistory);
    connect(testChoice, &PracticeTestChoice::testChosen, this, &IntroWindow::choosePracticeTest);
}

IntroWindow::~IntroWindow() = default;

void IntroWindow::load()
{
    Session &s = w_.session;
    prepareSection(w_);
    if (s.GmatQuantFirstTest == 0)
        ui->howToBuyButton->hide();
    ui->pageText->setPlainText(introtexts::joinParagraphs(introtexts::startupInstructions(s.TestKind), s.BlankLine));
    hide();
    w_.openSplash();
    ui->titleLabel->setText(introtexts::titleLabel(s.TestKind, s.TestNumber));
    if (s.TestKind == SectionKind::GreVerbal || s.TestKind == SectionKind::GreAnalytical)
        ui->pageText->setPlainText(introtexts::joinParagraphs(introtexts::shortInstructions(), s.BlankLine));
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
    ui->titleLabel->setText(setup.title);
    ui->pageText->setPlainText(setup.pageText);
    markPageButton(ui->instructionsButton);
    ui->howToBuyButton->setVisible(setup.howToBuyShown);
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
    if (!ui->highLevel->isChecked() && !ui->mediumLevel->isChecked() && !ui->lowLevel->isChecked()) {
        ui->mediumLevel->setFocus(Qt::OtherFocusReason);
        selectByFocus(ui->mediumLevel);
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
    hide();
    w_.showReviewedTest();
}

void IntroWindow::showHistory()
{
    w_.showHistoryWindow();
}

void IntroWindow::showPage(PageButton *pageButton, const QStringList &page)
{
    ui->pageText->setPlainText(introtexts::joinParagraphs(page, w_.session.BlankLine));
    markPageButton(pageButton);
}

void IntroWindow::markPageButton(PageButton *pageButton)
{
    for (PageButton *b : {ui->instructionsButton, ui->aboutButton, ui->howToBuyButton}) {
        look::setBackground(b, b == pageButton ? look::kLightYellow : look::kButtonFace);
        b->setOpen(b == pageButton);
    }
}

void IntroWindow::showInstructions()
{
    showPage(ui->instructionsButton, introtexts::instructionsPage(w_.session.TestKind));
}

void IntroWindow::showAbout()
{
    showPage(ui->aboutButton, introtexts::cadentorPage(w_.session.TestKind));
}

void IntroWindow::showHowToBuy()
{
    showPage(ui->howToBuyButton, introtexts::howToBuyPage());
}

std::array<IntroWindow::LevelOption, 3> IntroWindow::levelOptions() const
{
    return {
        {{ui->highLevel, SkillLevel::High}, {ui->mediumLevel, SkillLevel::Medium}, {ui->lowLevel, SkillLevel::Low}}};
}
