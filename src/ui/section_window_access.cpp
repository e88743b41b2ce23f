// The section window's keys and what a screen reader hears of its controls.

#include "ui/section_window.h"

#include "core/access/keys.h"
#include "core/access/spoken.h"
#include "core/bank/bank_content.h"
#include "core/section/answer_flow.h"
#include "core/session/session.h"
#include "ui/announcer.h"
#include "ui/button_key.h"
#include "ui/control_group.h"
#include "ui/coordinator.h"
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

void addKeys(QWidget *window, QAbstractButton *button, const keys::Binding &binding)
{
    new ButtonKey(binding, button, window);
    button->setToolTip(keys::withKeys(button->toolTip(), binding));
}

} // namespace

// Every key presses a circle or a button through its click, so the key
// follows the two steps of an answer as the mouse does: CONFIRM's keys reach
// it only once NEXT has enabled it. A hidden circle (E on a comparison) and
// the circles under the help page take no key.
void SectionWindow::setUpKeys()
{
    for (int c = 1; c <= section::kChoiceCount; ++c) {
        QRadioButton *circle = circleButtons()[std::size_t(c - 1)];
        circle->setToolTip(spoken::choiceName(c));
        addKeys(this, circle, keys::choice(c));
    }
    addKeys(this, ui->nextButton, keys::next());
    addKeys(this, ui->confirmButton, keys::confirm());
    addKeys(this, ui->pauseButton, keys::pause());
    addKeys(this, ui->hideTimeButton, keys::hideTime());
    addKeys(this, ui->endSectionButton, keys::endSection());
    addKeys(this, ui->helpButton, keys::help());

    auto *timeLeftKey = new QShortcut(this);
    QList<QKeySequence> sequences;
    for (const QString &key : keys::timeLeft().sequences)
        sequences << QKeySequence::fromString(key, QKeySequence::PortableText);
    timeLeftKey->setKeys(sequences);
    connect(timeLeftKey, &QShortcut::activated, this, &SectionWindow::sayTimeLeft);
}

void SectionWindow::sayTimeLeft()
{
    const Session &s = w_.session;
    announcer->say(
        spoken::timeOnDemand(spoken::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds), s.PaceQuestion, s.PaceTenths));
}

// Names and descriptions for the controls whose captions do not say what
// they are. Buttons keep their captions as names and their tooltips as
// descriptions; the circles' descriptions follow the choices shown.
void SectionWindow::describeControls()
{
    for (int c = 1; c <= section::kChoiceCount; ++c) {
        const auto i = std::size_t(c - 1);
        circleButtons()[i]->setAccessibleName(spoken::choiceName(c));
        choiceBoxes()[i]->setAccessibleName(spoken::choiceName(c) + QStringLiteral(" text"));
        choiceBoxes()[i]->setAccessibleDescription(
            QStringLiteral("The text of answer choice %1").arg(QLatin1Char(char('A' + c - 1))));
    }
    choiceGroup->setAccessibleName(QStringLiteral("Answer choices"));
    ui->timeLeftLabel->setAccessibleName(spoken::timeLeftName());
    ui->paceLabel->setAccessibleName(spoken::paceGuide(1));
    ui->nextButton->setAccessibleName(QStringLiteral("Next"));
    // The banner blinks by blanking; a screen reader hears it steadily.
    ui->pauseBanner->setAccessibleName(section::pauseFlashCaption(false));
    ui->pauseBanner->setAccessibleDescription(QStringLiteral("The clock is stopped while the help is open"));
    ui->sectionNameLabel->setAccessibleDescription(QStringLiteral("The section being taken"));
    ui->questionNumberLabel->setAccessibleDescription(
        QStringLiteral("The question on the screen of the section's questions"));
    ui->startLabel->setAccessibleDescription(QStringLiteral("How to read the pace guide"));

    const struct {
        QPlainTextEdit *box;
        const char *name;
        const char *description;
    } kBoxes[] = {
        {ui->stemBox, "Question", "The question being answered"},
        {ui->comparisonStemBox, "Question", "The two quantities to compare"},
        {ui->passageBox, "Reading passage", "The passage the questions of this group are about"},
        {ui->helpText, "Help", "How to answer, the timing, the pace guide and the keys of this window"},
    };
    for (const auto &b : kBoxes) {
        b.box->setAccessibleName(QLatin1String(b.name));
        b.box->setAccessibleDescription(QLatin1String(b.description));
    }
    // A caret to read the question, the passage and the help line by line.
    for (QPlainTextEdit *box :
         std::initializer_list<QPlainTextEdit *>{ui->stemBox, ui->comparisonStemBox, ui->passageBox, ui->helpText})
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    // The pictures are Tab stops, named by what they are and described by
    // the question they belong to.
    ui->chartPicture->setAccessibleName(QStringLiteral("Chart"));
    ui->figureRectangle->setAccessibleName(QStringLiteral("Figure"));
    for (QWidget *picture : {static_cast<QWidget *>(ui->chartPicture), static_cast<QWidget *>(ui->figureRectangle)})
        picture->setFocusPolicy(Qt::TabFocus);
}

// The reading order of the screen: the picture above the question, the
// passage beside it, the question, the choices, then the button row left to
// right (Hide Time stands between Pause and End Section). The choices'
// texts are no stops of their own: each circle carries its choice's text.
void SectionWindow::setUpTabOrder()
{
    for (QPlainTextEdit *box : choiceBoxes())
        box->setFocusPolicy(Qt::ClickFocus);
    for (QPlainTextEdit *box :
         std::initializer_list<QPlainTextEdit *>{ui->passageBox, ui->stemBox, ui->comparisonStemBox, ui->helpText})
        box->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget *> order = {
        ui->chartPicture,     ui->figureRectangle, ui->passageBox,    ui->stemBox,     ui->comparisonStemBox,
        ui->circleA,          ui->circleB,         ui->circleC,       ui->circleD,     ui->circleE,
        ui->helpText,         ui->nextButton,      ui->confirmButton, ui->pauseButton, ui->hideTimeButton,
        ui->endSectionButton, ui->helpButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget *SectionWindow::shownStemBox() const
{
    return ui->stemBox->isHidden() ? ui->comparisonStemBox : ui->stemBox;
}

void SectionWindow::describeFigure(int testNumber, int bankIndex)
{
    const std::pair<int, int> described{testNumber, bankIndex};
    if (describedItem_ == described)
        return;
    describedItem_ = described;
    const QString figure = bankIndex >= 0 ? bank::figureOf(testNumber, bankIndex) : QString();
    if (figure == shownFigure_)
        return;
    shownFigure_ = figure;
    ui->chartPicture->setAccessibleDescription(figure);
    ui->figureRectangle->setAccessibleDescription(figure);
}

// The question on screen is said whole, wherever the focus is: its number,
// its stem and what its picture shows. Said last, after the circles are
// cleared and the focus has moved, so nothing else follows it.
void SectionWindow::announceQuestion()
{
    const Session &s = w_.session;
    const int q = s.CurrentQuestion;
    announcedQuestion_ = q;
    QWidget *focused = focusWidget();
    if (!focused || focused->isHidden() || !focused->isEnabled())
        shownStemBox()->setFocus(Qt::OtherFocusReason);
    const bool pictured = !ui->chartPicture->isHidden() || !ui->figureRectangle->isHidden();
    announcer->say(spoken::questionAnnouncement(q, s.SetSize, s.QuestionText[std::size_t(s.SetOffset + q)],
                                                pictured ? shownFigure_ : QString()));
}

// Controls wholly under the help page are hidden (nothing changes on the
// screen: the page covers them); those it covers in part stay shown but
// take no focus.
void SectionWindow::coverQuestion()
{
    focusBeforeHelp_ = focusWidget();
    const QRect page = ui->helpText->geometry();
    for (QWidget *w : controls_) {
        if (w->isHidden() || w == ui->helpText || !page.intersects(w->geometry()))
            continue;
        if (page.contains(w->geometry())) {
            w->hide();
            hiddenByHelp_.push_back(w);
        } else if (w->focusPolicy() != Qt::NoFocus) {
            unfocusableUnderHelp_.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    ui->helpText->setFocus(Qt::OtherFocusReason);
}

void SectionWindow::uncoverQuestion()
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
    if (back && back != ui->helpText && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
    else
        shownStemBox()->setFocus(Qt::OtherFocusReason);
}
