#include "ui/section_window.h"

#include "core/access/spoken.h"
#include "core/bank/bank_fill.h"
#include "core/intro/intro_texts.h"
#include "core/section/answer_flow.h"
#include "core/intro/help_page.h"
#include "core/section/pacing.h"
#include "core/section/question_on_screen.h"
#include "core/session/number_text.h"
#include "core/session/session.h"
#include "ui/chart_picture.h"
#include "ui/coordinator.h"
#include "ui/look.h"
#include "ui/named_widget.h"
#include "ui/shape.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

using testwin::Control;

namespace {

constexpr unsigned kDarkRed = 0x0000C0;
constexpr unsigned kFlashBlue = 0xC00000;
constexpr unsigned kBlack = 0x000000;

const QString kTimeExpired = QStringLiteral("Time has expired!");
const QString kEndOfTest = QStringLiteral("End of Test");
const QString kChoiceMissing = QStringLiteral("Please enter a choice before pressing 'Confirm'");
const QString kAllFinished = QStringLiteral("You have finished all questions");
const QString kEndSectionQuestion = QStringLiteral("Are you sure you want to end the test section?");
const QString kPaused =
    QStringLiteral("Test is now paused, press OK to continue. (NOTE: this feature is not available test day.)");

template <class Label = QLabel>
Label *makeLabel(QWidget *parent, const char *name, const QString &caption, double points, bool bold)
{
    auto *label = ui::named<Label>(parent, name);
    label->setText(caption);
    QFont f = label->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

QPlainTextEdit *makeTextBox(QWidget *parent, const char *name, double points, bool bold)
{
    auto *box = ui::named<QPlainTextEdit>(parent, name);
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont f = box->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    box->setFont(f);
    look::setBackground(box, look::kWhite);
    look::setForeground(box, kBlack);
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *button = ui::named<QPushButton>(parent, name);
    button->setText(caption);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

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

SectionWindow::SectionWindow(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("GMAT/GRE TEST"));
    twips::resizeClient(this, kClientWidth, kClientHeight);

    // Created back to front: the figure lies under everything, the help page
    // over the question area, the flash label over the start-up note. The
    // circle lies behind the rectangle, so that only its upper half shows: a
    // rectangle with a semicircle on top.
    figureSemicircle = new Shape(Shape::Kind::Circle, this);
    figureSemicircle->setObjectName(QStringLiteral("Shape2"));
    twips::place(figureSemicircle, 4140, 360, 855, 975);
    figureRectangle = new Shape(Shape::Kind::Rectangle, this);
    figureRectangle->setObjectName(QStringLiteral("Shape1"));
    twips::place(figureRectangle, 4140, 840, 855, 495);
    for (Shape *shape : {figureRectangle, figureSemicircle}) {
        shape->setFillColor(testwin::kFigureLightBlue);
        shape->hide();
    }

    chartPicture = ui::named<QLabel>(this, "test1q9pic");
    chartPicture->setPixmap(test1q9Picture());
    chartPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The whole 151 x 82 picture, clear of the stem box below it (top 1400).
    twips::place(chartPicture, testwin::kChartLeft, testwin::kChartTop, testwin::kChartWidth, testwin::kChartHeight);
    chartPicture->hide();

    paceLabel = makeLabel<SpokenLabel>(this, "pace", QStringLiteral("pace"), 9.75, false);
    paceLabel->setAlignment(Qt::AlignCenter);
    paceLabel->setToolTip(QStringLiteral("This is the Test Cadentor pace, it tells you approximately what question you "
                                         "should be on to finish the CAT on time."));
    look::setBackground(paceLabel, look::kWhite);
    look::setForeground(paceLabel, kBlack);
    twips::place(paceLabel, 0, 0, 615, 255);

    timeLeftLabel = makeLabel<SpokenLabel>(this, "TIMELEFT", QStringLiteral("time"), 9.75, true);
    timeLeftLabel->setAlignment(Qt::AlignCenter);
    timeLeftLabel->setToolTip(QStringLiteral("This is time remaining. Note: time remaining does not show seconds until "
                                             "the last 5 minutes (as on test day)."));
    look::setBackground(timeLeftLabel, look::kWhite);
    look::setForeground(timeLeftLabel, kDarkRed);
    twips::place(timeLeftLabel, -120, 240, 855, 255);

    startLabel = makeLabel(this, "startlabel",
                           QStringLiteral("The top number is the Test Cadentor pace, which will tell you "
                                          "approximately what question you should be on."),
                           6.75, false);
    startLabel->setWordWrap(true);
    startLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::setBackground(startLabel, look::kWhite);
    look::setForeground(startLabel, look::kRed);
    twips::place(startLabel, 720, 0, 3375, 495);

    sectionNameLabel = makeLabel(this, "sectionname", QStringLiteral("Section name"), 8.25, false);
    twips::place(sectionNameLabel, 1800, 120, 1695, 255);

    pauseBanner = makeLabel(this, "pauseflash", testwin::pauseFlashCaption(false), 12, true);
    look::setBackground(pauseBanner, look::kWhite);
    look::setForeground(pauseBanner, kFlashBlue);
    twips::place(pauseBanner, 3600, 120, 2175, 375);
    pauseBanner->hide();

    questionNumberLabel = makeLabel(this, "Questnum", QStringLiteral("Question#"), 8.25, false);
    twips::place(questionNumberLabel, 6240, 120, 2055, 255);

    passageBox = makeTextBox(this, "rcbox", 8.25, false);
    passageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::place(passageBox, 60, 600, 4335, 5325);
    passageBox->hide();

    stemBox = makeTextBox(this, "Questiontext", 9.75, true);
    twips::place(stemBox, 1800, 1560, 8205, 975);
    // The comparison's stem box lies over the first and centres its lines,
    // so the two columns of a comparison stand side by side in the middle.
    comparisonStemBox = makeTextBox(this, "questiontext2", 9.75, true);
    QTextOption centred = comparisonStemBox->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    comparisonStemBox->document()->setDefaultTextOption(centred);
    twips::place(comparisonStemBox, 1920, 600, 7695, 1815);
    comparisonStemBox->hide();

    choiceBoxA = makeTextBox(this, "answera", 8.25, true);
    choiceBoxB = makeTextBox(this, "answerb", 8.25, true);
    choiceBoxC = makeTextBox(this, "answerc", 8.25, true);
    choiceBoxD = makeTextBox(this, "answerd", 8.25, true);
    choiceBoxE = makeTextBox(this, "answere", 8.25, true);
    constexpr int kAnswerTops[] = {2880, 3480, 4080, 4680};
    for (int i = 0; i < 4; ++i)
        twips::place(choiceBoxes()[std::size_t(i)], 1560, kAnswerTops[i], 8775, 600);
    twips::place(choiceBoxE, 1320, 5280, 9015, 840);

    circleA = ui::named<QRadioButton>(this, "a");
    circleB = ui::named<QRadioButton>(this, "b");
    circleC = ui::named<QRadioButton>(this, "C");
    circleD = ui::named<QRadioButton>(this, "D");
    circleE = ui::named<QRadioButton>(this, "E");
    circleGroup = new QButtonGroup(this);
    circleGroup->setExclusive(true);
    constexpr int kCircleTops[] = {2900, 3500, 4100, 4700, 5300};
    for (int i = 0; i < testwin::kChoiceCount; ++i) {
        QRadioButton *circle = circleButtons()[std::size_t(i)];
        look::setBackground(circle, look::kWhite);
        twips::place(circle, 1200, kCircleTops[i], 255, 255);
        circleGroup->addButton(circle, i + 1);
    }

    nextButton = makeButton(this, "confirm", QStringLiteral("Next >>"),
                            QStringLiteral("Press to choose an answer then press confirm"));
    look::setBackground(nextButton, look::kLightYellow);
    twips::place(nextButton, 1320, kButtonTop, kButtonWidth, kButtonHeight);
    confirmButton =
        makeButton(this, "Nextquestion", QStringLiteral("Confirm"), QStringLiteral("Press to confirm your answer"));
    look::setBackground(confirmButton, look::kWhite);
    confirmButton->setEnabled(false);
    pauseButton =
        makeButton(this, "pause", QStringLiteral("Pause"), QStringLiteral("Press to Pause, press again to re-start"));
    quitButton = makeButton(this, "quit", QStringLiteral("Quit"), QStringLiteral("Quit test"));
    quitButton->hide(); // nothing shows it: the section is left by ending it
    endSectionButton = makeButton(this, "Command1", QStringLiteral("End Section"),
                                  QStringLiteral("End section and go to review page"));
    helpButton = makeButton(this, "helpbutt", QStringLiteral("Help"), QStringLiteral("Pause test and get help"));
    constexpr int kRowLefts[] = {2640, 4080, 5400, 6720, 8040};
    const std::array<QPushButton *, 5> row = {confirmButton, pauseButton, quitButton, endSectionButton, helpButton};
    for (std::size_t i = 0; i < row.size(); ++i)
        twips::place(row[i], kRowLefts[i], kButtonTop, kButtonWidth, kButtonHeight);
    // Hide Time stands in the row's gap left by the quit button, which is
    // never shown, so the row fits a small screen as well.
    hideTimeButton = makeButton(this, "Command2", QStringLiteral("Hide Time"), QStringLiteral("Hide or Display time"));
    twips::place(hideTimeButton, 5400, kButtonTop, kButtonWidth, kButtonHeight);
    for (QPushButton *button : {pauseButton, endSectionButton, hideTimeButton, helpButton})
        look::setBackground(button, look::kLightGrey);

    helpText = makeTextBox(this, "Text2", 8.25, false);
    helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::place(helpText, 60, 600, kClientWidth - 180, 5400);
    helpText->hide();
    pauseBanner->raise();

    // In the order of testwin::Control.
    controls_ = {stemBox,    comparisonStemBox, passageBox,       circleA,      circleB,       circleC,
                 circleD,    circleE,           choiceBoxA,       choiceBoxB,   choiceBoxC,    choiceBoxD,
                 choiceBoxE, figureRectangle,   figureSemicircle, chartPicture, confirmButton, pauseButton,
                 quitButton, endSectionButton,  helpButton};

    connect(circleGroup, &QButtonGroup::idClicked, this, &SectionWindow::chooseAnswer);
    connect(nextButton, &QPushButton::clicked, this, &SectionWindow::takeAnswer);
    connect(confirmButton, &QPushButton::clicked, this, &SectionWindow::confirmAnswer);
    connect(endSectionButton, &QPushButton::clicked, this, &SectionWindow::endSection);
    connect(hideTimeButton, &QPushButton::clicked, this, &SectionWindow::toggleTimeShown);
    connect(pauseButton, &QPushButton::clicked, this, &SectionWindow::pauseSection);
    connect(helpButton, &QPushButton::clicked, this, &SectionWindow::toggleHelp);
    // After each click's own slot: whatever it changed shows on the next
    // millisecond. A click that opens a box arms the tick in box() as well.
    connect(circleGroup, &QButtonGroup::idClicked, this, &SectionWindow::tickOnNextMillisecond);
    for (QPushButton *button : {nextButton, confirmButton, endSectionButton, hideTimeButton, pauseButton, helpButton})
        connect(button, &QPushButton::clicked, this, &SectionWindow::tickOnNextMillisecond);
    setUpKeys();
    describeControls();

    // The clock is ticked from the moment the window exists.
    tickTimer_ = w_.platform.createTimer([this] { tick(); });
    tickTimer_->wakeIn(1);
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
    if (testwin::isLargeScreen(s.ScreenWidth)) {
        twips::setLeft(figureRectangle, testwin::kShapeLargeScreenLeft);
        twips::setLeft(figureSemicircle, testwin::kShapeLargeScreenLeft);
        return;
    }
    // Small screens: a window that fits 640 pixels, and smaller,
    // regular-weight answers and stems.
    twips::resizeClient(this, kSmallClientWidth, kClientHeight);
    twips::setWidth(helpText, kSmallClientWidth - 180);
    for (QPlainTextEdit *box : choiceBoxes())
        setPointSize(box, 6);
    setBold(stemBox, false);
    setBold(comparisonStemBox, false);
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
        wakeIn(testwin::kLongestSleepMs);
        return;
    }
    const int boxesBefore = boxesShown_;
    lastTick_ = {};
    {
        const QScopedValueRollback<bool> running(inTick_, true);
        runTickSteps();
    }
    lastTick_.waitedInBox = boxesShown_ != boxesBefore;
    wakeIn(testwin::msToNextTick(w_.session, lastTick_));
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

void SectionWindow::runTickSteps()
{
    Session &s = w_.session;
    if (s.TestRunning == 0) {
        showStoppedClock();
        return;
    }
    testwin::recordQuestionOnScreen(s);
    lastTick_.timeOfDay = w_.platform.timeOfDay();
    testwin::runClock(s, clock_, lastTick_.timeOfDay);
    showTimeLeft();
    if (s.SecondsLeft < 2 && !over_)
        expire();
    testwin::runPace(s);
    showPace();
    showQuestion();
    lastTick_.bankRecomposed = fillBank(s);
}

void SectionWindow::showStoppedClock()
{
    const double first = w_.platform.timeOfDay();
    const double second = w_.platform.timeOfDay();
    lastTick_.timeOfDay = first;
    const bool blank = testwin::pauseFlashBlank(first, second);
    if (blank == shownFlashBlank_)
        return;
    shownFlashBlank_ = blank;
    pauseBanner->setText(testwin::pauseFlashCaption(blank));
}

void SectionWindow::showTimeLeft()
{
    const Session &s = w_.session;
    // A screen reader hears the time, once a second at most, never the blink.
    const testwin::TimeLeftInputs spokenInputs = spoken::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds);
    if (spokenTimeLeft_ != spokenInputs) {
        spokenTimeLeft_ = spokenInputs;
        timeLeftLabel->setSpokenValue(spoken::timeLeft(spokenInputs));
    }
    const testwin::TimeLeftInputs inputs = testwin::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds);
    if (shownTimeLeft_ == inputs)
        return;
    shownTimeLeft_ = inputs;
    timeLeftLabel->setText(testwin::timeLeftCaption(inputs));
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
        paceLabel->setText(testwin::paceCaption(figure.first, figure.second));
        paceLabel->setSpokenValue(spoken::paceFigure(figure.first, figure.second));
        if (const QString name = spoken::paceGuide(figure.first); paceLabel->accessibleName() != name)
            paceLabel->setAccessibleName(name);
    }
    if (testwin::showsSectionName(s.ElapsedSeconds)) {
        setShown(startLabel, false);
        setShown(sectionNameLabel, true);
    } else {
        setShown(sectionNameLabel, false);
    }
}

void SectionWindow::showQuestion()
{
    const Session &s = w_.session;
    const int q = s.CurrentQuestion;
    const testwin::LayoutKey key{s.TestKind,  s.TestNumber, q,
                                 s.SetOffset, s.SetSize,    testwin::isLargeScreen(s.ScreenWidth)};
    if (shownLayout_ != key) {
        applyLayout(testwin::questionLayout(key));
        shownLayout_ = key;
    }

    const int item = s.SetOffset + q;
    const bool inBank = item >= 0 && item < Session::kBankSlots;
    static const QString kNothing;
    const auto bankText = [&](const Session::PerItem<QString> &texts) -> const QString & {
        return inBank ? texts[std::size_t(item)] : kNothing;
    };

    if (testwin::isQuantitativeComparison(s.TestKind, q))
        showText(comparisonStemBox, shownStem2_, bankText(s.QuestionText));
    if (shownSectionName_ != s.SectionName) {
        shownSectionName_ = s.SectionName;
        sectionNameLabel->setText(s.SectionName);
    }
    const std::pair<int, int> number{q, s.SetSize};
    if (shownQuestnum_ != number) {
        shownQuestnum_ = number;
        questionNumberLabel->setText(QStringLiteral("Question") + signedText(q) + QStringLiteral(" of ")
                                     + signedText(s.SetSize));
    }
    showText(stemBox, shownStem_, bankText(s.QuestionText));
    const std::array<const Session::PerItem<QString> *, 5> choices = {&s.ChoiceA, &s.ChoiceB, &s.ChoiceC, &s.ChoiceD,
                                                                      &s.ChoiceE};
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (showText(choiceBoxes()[i], shownChoices_[i], bankText(*choices[i])))
            circleButtons()[i]->setAccessibleDescription(spoken::oneLine(shownChoices_[i]));

    if (const auto group = testwin::passageGroup(s.TestKind, q)) {
        const QString &passage = s.PassageText[std::size_t(group->first)];
        // Composed only when the passage or the separator differs from what
        // the box was last given.
        if (!shownPassageFrom_ || shownPassageFrom_->group != group->first
            || shownPassageFrom_->large != key.largeScreen || shownPassageFrom_->passage != passage
            || shownPassageFrom_->blankLine != s.BlankLine) {
            shownPassageFrom_ = PassageInputs{group->first, key.largeScreen, passage, s.BlankLine};
            showText(passageBox, shownPassage_, testwin::passageBoxText(*group, key.largeScreen, passage, s.BlankLine));
        }
    }
}

void SectionWindow::applyLayout(const testwin::QuestionLayout &layout)
{
    for (std::size_t i = 0; i < testwin::kControlCount; ++i) {
        const testwin::Placement &p = layout.placements[i];
        QWidget *w = controls_[i];
        if (p.movesOrResizes()) {
            const QRect r = twips::rect(w);
            twips::place(w, p.left.value_or(r.x()), p.top.value_or(r.y()), p.width.value_or(r.width()),
                         p.height.value_or(r.height()));
        }
        if (p.visible)
            setShown(w, *p.visible);
    }
    if (layout.shape1Fill)
        figureRectangle->setFillColor(*layout.shape1Fill);
    if (layout.shape2Fill)
        figureSemicircle->setFillColor(*layout.shape2Fill);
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

// --- answer flow ---

void SectionWindow::chooseAnswer(int choice)
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    const int q = s.CurrentQuestion;
    if (q >= 0 && q < Session::kQuestionSlots)
        s.Answers[q] = choice;
    look::setBackground(confirmButton, look::kLightGrey);
    confirmButton->setEnabled(false);
    nextButton->setEnabled(true);
}

void SectionWindow::takeAnswer()
{
    if (ignoresClicks())
        return;
    confirmButton->setEnabled(true);
}

void SectionWindow::confirmAnswer()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    confirmButton->setEnabled(false);
    nextButton->setEnabled(true);
    if (!testwin::canConfirm(s)) {
        w_.platform.beep();
        box(kChoiceMissing, Platform::BoxStyle::Information, QString());
        return;
    }
    const bool last = testwin::recordConfirmedAnswer(s);
    clearCircles();
    look::setBackground(confirmButton, look::kLightGrey);
    if (last) {
        over_ = true;
        w_.platform.closeOpenBoxes();
        s.TestRunning = 0;
        box(kAllFinished, Platform::BoxStyle::Information, kEndOfTest);
        handOver(SectionEnd::Finished);
    }
    testwin::chooseNextSet(s);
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
    timeLeftLabel->setVisible(!hidden);
    paceLabel->setVisible(!hidden);
    hideTimeButton->setText(hidden ? QStringLiteral("show time") : QStringLiteral("hide time"));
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
    look::setBackground(pauseButton, look::kLightYellow);
    if (inHelp) {
        box(kPaused, Platform::BoxStyle::Information, QStringLiteral("Pause"));
        look::setBackground(pauseButton, look::kLightGrey);
        return;
    }
    s.TestRunning = 0;
    s.PauseStart = w_.platform.timeOfDay();
    box(kPaused, Platform::BoxStyle::Information, QStringLiteral("Pause"));
    stops_.paused(s.PauseStart, w_.platform.timeOfDay());
    if (over_) // a box of an ended section is closed, not answered
        return;
    s.TestRunning = 1;
    look::setBackground(pauseButton, look::kLightGrey);
    testwin::resumeClock(s, clock_, w_.platform.timeOfDay());
}

void SectionWindow::toggleHelp()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    if (s.TestRunning == 1) {
        look::setBackground(helpButton, look::kLightYellow);
        s.PauseStart = w_.platform.timeOfDay();
        stops_.helpOpened(s.PauseStart);
        helpText->show();
        s.TestRunning = 0;
        s.BlankLine = separators::kDoubleCrLf;
        helpText->setPlainText(introtexts::joinParagraphs(testwin::helpPage(s.TestKind), s.BlankLine));
        helpButton->setText(QStringLiteral("Continue?"));
        pauseBanner->show();
        return;
    }
    s.TestRunning = 1;
    look::setBackground(helpButton, look::kLightGrey);
    stops_.helpClosed(w_.platform.timeOfDay());
    testwin::resumeClock(s, clock_, w_.platform.timeOfDay());
    helpText->hide();
    helpButton->setText(QStringLiteral("Help"));
    pauseBanner->hide();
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
    SectionFacts &facts = w_.facts;
    facts.ending = ending;
    facts.pauseCount = stops_.pauseCount;
    facts.pauseSeconds = int(stops_.pauseSeconds);
    facts.helpSeconds = int(stops_.helpSeconds);
    w_.unrecorded = true;
    hide();
    w_.showAnswerPage();
}

DesignedControls SectionWindow::designedControls() const
{
    return {
        {QStringLiteral("Form2"), this},
        {QStringLiteral("pace"), paceLabel},
        {QStringLiteral("TIMELEFT"), timeLeftLabel},
        {QStringLiteral("startlabel"), startLabel},
        {QStringLiteral("sectionname"), sectionNameLabel},
        {QStringLiteral("pauseflash"), pauseBanner},
        {QStringLiteral("Questnum"), questionNumberLabel},
        {QStringLiteral("Shape1"), figureRectangle},
        {QStringLiteral("Shape2"), figureSemicircle},
        {QStringLiteral("test1q9pic"), chartPicture},
        {QStringLiteral("rcbox"), passageBox},
        {QStringLiteral("Questiontext"), stemBox},
        {QStringLiteral("questiontext2"), comparisonStemBox},
        {QStringLiteral("answera"), choiceBoxA},
        {QStringLiteral("answerb"), choiceBoxB},
        {QStringLiteral("answerc"), choiceBoxC},
        {QStringLiteral("answerd"), choiceBoxD},
        {QStringLiteral("answere"), choiceBoxE},
        {QStringLiteral("a"), circleA},
        {QStringLiteral("b"), circleB},
        {QStringLiteral("C"), circleC},
        {QStringLiteral("D"), circleD},
        {QStringLiteral("E"), circleE},
        {QStringLiteral("confirm"), nextButton},
        {QStringLiteral("Nextquestion"), confirmButton},
        {QStringLiteral("pause"), pauseButton},
        {QStringLiteral("quit"), quitButton},
        {QStringLiteral("Command1"), endSectionButton},
        {QStringLiteral("Command2"), hideTimeButton},
        {QStringLiteral("helpbutt"), helpButton},
        {QStringLiteral("Text2"), helpText},
    };
}
