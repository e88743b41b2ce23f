// The section window's keys and what a screen reader hears of its controls.

#include "ui/section_reader.h"

#include "core/access/keys.h"
#include "core/access/spoken.h"
#include "core/bank/bank_content.h"
#include "core/section/answer_flow.h"
#include "core/session/session.h"
#include "ui/announcer.h"
#include "ui/button_key.h"
#include "ui/control_group.h"
#include "ui/reading_box.h"
#include "ui/shape.h"
#include "ui/spoken_label.h"
#include "ui_section_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

std::array<QRadioButton *, 5> circlesOf(Ui::SectionWindow &ui)
{
    return {ui.circleA, ui.circleB, ui.circleC, ui.circleD, ui.circleE};
}

std::array<QPlainTextEdit *, 5> choiceBoxesOf(Ui::SectionWindow &ui)
{
    return {ui.choiceBoxA, ui.choiceBoxB, ui.choiceBoxC, ui.choiceBoxD, ui.choiceBoxE};
}

void addKeys(QWidget *window, QAbstractButton *button, const keys::Binding &binding)
{
    new ButtonKey(binding, button, window);
    button->setToolTip(keys::withKeys(button->toolTip(), binding));
}

} // namespace

SectionReader::SectionReader(QWidget &window, Ui::SectionWindow &ui, ControlGroup &choiceGroup, Announcer &announcer,
                             const Session &s)
    : QObject(&window), window_(window), ui_(ui), choiceGroup_(choiceGroup), announcer_(announcer), s_(s)
{}

void SectionReader::setUp()
{
    setUpKeys();
    describeControls();
    setUpTabOrder();
}

// Every key presses a circle or a button through its click, so the key
// follows the two steps of an answer as the mouse does: CONFIRM's keys reach
// it only once NEXT has enabled it. A hidden circle (E on a comparison) and
// the circles under the help page take no key.
void SectionReader::setUpKeys()
{
    for (int c = 1; c <= section::kChoiceCount; ++c) {
        QRadioButton *circle = circlesOf(ui_)[std::size_t(c - 1)];
        circle->setToolTip(spoken::choiceName(c));
        addKeys(&window_, circle, keys::choice(c));
    }
    addKeys(&window_, ui_.nextButton, keys::next());
    addKeys(&window_, ui_.confirmButton, keys::confirm());
    addKeys(&window_, ui_.pauseButton, keys::pause());
    addKeys(&window_, ui_.hideTimeButton, keys::hideTime());
    addKeys(&window_, ui_.endSectionButton, keys::endSection());
    addKeys(&window_, ui_.helpButton, keys::help());

    auto *timeLeftKey = new QShortcut(&window_);
    QList<QKeySequence> sequences;
    for (const QString &key : keys::timeLeft().sequences)
        sequences << QKeySequence::fromString(key, QKeySequence::PortableText);
    timeLeftKey->setKeys(sequences);
    connect(timeLeftKey, &QShortcut::activated, this, &SectionReader::sayTimeLeft);
}

void SectionReader::sayTimeLeft()
{
    const Session &s = s_;
    announcer_.say(
        spoken::timeOnDemand(spoken::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds), s.PaceQuestion, s.PaceTenths));
}

// Names and descriptions for the controls whose captions do not say what
// they are. Buttons keep their captions as names and their tooltips as
// descriptions; the circles' descriptions follow the choices shown.
void SectionReader::describeControls()
{
    for (int c = 1; c <= section::kChoiceCount; ++c) {
        const auto i = std::size_t(c - 1);
        circlesOf(ui_)[i]->setAccessibleName(spoken::choiceName(c));
        choiceBoxesOf(ui_)[i]->setAccessibleName(spoken::choiceName(c) + QStringLiteral(" text"));
        choiceBoxesOf(ui_)[i]->setAccessibleDescription(
            QStringLiteral("The text of answer choice %1").arg(QLatin1Char(char('A' + c - 1))));
    }
    choiceGroup_.setAccessibleName(QStringLiteral("Answer choices"));
    ui_.timeLeftLabel->setAccessibleName(spoken::timeLeftName());
    ui_.paceLabel->setAccessibleName(spoken::paceGuide(1));
    ui_.nextButton->setAccessibleName(QStringLiteral("Next"));
    // The banner blinks by blanking; a screen reader hears it steadily.
    ui_.pauseBanner->setAccessibleName(section::pauseFlashCaption(false));
    ui_.pauseBanner->setAccessibleDescription(QStringLiteral("The clock is stopped while the help is open"));
    ui_.sectionNameLabel->setAccessibleDescription(QStringLiteral("The section being taken"));
    ui_.questionNumberLabel->setAccessibleDescription(
        QStringLiteral("The question on the screen of the section's questions"));
    ui_.startLabel->setAccessibleDescription(QStringLiteral("How to read the pace guide"));

    const struct {
        QPlainTextEdit *box;
        const char *name;
        const char *description;
    } kBoxes[] = {
        {ui_.stemBox, "Question", "The question being answered"},
        {ui_.comparisonStemBox, "Question", "The two quantities to compare"},
        {ui_.passageBox, "Reading passage", "The passage the questions of this group are about"},
        {ui_.helpText, "Help", "How to answer, the timing, the pace guide and the keys of this window"},
    };
    for (const auto &b : kBoxes) {
        b.box->setAccessibleName(QLatin1String(b.name));
        b.box->setAccessibleDescription(QLatin1String(b.description));
    }
    // A caret to read the question, the passage and the help line by line.
    for (QPlainTextEdit *box :
         std::initializer_list<QPlainTextEdit *>{ui_.stemBox, ui_.comparisonStemBox, ui_.passageBox, ui_.helpText})
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    // The pictures are Tab stops, named by what they are and described by
    // the question they belong to.
    ui_.chartPicture->setAccessibleName(QStringLiteral("Chart"));
    ui_.figureRectangle->setAccessibleName(QStringLiteral("Figure"));
    for (QWidget *picture : {static_cast<QWidget *>(ui_.chartPicture), static_cast<QWidget *>(ui_.figureRectangle)})
        picture->setFocusPolicy(Qt::TabFocus);
}

// The reading order of the screen: the picture above the question, the
// passage beside it, the question, the choices, then the button row left to
// right (Hide Time stands between Pause and End Section). The choices'
// texts are no stops of their own: each circle carries its choice's text.
void SectionReader::setUpTabOrder()
{
    for (QPlainTextEdit *box : choiceBoxesOf(ui_))
        box->setFocusPolicy(Qt::ClickFocus);
    for (QPlainTextEdit *box :
         std::initializer_list<QPlainTextEdit *>{ui_.passageBox, ui_.stemBox, ui_.comparisonStemBox, ui_.helpText})
        box->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget *> order = {
        ui_.chartPicture,     ui_.figureRectangle, ui_.passageBox,    ui_.stemBox,     ui_.comparisonStemBox,
        ui_.circleA,          ui_.circleB,         ui_.circleC,       ui_.circleD,     ui_.circleE,
        ui_.helpText,         ui_.nextButton,      ui_.confirmButton, ui_.pauseButton, ui_.hideTimeButton,
        ui_.endSectionButton, ui_.helpButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget *SectionReader::shownStemBox() const
{
    return ui_.stemBox->isHidden() ? ui_.comparisonStemBox : ui_.stemBox;
}

void SectionReader::describeFigure(int testNumber, int bankIndex)
{
    const std::pair<int, int> described{testNumber, bankIndex};
    if (describedItem_ == described)
        return;
    describedItem_ = described;
    const QString figure = bankIndex >= 0 ? bank::figureOf(testNumber, bankIndex) : QString();
    if (figure == shownFigure_)
        return;
    shownFigure_ = figure;
    ui_.chartPicture->setAccessibleDescription(figure);
    ui_.figureRectangle->setAccessibleDescription(figure);
}

// The question on screen is said whole, wherever the focus is: its number,
// its stem and what its picture shows. Said last, after the circles are
// cleared and the focus has moved, so nothing else follows it.
void SectionReader::announceQuestion()
{
    const Session &s = s_;
    const int q = s.CurrentQuestion;
    announcedQuestion_ = q;
    QWidget *focused = window_.focusWidget();
    if (!focused || focused->isHidden() || !focused->isEnabled())
        shownStemBox()->setFocus(Qt::OtherFocusReason);
    const bool pictured = !ui_.chartPicture->isHidden() || !ui_.figureRectangle->isHidden();
    announcer_.say(spoken::questionAnnouncement(q, s.SetSize, s.QuestionText[std::size_t(s.SetOffset + q)],
                                                pictured ? shownFigure_ : QString()));
}

// Controls wholly under the help page are hidden (nothing changes on the
// screen: the page covers them); those it covers in part stay shown but
// take no focus.
void SectionReader::coverQuestion(const std::array<QWidget *, section::kControlCount> &controls)
{
    focusBeforeHelp_ = window_.focusWidget();
    const QRect page = ui_.helpText->geometry();
    for (QWidget *w : controls) {
        if (w->isHidden() || w == ui_.helpText || !page.intersects(w->geometry()))
            continue;
        if (page.contains(w->geometry())) {
            w->hide();
            hiddenByHelp_.push_back(w);
        } else if (w->focusPolicy() != Qt::NoFocus) {
            unfocusableUnderHelp_.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    ui_.helpText->setFocus(Qt::OtherFocusReason);
}

void SectionReader::uncoverQuestion()
{
    if (hiddenByHelp_.empty() && unfocusableUnderHelp_.empty() && !focusBeforeHelp_)
        return;
    for (QWidget *w : hiddenByHelp_)
        w->show();
    for (const auto &[w, policy] : unfocusableUnderHelp_)
        w->setFocusPolicy(policy);
    hiddenByHelp_.clear();
    unfocusableUnderHelp_.clear();
    QWidget *back = focusBeforeHelp_;
    focusBeforeHelp_ = nullptr;
    if (back && back != ui_.helpText && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
    else
        shownStemBox()->setFocus(Qt::OtherFocusReason);
}
