#include "ui/section_window.h"

#include "core/access/spoken.h"
#include "core/bank/bank_fill.h"
#include "core/intro/intro_texts.h"
#include "core/intro/section_help.h"
#include "core/section/answer_flow.h"
#include "core/section/pacing.h"
#include "core/section/question_on_screen.h"
#include "core/session/number_text.h"
#include "core/session/session.h"
#include "ui/announcer.h"
#include "ui/chart_picture.h"
#include "ui/control_group.h"
#include "ui/coordinator.h"
#include "ui/form_setup.h"
#include "ui/look.h"
#include "ui/named_widget.h"
#include "ui/reading_box.h"
#include "ui/section_reader.h"
#include "ui/shape.h"
#include "ui/spoken_label.h"
#include "ui/twips.h"
#include "ui_section_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

using section::Control;

namespace {

// The client width on small screens, whose layout ends at 9300 twips; the
// form's width holds the large layout (answer C ends at 10340).
constexpr int kSmallClientWidth = 9375;

const QString kTimeExpired = QStringLiteral("Time has expired!");
const QString kEndOfTest = QStringLiteral("End of Test");
const QString kChoiceMissing = QStringLiteral("Please enter a choice before pressing 'Confirm'");
const QString kAllFinished = QStringLiteral("You have finished all questions");
const QString kEndSectionQuestion = QStringLiteral("Are you sure you want to end the test section?");
const QString kPaused =
    QStringLiteral("Test is now paused, press OK to continue. (NOTE: this feature is not available test day.)");

void setPointSize(QWidget *w, double points)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

void setBold(QWidget *w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

void setShown(QWidget *w, bool visible)
{
    if (w->isHidden() == visible)
        w->setVisible(visible);
}

} // namespace

std::array<QPlainTextEdit *, 5> SectionWindow::choiceBoxes() const
{
    return {ui->choiceBoxA, ui->choiceBoxB, ui->choiceBoxC, ui->choiceBoxD, ui->choiceBoxE};
}

std::array<QRadioButton *, 5> SectionWindow::circleButtons() const
{
    return {ui->circleA, ui->circleB, ui->circleC, ui->circleD, ui->circleE};
}

// The form creates the controls back to front: the figure lies under
// everything, the help page over the question area, the flash label over the
// start-up note. The circle lies behind the rectangle, so that only its upper
// half shows: a rectangle with a semicircle on top. The chart's box holds the
// whole 151 x 82 picture clear of the stem box below it (top 1400), and Hide
// Time stands in the button row's gap left by the quit button, which is never
// shown, so the row fits a small screen as well.
SectionWindow::SectionWindow(Coordinator &windows)
    : ui(setUpForm<Ui::SectionWindow>(this)),
      circleGroup(new QButtonGroup(this)),
      choiceGroup(ui::named<ControlGroup>(this, QStringLiteral("answerChoices"))),
      announcer(new Announcer(this)),
      w_(windows)
{
    // What the form cannot hold: the chart is drawn, the text boxes wrap
    // anywhere a word is too long for them, and the comparison's stem box
    // centres its lines, so the two columns of a comparison stand side by
    // side in the middle.
    ui->chartPicture->setPixmap(test1q9Picture());
    for (QPlainTextEdit *box :
         std::initializer_list<QPlainTextEdit *>{ui->passageBox, ui->stemBox, ui->comparisonStemBox, ui->helpText})
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (QPlainTextEdit *box : choiceBoxes())
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption centred = ui->comparisonStemBox->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    ui->comparisonStemBox->document()->setDefaultTextOption(centred);

    // Shown by the question or the help when they need them; the quit button
    // never is: the section is left by ending it.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->figureSemicircle, ui->figureRectangle, ui->chartPicture, ui->pauseBanner,
                                          ui->passageBox, ui->comparisonStemBox, ui->quitButton, ui->helpText})
        w->hide();

    for (int i = 0; i < section::kChoiceCount; ++i)
        circleGroup->addButton(circleButtons()[std::size_t(i)], i + 1);
    // The circles move into a group of their own that covers the window,
    // where they stood among the window's controls; in the same place, as
    // the group stands at the window's corner.
    coverClient(choiceGroup);
    choiceGroup->stackUnder(ui->nextButton);
    for (QRadioButton *circle : circleButtons()) {
        const bool hidden = circle->isHidden();
        circle->setParent(choiceGroup);
        circle->setHidden(hidden);
    }
    choiceGroup->fitToControls();

    // In the order of section::Control.
    controls_ = {ui->stemBox,      ui->comparisonStemBox, ui->passageBox,  ui->circleA,         ui->circleB,
                 ui->circleC,      ui->circleD,           ui->circleE,     ui->choiceBoxA,      ui->choiceBoxB,
                 ui->choiceBoxC,   ui->choiceBoxD,        ui->choiceBoxE,  ui->figureRectangle, ui->figureSemicircle,
                 ui->chartPicture, ui->confirmButton,     ui->pauseButton, ui->quitButton,      ui->endSectionButton,
                 ui->helpButton};

    connect(circleGroup, &QButtonGroup::idClicked, this, &SectionWindow::chooseAnswer);
    connect(ui->nextButton, &QPushButton::clicked, this, &SectionWindow::takeAnswer);
    connect(ui->confirmButton, &QPushButton::clicked, this, &SectionWindow::confirmAnswer);
    connect(ui->endSectionButton, &QPushButton::clicked, this, &SectionWindow::endSection);
    connect(ui->hideTimeButton, &QPushButton::clicked, this, &SectionWindow::toggleTimeShown);
    connect(ui->pauseButton, &QPushButton::clicked, this, &SectionWindow::pauseSection);
    connect(ui->helpButton, &QPushButton::clicked, this, &SectionWindow::toggleHelp);
    // After each click's own slot: whatever it changed shows on the next
    // millisecond. A click that opens a box arms the tick in box() as well.
    connect(circleGroup, &QButtonGroup::idClicked, this, &SectionWindow::tickOnNextMillisecond);
    for (QPushButton *button :
         {ui->nextButton, ui->confirmButton, ui->endSectionButton, ui->hideTimeButton, ui->pauseButton, ui->helpButton})
        connect(button, &QPushButton::clicked, this, &SectionWindow::tickOnNextMillisecond);
    reader_ = new SectionReader(*this, *ui, *choiceGroup, *announcer, w_.session);
    reader_->setUp();

    // The clock is ticked from the moment the window exists.
    tickTimer_ = w_.platform.createTimer([this] { tick(); });
    tickTimer_->wakeIn(1);
}

SectionWindow::~SectionWindow() = default;

void SectionWindow::coverClient(QWidget *w)
{
    const QRect client = twips::rect(this);
    twips::place(w, 0, 0, client.width(), client.height());
}

void SectionWindow::setTickMode(TickMode mode)
{
    tickMode_ = mode;
    if (mode == TickMode::EveryMillisecond)
        tickTimer_->repeatEvery(1);
    else
        tickTimer_->wakeIn(1);
}

void SectionWindow::load()
{
    Session &s = w_.session;
    s.LineBreak = separators::kCr;
    if (!isQuantitative(s.TestKind)) {
        s.BlankLine = separators::kCrLf;
        for (QPlainTextEdit *box : choiceBoxes())
            setPointSize(box, 8);
    }
    if (section::isLargeScreen(s.ScreenWidth)) {
        twips::setLeft(ui->figureRectangle, section::kShapeLargeScreenLeft);
        twips::setLeft(ui->figureSemicircle, section::kShapeLargeScreenLeft);
        return;
    }
    // Small screens: a window that fits 640 pixels, and smaller,
    // regular-weight answers and stems.
    twips::resizeClient(this, kSmallClientWidth, twips::rect(this).height());
    coverClient(choiceGroup);
    twips::setWidth(ui->helpText, kSmallClientWidth - 180);
    for (QPlainTextEdit *box : choiceBoxes())
        setPointSize(box, 6);
    setBold(ui->stemBox, false);
    setBold(ui->comparisonStemBox, false);
    for (QPlainTextEdit *box : choiceBoxes())
        setBold(box, false);
}

// --- the tick ---

void SectionWindow::tick()
{
    // A tick waiting in a message box is still running; ticks that fall due
    // meanwhile (the box's event loop delivers them) do nothing. The running
    // tick arms the next one itself when its box closes.
    if (inTick_) {
        wakeIn(section::kLongestSleepMs);
        return;
    }
    const int boxesBefore = boxesShown_;
    lastTick_ = {};
    {
        const QScopedValueRollback<bool> running(inTick_, true);
        runTickSteps();
    }
    lastTick_.waitedInBox = boxesShown_ != boxesBefore;
    wakeIn(section::msToNextTick(w_.session, lastTick_));
}

void SectionWindow::tickOnNextMillisecond()
{
    wakeIn(1);
}

void SectionWindow::wakeIn(int ms)
{
    // The every-millisecond timer is already armed for the next millisecond.
    if (tickMode_ == TickMode::OnChange)
        tickTimer_->wakeIn(ms);
}

void SectionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tickOnNextMillisecond(); // the section may have started meanwhile
}

void SectionWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tickOnNextMillisecond();
}

void SectionWindow::runTickSteps()
{
    Session &s = w_.session;
    if (s.TestRunning == 0) {
        showStoppedClock();
        return;
    }
    section::recordQuestionOnScreen(s);
    lastTick_.timeOfDay = w_.platform.timeOfDay();
    section::runClock(s, clock_, lastTick_.timeOfDay);
    showTimeLeft();
    if (s.SecondsLeft < 2 && !over_)
        expire();
    section::runPace(s);
    showPace();
    showQuestion();
    lastTick_.bankRecomposed = fillBank(s);
}

void SectionWindow::showStoppedClock()
{
    const double first = w_.platform.timeOfDay();
    const double second = w_.platform.timeOfDay();
    lastTick_.timeOfDay = first;
    const bool blank = section::pauseFlashBlank(first, second);
    if (blank == shownFlashBlank_)
        return;
    shownFlashBlank_ = blank;
    ui->pauseBanner->setText(section::pauseFlashCaption(blank));
}

void SectionWindow::showTimeLeft()
{
    const Session &s = w_.session;
    // A screen reader hears the time, once a second at most, never the blink.
    const section::TimeLeftInputs spokenInputs = spoken::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds);
    if (spokenTimeLeft_ != spokenInputs) {
        spokenTimeLeft_ = spokenInputs;
        // As a number: the whole minutes left, of the section's length.
        ui->timeLeftLabel->setRange(0, (int(s.SectionSeconds) + 1) / 60);
        ui->timeLeftLabel->setSpokenValue(spoken::timeLeft(spokenInputs), std::max(0, int(s.DisplayMinutes)));
    }
    const section::TimeLeftInputs inputs = section::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds);
    if (shownTimeLeft_ == inputs)
        return;
    shownTimeLeft_ = inputs;
    ui->timeLeftLabel->setText(section::timeLeftCaption(inputs));
}

void SectionWindow::expire()
{
    over_ = true;
    w_.platform.closeOpenBoxes();
    box(kTimeExpired, Platform::BoxStyle::Information, kEndOfTest);
    w_.session.TestRunning = 0;
    handOver(SectionEnd::TimeOut);
}

void SectionWindow::showPace()
{
    const Session &s = w_.session;
    const std::pair<int, int> figure{s.PaceQuestion, s.PaceTenths};
    if (shownPace_ != figure) {
        shownPace_ = figure;
        ui->paceLabel->setText(section::paceCaption(figure.first, figure.second));
        ui->paceLabel->setRange(0, int(s.SetSize));
        ui->paceLabel->setSpokenValue(spoken::paceFigure(figure.first, figure.second),
                                      figure.first + figure.second / 10.0);
        if (const QString name = spoken::paceGuide(figure.first); ui->paceLabel->accessibleName() != name)
            ui->paceLabel->setAccessibleName(name);
    }
    if (section::showsSectionName(s.ElapsedSeconds)) {
        setShown(ui->startLabel, false);
        setShown(ui->sectionNameLabel, true);
    } else {
        setShown(ui->sectionNameLabel, false);
    }
}

void SectionWindow::showQuestion()
{
    const Session &s = w_.session;
    const int q = s.CurrentQuestion;
    const section::LayoutKey key{s.TestKind,  s.TestNumber, q,
                                 s.SetOffset, s.SetSize,    section::isLargeScreen(s.ScreenWidth)};
    if (shownLayout_ != key) {
        applyLayout(section::questionLayout(key));
        shownLayout_ = key;
    }

    const int item = s.SetOffset + q;
    const bool inBank = item >= 0 && item < Session::kBankSlots;
    static const QString kNothing;
    const auto bankText = [&](const Session::PerItem<QString> &texts) -> const QString & {
        return inBank ? texts[std::size_t(item)] : kNothing;
    };

    if (section::isQuantitativeComparison(s.TestKind, q))
        showStem(ui->comparisonStemBox, shownStem2_, bankText(s.QuestionText));
    if (shownSectionName_ != s.SectionName) {
        shownSectionName_ = s.SectionName;
        ui->sectionNameLabel->setText(s.SectionName);
    }
    const std::pair<int, int> number{q, s.SetSize};
    if (shownQuestnum_ != number) {
        shownQuestnum_ = number;
        ui->questionNumberLabel->setText(QStringLiteral("Question") + signedText(q) + QStringLiteral(" of ")
                                         + signedText(s.SetSize));
    }
    showStem(ui->stemBox, shownStem_, bankText(s.QuestionText));
    const std::array<const Session::PerItem<QString> *, 5> choices = {&s.ChoiceA, &s.ChoiceB, &s.ChoiceC, &s.ChoiceD,
                                                                      &s.ChoiceE};
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (showText(choiceBoxes()[i], shownChoices_[i], bankText(*choices[i])))
            circleButtons()[i]->setAccessibleDescription(spoken::oneLine(shownChoices_[i]));

    if (const auto group = section::passageGroup(s.TestKind, q)) {
        const QString &passage = s.PassageText[std::size_t(group->first)];
        // Composed only when the passage or the separator differs from what
        // the box was last given.
        if (!shownPassageFrom_ || shownPassageFrom_->group != group->first
            || shownPassageFrom_->large != key.largeScreen || shownPassageFrom_->passage != passage
            || shownPassageFrom_->blankLine != s.BlankLine) {
            shownPassageFrom_ = PassageInputs{group->first, key.largeScreen, passage, s.BlankLine};
            showText(ui->passageBox, shownPassage_,
                     section::passageBoxText(*group, key.largeScreen, passage, s.BlankLine));
        }
    }

    reader_->describeFigure(s.TestNumber, inBank ? item : -1);
    // A reader hears a notification of the window it is in: the first
    // question waits for the window to become active (changeEvent).
    if (!reader_->announced(q) && !bankText(s.QuestionText).isEmpty() && isActiveWindow())
        reader_->announceQuestion();
}

void SectionWindow::applyLayout(const section::QuestionLayout &layout)
{
    for (std::size_t i = 0; i < section::kControlCount; ++i) {
        const section::Placement &p = layout.placements[i];
        QWidget *w = controls_[i];
        if (p.movesOrResizes()) {
            const QRect r = twips::rect(w);
            twips::place(w, p.left.value_or(r.x()), p.top.value_or(r.y()), p.width.value_or(r.width()),
                         p.height.value_or(r.height()));
        }
        if (p.visible)
            setShown(w, *p.visible);
    }
    choiceGroup->fitToControls();
    if (layout.shape1Fill)
        ui->figureRectangle->setFillColor(*layout.shape1Fill);
    if (layout.shape2Fill)
        ui->figureSemicircle->setFillColor(*layout.shape2Fill);
}

bool SectionWindow::showText(QPlainTextEdit *box, QString &shown, const QString &text)
{
    // setPlainText lays the whole box out again, so only a real change is set.
    if (shown == text)
        return false;
    shown = text;
    box->setPlainText(text);
    return true;
}

void SectionWindow::showStem(ReadingBox *box, QString &shown, const QString &text)
{
    if (shown == text)
        return;
    shown = text;
    box->setReadingText(text);
}

// --- answer flow ---

void SectionWindow::chooseAnswer(int choice)
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    const int q = s.CurrentQuestion;
    if (q >= 0 && q < Session::kQuestionSlots)
        s.Answers[q] = choice;
    look::setBackground(ui->confirmButton, look::kLightGrey);
    ui->confirmButton->setEnabled(false);
    ui->nextButton->setEnabled(true);
    // A screen reader says the choice as the focused circle's state, as a
    // click with the mouse would focus it.
    if (QRadioButton *circle = qobject_cast<QRadioButton *>(circleGroup->button(choice)))
        circle->setFocus(Qt::ShortcutFocusReason);
}

void SectionWindow::takeAnswer()
{
    if (ignoresClicks())
        return;
    ui->confirmButton->setEnabled(true);
}

void SectionWindow::confirmAnswer()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    // The next question will be announced; a disabled CONFIRM would pass
    // the focus on to whatever comes next, and the reader would say that
    // after the question. The stem box takes it first.
    if (ui->confirmButton->hasFocus() && section::canConfirm(s))
        reader_->shownStemBox()->setFocus(Qt::OtherFocusReason);
    ui->confirmButton->setEnabled(false);
    ui->nextButton->setEnabled(true);
    if (!section::canConfirm(s)) {
        w_.platform.beep();
        box(kChoiceMissing, Platform::BoxStyle::Information, QString());
        return;
    }
    const bool last = section::recordConfirmedAnswer(s);
    clearCircles();
    look::setBackground(ui->confirmButton, look::kLightGrey);
    if (last) {
        over_ = true;
        w_.platform.closeOpenBoxes();
        s.TestRunning = 0;
        box(kAllFinished, Platform::BoxStyle::Information, kEndOfTest);
        handOver(SectionEnd::Finished);
    }
    section::chooseNextSet(s);
}

void SectionWindow::clearCircles()
{
    circleGroup->setExclusive(false);
    for (QRadioButton *circle : circleButtons())
        circle->setChecked(false);
    circleGroup->setExclusive(true);
}

// --- command buttons ---

void SectionWindow::endSection()
{
    if (ignoresClicks())
        return;
    const bool yes = box(kEndSectionQuestion, Platform::BoxStyle::Question, QStringLiteral("Quit?")) == Platform::kYes;
    // Time may have run out while the question was open; that ending stands.
    if (!yes || over_)
        return;
    over_ = true;
    w_.platform.closeOpenBoxes();
    w_.session.TestRunning = 0;
    handOver(SectionEnd::EndedEarly);
}

// The title bar's close button would otherwise end the program and lose the
// section; it asks as End Section does and leads to the answer page on Yes.
void SectionWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!over_)
        endSection();
}

void SectionWindow::toggleTimeShown()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    s.TimeHidden = s.TimeHidden + 1;
    const bool hidden = s.TimeHidden == 1;
    if (!hidden)
        s.TimeHidden = 0;
    ui->timeLeftLabel->setVisible(!hidden);
    ui->paceLabel->setVisible(!hidden);
    ui->hideTimeButton->setText(hidden ? QStringLiteral("show time") : QStringLiteral("hide time"));
}

void SectionWindow::pauseSection()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    // Outside a box only the help stops the clock. The help has already
    // paused the section: its interval covers this pause, so the clock stays
    // stopped under the help page and its banner until Help is pressed again.
    const bool inHelp = s.TestRunning == 0;
    look::setBackground(ui->pauseButton, look::kLightYellow);
    if (inHelp) {
        box(kPaused, Platform::BoxStyle::Information, QStringLiteral("Pause"));
        look::setBackground(ui->pauseButton, look::kLightGrey);
        return;
    }
    s.TestRunning = 0;
    s.PauseStart = w_.platform.timeOfDay();
    box(kPaused, Platform::BoxStyle::Information, QStringLiteral("Pause"));
    stops_.paused(s.PauseStart, w_.platform.timeOfDay());
    if (over_) // a box of an ended section is closed, not answered
        return;
    s.TestRunning = 1;
    look::setBackground(ui->pauseButton, look::kLightGrey);
    section::resumeClock(s, clock_, w_.platform.timeOfDay());
}

void SectionWindow::toggleHelp()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    if (s.TestRunning == 1) {
        look::setBackground(ui->helpButton, look::kLightYellow);
        s.PauseStart = w_.platform.timeOfDay();
        stops_.helpOpened(s.PauseStart);
        ui->helpText->show();
        reader_->coverQuestion(controls_);
        s.TestRunning = 0;
        s.BlankLine = separators::kDoubleCrLf;
        ui->helpText->setPlainText(introtexts::joinParagraphs(section::helpPage(s.TestKind), s.BlankLine));
        ui->helpButton->setText(QStringLiteral("Continue?"));
        ui->pauseBanner->show();
        return;
    }
    s.TestRunning = 1;
    look::setBackground(ui->helpButton, look::kLightGrey);
    stops_.helpClosed(w_.platform.timeOfDay());
    section::resumeClock(s, clock_, w_.platform.timeOfDay());
    reader_->uncoverQuestion();
    ui->helpText->hide();
    ui->helpButton->setText(QStringLiteral("Help"));
    ui->pauseBanner->hide();
    s.BlankLine = separators::kCrLf;
}

// --- message boxes and the end of the section ---

int SectionWindow::box(const QString &text, Platform::BoxStyle style, const QString &title)
{
    // What changed before the box shows while it is open, and what its
    // closing changes right after.
    ++boxesShown_;
    tickOnNextMillisecond();
    int answer = 0;
    {
        const QScopedValueRollback<int> open(openBoxes_, openBoxes_ + 1);
        answer = w_.platform.messageBox(text, style, title);
    }
    tickOnNextMillisecond();
    return answer;
}

void SectionWindow::handOver(SectionEnd ending)
{
    stops_.helpClosed(w_.platform.timeOfDay()); // the section may end from the help page
    reader_->uncoverQuestion();
    reader_->forget();
    SectionFacts &facts = w_.facts;
    facts.ending = ending;
    facts.pauseCount = stops_.pauseCount;
    facts.pauseSeconds = int(stops_.pauseSeconds);
    facts.helpSeconds = int(stops_.helpSeconds);
    hide();
    w_.finishSection();
}
