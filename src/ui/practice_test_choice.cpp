/*
 * Builds a row of radio buttons, one per entry of practicetests::kNumbers, and turns the option
 * being checked into testChosen with that test's number. setChosen and showTaken map a test number
 * back to its option. showTaken rewrites every option's text from the history entries for its
 * test.
 */
#include "ui/practice_test_choice.h"

#include "core/session/practice_tests.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

QString optionText(int testNumber, const QString &taken)
{
    const QString test = QStringLiteral("Test %1").arg(testNumber);
    // With no history words the option reads "Test N"; otherwise the words follow after a colon.
    return taken.isEmpty() ? test : test + QStringLiteral(": ") + taken;
}

} // namespace

PracticeTestChoice::PracticeTestChoice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("practiceTestChoice"));
    setAccessibleName(QStringLiteral("Practice test"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Practice test:"), this);
    row->addWidget(label);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int number = practicetests::kNumbers[i];
        options_[i] = new QRadioButton(optionText(number, {}), this);
        options_[i]->setObjectName(QStringLiteral("practiceTest%1").arg(number));
        options_[i]->setAccessibleDescription(
            QStringLiteral("The practice test the section takes its questions from; the arrow keys change it"));
        // Room for the longest words ("Test 3: taken 12×, last 800"), fixed so
        // that the row does not shift when the history's words arrive.
        options_[i]->setMinimumWidth(165);
        row->addWidget(options_[i]);
        connect(options_[i], &QRadioButton::toggled, this, &PracticeTestChoice::optionToggled);
    }
    row->addStretch();
    label->setBuddy(options_.front());
    // Checking the first option emits testChosen during construction, before any outside receiver
    // can be connected.
    options_.front()->setChecked(true);
}

void PracticeTestChoice::setChosen(int testNumber)
{
    if (practicetests::isPracticeTest(testNumber))
        options_[std::size_t(testNumber - practicetests::kNumbers.front())]->setChecked(true);
}

void PracticeTestChoice::showTaken(const std::vector<TestTaken> &taken)
{
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int number = practicetests::kNumbers[i];
        QString words;
        for (const TestTaken &t : taken)
            if (t.testNumber == number)
                words = takenText(t);
        options_[i]->setText(optionText(number, words));
    }
}

void PracticeTestChoice::optionToggled(bool on)
{
    // toggled also fires for the option that loses its check; only the newly checked option
    // reports.
    if (!on)
        return;
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i] == sender())
            emit testChosen(practicetests::kNumbers[i]);
}
