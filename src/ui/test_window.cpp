/*
 * Builds the test window's controls by hand in twips and then drives it from a 1 ms precise timer.
 * While the section is stopped, each tick only flashes the pause banner. While it runs, each tick
 * advances the clock, expires the section when time runs out, updates the pace figure, lays out
 * and fills the current question, and calls fillBank. Every shown value is cached in a shown…
 * member, so a tick touches only the widgets whose content really changed. Clicks on the circles,
 * Next, Confirm, End Section, Hide Time, Pause and Help edit the shared Session and are dropped
 * while a box from box() is open or once over_ is set. Expiry, the last confirmed answer and End
 * Section each set over_, close open boxes, stop the session and hand over to form3.
 */
#include "ui/test_window.h"

#include "core/bank/bank_fill.h"
#include "ui/chart_picture.h"
#include "ui/answer_page.h"
#include "core/intro/intro_texts.h"
#include "ui/windows.h"
#include "ui/look.h"
#include "core/session/number_text.h"
#include "core/session/session.h"
#include "ui/shape.h"
#include "ui/twips.h"
#include "core/section/answer_flow.h"
#include "core/section/help_page.h"
#include "core/section/pacing.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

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

// Creates a widget as a child of parent and names it; the parent owns and deletes it.
template <class T>
T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A label with the given caption, point size and weight, starting from the label's inherited font.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, double points, bool bold)
{
    auto *label = make<QLabel>(parent, name);
    label->setText(caption);
    QFont f = label->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

// A read-only text box that never scrolls sideways: lines wrap at word boundaries, or anywhere
// when a word is longer than the line. Black text on white.
QPlainTextEdit *makeTextBox(QWidget *parent, const char *name, double points, bool bold)
{
    auto *box = make<QPlainTextEdit>(parent, name);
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

// TabFocus lets keyboard tabbing reach the button while a mouse click does not move focus to it.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *button = make<QPushButton>(parent, name);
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

// isHidden() == visible holds exactly when the widget's own state differs from the wanted one, so
// setVisible is called only on a real change and repeated ticks leave the widget alone.
void setShown(QWidget *w, bool visible)
{
    if (w->isHidden() == visible)
        w->setVisible(visible);
}

} // namespace

Form2::Form2(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("GMAT/GRE TEST"));
    // Starts at the large layout's client size; Form_Load shrinks it for small screens.
    twips::resizeClient(this, kClientWidth, kClientHeight);

    // Created back to front: the figure lies under everything, the help page
    // over the question area, the flash label over the start-up note. The
    // circle lies behind the rectangle, so that only its upper half shows: a
    // rectangle with a semicircle on top.
    Shape2 = new Shape(Shape::Kind::Circle, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    twips::place(Shape2, 4140, 360, 855, 975);
    Shape1 = new Shape(Shape::Kind::Rectangle, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    twips::place(Shape1, 4140, 840, 855, 495);
    // Both figure parts start hidden and light blue; applyLayout shows them and may refill them
    // per question.
    for (Shape *shape : {Shape1, Shape2}) {
        shape->setFillColor(testwin::kFigureLightBlue);
        shape->hide();
    }

    test1q9pic = make<QLabel>(this, "test1q9pic");
    test1q9pic->setPixmap(test1q9Picture());
    test1q9pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The whole 151 x 82 picture, clear of the stem box below it (top 1400).
    twips::place(test1q9pic, testwin::kChartLeft, testwin::kChartTop, testwin::kChartWidth, testwin::kChartHeight);
    // Hidden until a question layout shows it.
    test1q9pic->hide();

    pace = makeLabel(this, "pace", QStringLiteral("pace"), 9.75, false);
    pace->setAlignment(Qt::AlignCenter);
    pace->setToolTip(QStringLiteral("This is the Test Cadentor pace, it tells you approximately what question you "
                                    "should be on to finish the CAT on time."));
    look::setBackground(pace, look::kWhite);
    look::setForeground(pace, kBlack);
    twips::place(pace, 0, 0, 615, 255);

    TIMELEFT = makeLabel(this, "TIMELEFT", QStringLiteral("time"), 9.75, true);
    TIMELEFT->setAlignment(Qt::AlignCenter);
    TIMELEFT->setToolTip(QStringLiteral("This is time remaining. Note: time remaining does not show seconds until "
                                        "the last 5 minutes (as on test day)."));
    look::setBackground(TIMELEFT, look::kWhite);
    look::setForeground(TIMELEFT, kDarkRed);
    // The negative left starts the label 120 twips left of the client edge, so it is centred under
    // the narrower pace label above it.
    twips::place(TIMELEFT, -120, 240, 855, 255);

    startlabel = makeLabel(this, "startlabel",
                           QStringLiteral("The top number is the Test Cadentor pace, which will tell you "
                                          "approximately what question you should be on."),
                           6.75, false);
    startlabel->setWordWrap(true);
    startlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::setBackground(startlabel, look::kWhite);
    look::setForeground(startlabel, look::kRed);
    twips::place(startlabel, 720, 0, 3375, 495);

    sectionname = makeLabel(this, "sectionname", QStringLiteral("Section name"), 8.25, false);
    twips::place(sectionname, 1800, 120, 1695, 255);

    // Starts with the non-blank caption, which matches shownFlashBlank_ starting false, so
    // showStoppedClock sets text only once the flash state flips.
    pauseflash = makeLabel(this, "pauseflash", testwin::pauseFlashCaption(false), 12, true);
    look::setBackground(pauseflash, look::kWhite);
    look::setForeground(pauseflash, kFlashBlue);
    twips::place(pauseflash, 3600, 120, 2175, 375);
    pauseflash->hide();

    Questnum = makeLabel(this, "Questnum", QStringLiteral("Question#"), 8.25, false);
    twips::place(Questnum, 6240, 120, 2055, 255);

    rcbox = makeTextBox(this, "rcbox", 8.25, false);
    // The passage box always shows its vertical scroll bar, unlike the default set by makeTextBox.
    rcbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::place(rcbox, 60, 600, 4335, 5325);
    rcbox->hide();

    Questiontext = makeTextBox(this, "Questiontext", 9.75, true);
    twips::place(Questiontext, 1800, 1560, 8205, 975);
    // The comparison's stem box lies over the first and centres its lines,
    // so the two columns of a comparison stand side by side in the middle.
    questiontext2 = makeTextBox(this, "questiontext2", 9.75, true);
    QTextOption centred = questiontext2->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    questiontext2->document()->setDefaultTextOption(centred);
    twips::place(questiontext2, 1920, 600, 7695, 1815);
    questiontext2->hide();

    answera = makeTextBox(this, "answera", 8.25, true);
    answerb = makeTextBox(this, "answerb", 8.25, true);
    answerc = makeTextBox(this, "answerc", 8.25, true);
    answerd = makeTextBox(this, "answerd", 8.25, true);
    answere = makeTextBox(this, "answere", 8.25, true);
    // Boxes A to D share left and height, with tops 600 twips apart; E is placed separately,
    // further left, wider and taller.
    constexpr int kAnswerTops[] = {2880, 3480, 4080, 4680};
    for (int i = 0; i < 4; ++i)
        twips::place(answerBoxes()[std::size_t(i)], 1560, kAnswerTops[i], 8775, 600);
    twips::place(answere, 1320, 5280, 9015, 840);

    a = make<QRadioButton>(this, "a");
    b = make<QRadioButton>(this, "b");
    C = make<QRadioButton>(this, "C");
    D = make<QRadioButton>(this, "D");
    E = make<QRadioButton>(this, "E");
    // An exclusive group with ids 1..5, so idClicked passes the chosen letter as a number 1..5 to
    // on_circle_clicked, which stores it in Answers.
    circles = new QButtonGroup(this);
    circles->setExclusive(true);
    constexpr int kCircleTops[] = {2900, 3500, 4100, 4700, 5300};
    for (int i = 0; i < testwin::kChoiceCount; ++i) {
        QRadioButton *circle = circleButtons()[std::size_t(i)];
        look::setBackground(circle, look::kWhite);
        twips::place(circle, 1200, kCircleTops[i], 255, 255);
        circles->addButton(circle, i + 1);
    }

    // The button named confirm carries the caption "Next >>" and only enables Nextquestion;
    // Nextquestion, captioned "Confirm", records the answer.
    confirm = makeButton(this, "confirm", QStringLiteral("Next >>"),
                         QStringLiteral("Press to choose an answer then press confirm"));
    look::setBackground(confirm, look::kLightYellow);
    twips::place(confirm, 1320, kButtonTop, kButtonWidth, kButtonHeight);
    Nextquestion = makeButton(this, "Nextquestion", QStringLiteral("Confirm"),
                              QStringLiteral("Press to confirm your answer"));
    look::setBackground(Nextquestion, look::kWhite);
    // Starts disabled, so no answer can be recorded until the confirm button has been pressed.
    Nextquestion->setEnabled(false);
    pause = makeButton(this, "pause", QStringLiteral("Pause"), QStringLiteral("Press to Pause, press again to re-start"));
    quit = makeButton(this, "quit", QStringLiteral("Quit"), QStringLiteral("Quit test"));
    quit->hide(); // nothing shows it: the section is left by ending it
    Command1 = makeButton(this, "Command1", QStringLiteral("End Section"),
                          QStringLiteral("End section and go to review page"));
    helpbutt = makeButton(this, "helpbutt", QStringLiteral("Help"), QStringLiteral("Pause test and get help"));
    constexpr int kRowLefts[] = {2640, 4080, 5400, 6720, 8040};
    const std::array<QPushButton *, 5> row = {Nextquestion, pause, quit, Command1, helpbutt};
    for (std::size_t i = 0; i < row.size(); ++i)
        twips::place(row[i], kRowLefts[i], kButtonTop, kButtonWidth, kButtonHeight);
    // Hide Time stands in the row's gap left by the quit button, which is
    // never shown, so the row fits a small screen as well.
    Command2 = makeButton(this, "Command2", QStringLiteral("Hide Time"), QStringLiteral("Hide or Display time"));
    // Placed at the same left (5400) as the hidden quit button.
    twips::place(Command2, 5400, kButtonTop, kButtonWidth, kButtonHeight);
    for (QPushButton *button : {pause, Command1, Command2, helpbutt})
        look::setBackground(button, look::kLightGrey);

    Text2 = makeTextBox(this, "Text2", 8.25, false);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::place(Text2, 60, 600, kClientWidth - 180, 5400);
    Text2->hide();
    // Text2 was created after the banner and would cover it; raising the banner keeps it visible
    // over the help page.
    pauseflash->raise();

    // In the order of testwin::Control.
    controls_ = {Questiontext, questiontext2, rcbox, a, b, C, D, E, answera, answerb, answerc, answerd, answere,
                 Shape1, Shape2, test1q9pic, Nextquestion, pause, quit, Command1, helpbutt};

    // idClicked delivers the button id given in addButton, that is 1..5.
    connect(circles, &QButtonGroup::idClicked, this, &Form2::on_circle_clicked);
    connect(confirm, &QPushButton::clicked, this, &Form2::on_confirm_clicked);
    connect(Nextquestion, &QPushButton::clicked, this, &Form2::on_Nextquestion_clicked);
    connect(Command1, &QPushButton::clicked, this, &Form2::on_Command1_clicked);
    connect(Command2, &QPushButton::clicked, this, &Form2::on_Command2_clicked);
    connect(pause, &QPushButton::clicked, this, &Form2::on_pause_clicked);
    connect(helpbutt, &QPushButton::clicked, this, &Form2::on_helpbutt_clicked);

    // Ticks as fast as the platform allows from the moment the window exists.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    // A 1 ms interval with a precise timer: the tick runs as often as the event loop lets it, so
    // every step below caches what it shows.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    Timer1->start();
}

// Sets per-test separators and fonts, then adapts the geometry to the screen width. Large screens
// keep the constructor's size and only move the figure.
void Form2::Form_Load()
{
    Session &s = w_.session;
    s.LineBreak = separators::kCr;
    // For TestKind 2 or below 1, BlankLine is left as it was and the answer boxes keep 8.25
    // points.
    if (s.TestKind == 1 || s.TestKind > 2) {
        s.BlankLine = separators::kCrLf;
        for (QPlainTextEdit *box : answerBoxes())
            setPointSize(box, 8);
    }
    if (testwin::isLargeScreen(s.ScreenWidth)) {
        twips::setLeft(Shape1, testwin::kShapeLargeScreenLeft);
        twips::setLeft(Shape2, testwin::kShapeLargeScreenLeft);
        return;
    }
    // Small screens: a window that fits 640 pixels, and smaller,
    // regular-weight answers and stems.
    twips::resizeClient(this, kSmallClientWidth, kClientHeight);
    twips::setWidth(Text2, kSmallClientWidth - 180);
    for (QPlainTextEdit *box : answerBoxes())
        setPointSize(box, 6);
    setBold(Questiontext, false);
    setBold(questiontext2, false);
    for (QPlainTextEdit *box : answerBoxes())
        setBold(box, false);
}

// --- the tick ---

void Form2::Timer1_Timer()
{
    // A tick waiting in a message box is still running; ticks that fall due
    // meanwhile (the box's event loop delivers them) do nothing.
    if (inTick_)
        return;
    // Restores inTick_ to false on every return, including after a message box opened by expire
    // returns.
    const QScopedValueRollback<bool> running(inTick_, true);

    Session &s = w_.session;
    // Zero means stopped (pause box, help page or ended section): the clock is not advanced and
    // only the banner flashes.
    if (s.TestRunning == 0) {
        showStoppedClock();
        return;
    }
    const int q = s.CurrentQuestion;
    // Bounds-checked so that a question index outside the slots writes nothing; e.g. SetOffset 10
    // and q 3 set BankIndex[3] to 13.
    if (q >= 0 && q < Session::kQuestionSlots)
        s.BankIndex[q] = s.SetOffset + q;
    testwin::runClock(s, clock_, w_.platform.timeOfDay());
    showTimeLeft();
    // over_ makes this fire once. After expire returns, the rest of this tick still runs; later
    // ticks see TestRunning 0.
    if (s.SecondsLeft < 2 && !over_)
        expire();
    testwin::runPace(s);
    showPace();
    showQuestion();
    fillBank(s);
}

void Form2::showStoppedClock()
{
    // Two time-of-day readings feed pauseFlashBlank; the caption is set only when the blank state
    // flips.
    const double first = w_.platform.timeOfDay();
    const double second = w_.platform.timeOfDay();
    const bool blank = testwin::pauseFlashBlank(first, second);
    if (blank == shownFlashBlank_)
        return;
    shownFlashBlank_ = blank;
    pauseflash->setText(testwin::pauseFlashCaption(blank));
}

void Form2::showTimeLeft()
{
    const Session &s = w_.session;
    // Compares the inputs of the caption, not the caption, so timeLeftCaption runs only when
    // minutes or seconds change.
    const testwin::TimeLeftInputs inputs = testwin::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds);
    if (shownTimeLeft_ == inputs)
        return;
    shownTimeLeft_ = inputs;
    TIMELEFT->setText(testwin::timeLeftCaption(inputs));
}

void Form2::expire()
{
    // Set before anything else, so the box below takes no clicks and no later tick expires again.
    over_ = true;
    // Also closes a pause box still waiting; on_pause_clicked checks over_ when its box returns.
    w_.platform.closeOpenBoxes();
    box(kTimeExpired, Platform::BoxStyle::Information, kEndOfTest);
    w_.session.TestRunning = 0;
    handOver();
}

void Form2::showPace()
{
    const Session &s = w_.session;
    // The caption is rebuilt only when the question or the tenths differ from the last shown pair.
    const std::pair<int, int> figure{s.PaceQuestion, s.PaceTenths};
    if (shownPace_ != figure) {
        shownPace_ = figure;
        pace->setText(testwin::paceCaption(figure.first, figure.second));
    }
    // Once showsSectionName is true the start note is hidden and the section name shown; before
    // that the section name stays hidden.
    if (testwin::showsSectionName(s.ElapsedSeconds)) {
        setShown(startlabel, false);
        setShown(sectionname, true);
    } else {
        setShown(sectionname, false);
    }
}

void Form2::showQuestion()
{
    Session &s = w_.session;
    // Every tick sets the line break to CR LF, overriding the CR that Form_Load set.
    s.LineBreak = separators::kCrLf;

    const int q = s.CurrentQuestion;
    const testwin::LayoutKey key{s.TestKind, s.TestNumber, q, s.SetOffset, s.SetSize,
                                 testwin::isLargeScreen(s.ScreenWidth)};
    // The layout is recomputed only when the key changes, for instance when q moves to the next
    // question or the screen class differs.
    if (shownLayout_ != key) {
        applyLayout(testwin::questionLayout(key));
        shownLayout_ = key;
    }

    const int item = s.SetOffset + q;
    const bool inBank = item >= 0 && item < Session::kBankSlots;
    // Static, because bankText returns a reference that must stay valid after the lambda returns;
    // an out-of-bank item shows empty text.
    static const QString kNothing;
    const auto bankText = [&](const Session::PerItem<QString> &texts) -> const QString & {
        return inBank ? texts[std::size_t(item)] : kNothing;
    };

    // Only comparison questions update the second stem box; on other questions its text and cache
    // stay as they were.
    if (testwin::isQuantitativeComparison(s.TestKind, q))
        showText(questiontext2, shownStem2_, bankText(s.QuestionText));
    if (shownSectionName_ != s.SectionName) {
        shownSectionName_ = s.SectionName;
        sectionname->setText(s.SectionName);
    }
    const std::pair<int, int> number{q, s.SetSize};
    if (shownQuestnum_ != number) {
        shownQuestnum_ = number;
        // Reads "Question", q, " of ", SetSize, with the spacing that signedText produces.
        Questnum->setText(QStringLiteral("Question") + signedText(q) + QStringLiteral(" of ") + signedText(s.SetSize));
    }
    showText(Questiontext, shownStem_, bankText(s.QuestionText));
    const std::array<const Session::PerItem<QString> *, 5> choices = {&s.ChoiceA, &s.ChoiceB, &s.ChoiceC, &s.ChoiceD,
                                                                      &s.ChoiceE};
    for (std::size_t i = 0; i < choices.size(); ++i)
        showText(answerBoxes()[i], shownChoices_[i], bankText(*choices[i]));

    // For questions that belong to a passage group, group->first indexes PassageText.
    if (const auto group = testwin::passageGroup(s.TestKind, q)) {
        const QString &passage = s.PassageText[std::size_t(group->first)];
        // Composed only when the passage or the separator differs from what
        // the box was last given.
        if (!shownPassageFrom_ || shownPassageFrom_->group != group->first || shownPassageFrom_->large != key.largeScreen
            || shownPassageFrom_->passage != passage || shownPassageFrom_->blankLine != s.BlankLine) {
            shownPassageFrom_ = PassageInputs{group->first, key.largeScreen, passage, s.BlankLine};
            showText(rcbox, shownPassage_, testwin::passageBoxText(*group, key.largeScreen, passage, s.BlankLine));
        }
    }
}

// Moves, resizes and shows or hides each control as its placement says. A placement's unset fields
// keep the control's current twips geometry, and visibility changes only when it is set.
void Form2::applyLayout(const testwin::QuestionLayout &layout)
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
        Shape1->setFillColor(*layout.shape1Fill);
    if (layout.shape2Fill)
        Shape2->setFillColor(*layout.shape2Fill);
}

void Form2::showText(QPlainTextEdit *box, QString &shown, const QString &text)
{
    // setPlainText lays the whole box out again, so only a real change is set.
    if (shown == text)
        return;
    shown = text;
    // shown is the caller's cache member, updated before the box so the two always match.
    box->setPlainText(text);
}

// --- answer flow ---

void Form2::on_circle_clicked(int choice)
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    const int q = s.CurrentQuestion;
    // A choice outside the slots is not stored, but the buttons still reset.
    if (q >= 0 && q < Session::kQuestionSlots)
        s.Answers[q] = choice;
    // A new choice disables Nextquestion again, so it must be confirmed afresh before it is
    // recorded.
    look::setBackground(Nextquestion, look::kLightGrey);
    Nextquestion->setEnabled(false);
    confirm->setEnabled(true);
}

void Form2::on_confirm_clicked()
{
    if (ignoresClicks())
        return;
    Nextquestion->setEnabled(true);
}

void Form2::on_Nextquestion_clicked()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    // Disabled before the check, so even a refused attempt needs a fresh confirm.
    Nextquestion->setEnabled(false);
    confirm->setEnabled(true);
    if (!testwin::canConfirm(s)) {
        w_.platform.beep();
        box(kChoiceMissing, Platform::BoxStyle::Information, QString());
        return;
    }
    // recordConfirmedAnswer reports whether that was the last question. On the last, the section
    // ends as on expiry, and chooseNextSet still runs after the hand-over.
    const bool last = testwin::recordConfirmedAnswer(s);
    clearCircles();
    look::setBackground(Nextquestion, look::kLightGrey);
    if (last) {
        over_ = true;
        w_.platform.closeOpenBoxes();
        s.TestRunning = 0;
        box(kAllFinished, Platform::BoxStyle::Information, kEndOfTest);
        handOver();
    }
    testwin::chooseNextSet(s);
}

void Form2::clearCircles()
{
    // An exclusive group keeps one button checked; exclusivity is lifted so all five can be
    // cleared, then restored.
    circles->setExclusive(false);
    for (QRadioButton *circle : circleButtons())
        circle->setChecked(false);
    circles->setExclusive(true);
}

// --- command buttons ---

void Form2::on_Command1_clicked()
{
    if (ignoresClicks())
        return;
    // Only a Yes answer ends the section.
    const bool yes = box(kEndSectionQuestion, Platform::BoxStyle::Question, QStringLiteral("Quit?")) == Platform::kYes;
    // Time may have run out while the question was open; that ending stands.
    if (!yes || over_)
        return;
    over_ = true;
    w_.platform.closeOpenBoxes();
    w_.session.TestRunning = 0;
    handOver();
}

// The title bar's close button would otherwise end the program and lose the
// section; it asks as End Section does and leads to the answer page on Yes.
void Form2::closeEvent(QCloseEvent *event)
{
    // The close is always refused. When the section is already over the event does nothing;
    // otherwise it asks as End Section does.
    event->ignore();
    if (!over_)
        on_Command1_clicked();
}

void Form2::on_Command2_clicked()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    // TimeHidden counts presses: 0 becomes 1 and hides the time; 1 becomes 2, which resets to 0
    // and shows it again.
    s.TimeHidden = s.TimeHidden + 1;
    const bool hidden = s.TimeHidden == 1;
    if (!hidden)
        s.TimeHidden = 0;
    TIMELEFT->setVisible(!hidden);
    pace->setVisible(!hidden);
    Command2->setText(hidden ? QStringLiteral("show time") : QStringLiteral("hide time"));
}

void Form2::on_pause_clicked()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    // Outside a box only the help stops the clock. The help has already
    // paused the section: its interval covers this pause, so the clock stays
    // stopped under the help page and its banner until Help is pressed again.
    const bool inHelp = s.TestRunning == 0;
    // Yellow while the pause box is open, grey again when it is answered.
    look::setBackground(pause, look::kLightYellow);
    if (inHelp) {
        box(kPaused, Platform::BoxStyle::Information, QStringLiteral("Pause"));
        look::setBackground(pause, look::kLightGrey);
        return;
    }
    s.TestRunning = 0;
    // PauseStart marks when the clock stopped; resumeClock uses it with clock_ to carry on from
    // the current time.
    s.PauseStart = w_.platform.timeOfDay();
    box(kPaused, Platform::BoxStyle::Information, QStringLiteral("Pause"));
    if (over_) // a box of an ended section is closed, not answered
        return;
    s.TestRunning = 1;
    look::setBackground(pause, look::kLightGrey);
    testwin::resumeClock(s, clock_, w_.platform.timeOfDay());
}

void Form2::on_helpbutt_clicked()
{
    if (ignoresClicks())
        return;
    Session &s = w_.session;
    // Running means Help opens the help page and stops the clock; otherwise Help closes it and
    // restarts the clock.
    if (s.TestRunning == 1) {
        look::setBackground(helpbutt, look::kLightYellow);
        s.PauseStart = w_.platform.timeOfDay();
        Text2->show();
        s.TestRunning = 0;
        // The help page's paragraphs are joined with double CR LF; closing the help resets
        // BlankLine to CR LF.
        s.BlankLine = separators::kDoubleCrLf;
        Text2->setPlainText(introtexts::joinParagraphs(testwin::helpPage(s.TestKind), s.BlankLine));
        helpbutt->setText(QStringLiteral("Continue?"));
        // Shown while stopped, so showStoppedClock makes it flash on every tick until Help is
        // pressed again.
        pauseflash->show();
        return;
    }
    s.TestRunning = 1;
    look::setBackground(helpbutt, look::kLightGrey);
    testwin::resumeClock(s, clock_, w_.platform.timeOfDay());
    Text2->hide();
    helpbutt->setText(QStringLiteral("Help"));
    pauseflash->hide();
    s.BlankLine = separators::kCrLf;
}

// --- message boxes and the end of the section ---

int Form2::box(const QString &text, Platform::BoxStyle style, const QString &title)
{
    // openBoxes_ stays raised while the box is open and is restored afterwards, so nested boxes
    // count and ignoresClicks holds throughout.
    const QScopedValueRollback<int> open(openBoxes_, openBoxes_ + 1);
    return w_.platform.messageBox(text, style, title);
}

void Form2::handOver()
{
    // Hides this window and shows the answer page held by the coordinator.
    hide();
    w_.form3().show();
}
