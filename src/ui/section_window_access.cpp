// The section window's keys and what a screen reader hears of its controls.

#include "ui/section_window.h"

#include "core/access/keys.h"
#include "core/access/spoken.h"
#include "core/section/answer_flow.h"
#include "ui/button_key.h"
#include "ui/spoken_label.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
    for (int c = 1; c <= testwin::kChoiceCount; ++c) {
        QRadioButton *circle = circleButtons()[std::size_t(c - 1)];
        circle->setToolTip(spoken::choiceName(c));
        addKeys(this, circle, keys::choice(c));
    }
    addKeys(this, nextButton, keys::next());
    addKeys(this, confirmButton, keys::confirm());
    addKeys(this, pauseButton, keys::pause());
    addKeys(this, hideTimeButton, keys::hideTime());
    addKeys(this, endSectionButton, keys::endSection());
    addKeys(this, helpButton, keys::help());
}

// Names and descriptions for the controls whose captions do not say what
// they are. Buttons keep their captions as names and their tooltips as
// descriptions; the circles' descriptions follow the choices shown.
void SectionWindow::describeControls()
{
    for (int c = 1; c <= testwin::kChoiceCount; ++c) {
        const auto i = std::size_t(c - 1);
        circleButtons()[i]->setAccessibleName(spoken::choiceName(c));
        choiceBoxes()[i]->setAccessibleName(spoken::choiceName(c) + QStringLiteral(" text"));
        choiceBoxes()[i]->setAccessibleDescription(
            QStringLiteral("The text of answer choice %1").arg(QLatin1Char(char('A' + c - 1))));
    }
    timeLeftLabel->setAccessibleName(spoken::timeLeftName());
    paceLabel->setAccessibleName(spoken::paceGuide(1));
    nextButton->setAccessibleName(QStringLiteral("Next"));
    // The banner blinks by blanking; a screen reader hears it steadily.
    pauseBanner->setAccessibleName(testwin::pauseFlashCaption(false));
    pauseBanner->setAccessibleDescription(QStringLiteral("The clock is stopped while the help is open"));
    sectionNameLabel->setAccessibleDescription(QStringLiteral("The section being taken"));
    questionNumberLabel->setAccessibleDescription(
        QStringLiteral("The question on the screen of the section's questions"));
    startLabel->setAccessibleDescription(QStringLiteral("How to read the pace guide"));

    const struct {
        QPlainTextEdit *box;
        const char *name;
        const char *description;
    } kBoxes[] = {
        {stemBox, "Question", "The question being answered"},
        {comparisonStemBox, "Question", "The two quantities to compare"},
        {passageBox, "Reading passage", "The passage the questions of this group are about"},
        {helpText, "Help", "How to answer, the timing, the pace guide and the keys of this window"},
    };
    for (const auto &b : kBoxes) {
        b.box->setAccessibleName(QLatin1String(b.name));
        b.box->setAccessibleDescription(QLatin1String(b.description));
    }
}
