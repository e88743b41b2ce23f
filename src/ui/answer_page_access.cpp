// The answer page's keys and what a screen reader hears of its controls.

#include "ui/answer_page.h"

#include "core/access/keys.h"
#include "ui/button_key.h"
#include "ui/look.h"
#include "ui_answer_page.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

void addKeys(QWidget *window, QAbstractButton *button, const QString &tip, const keys::Binding &binding)
{
    new ButtonKey(binding, button, window);
    button->setToolTip(keys::withKeys(tip, binding));
}

bool pressed(const keys::Binding &binding, const QKeyEvent *key)
{
    // The keypad's Enter is the Enter key.
    const QKeySequence sequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QString &text : binding.sequences)
        if (QKeySequence::fromString(text, QKeySequence::PortableText) == sequence)
            return true;
    return false;
}

} // namespace

void AnswerPage::setUpKeys()
{
    addKeys(this, ui->saveButton, QStringLiteral("Save this test to review it later"), keys::save());
    addKeys(this, ui->printTextButton, QStringLiteral("Print the text area"), keys::printText());
    addKeys(this, ui->printScreenButton, QStringLiteral("Print this page"), keys::printScreen());
    addKeys(this, ui->quitButton, QStringLiteral("Quit the program"), keys::quit());
    addKeys(this, ui->helpButton, QStringLiteral("Show or clear the column explanations"), keys::pageHelp());

    const QString explainKeys = QStringLiteral("Shows the question's explanation (key: %1); %2 and %3 move between "
                                               "the questions")
                                    .arg(keys::explain().named, keys::previousRow().named, keys::nextRow().named);
    // The grid is one stop of the Tab order, at its current row: the arrow
    // keys move within it, so Tab goes on to the commands at once.
    for (const Row &r : rows) {
        r.explainButton->setAccessibleDescription(explainKeys);
        r.explainButton->setFocusPolicy(Qt::ClickFocus);
    }
    ui->scoreBox->setAccessibleName(QStringLiteral("Score"));
    ui->scoreBox->setAccessibleDescription(QStringLiteral("Your score and its percentile"));
    ui->explanationText->setAccessibleName(QStringLiteral("Explanation"));
    ui->explanationText->setAccessibleDescription(QStringLiteral("The explanation of the question chosen in the grid"));
    ui->columnHelpText->setAccessibleName(QStringLiteral("Column help"));
    ui->columnHelpText->setAccessibleDescription(QStringLiteral("What the columns of the grid mean"));
    ui->getMoreButton->setAccessibleDescription(QStringLiteral("Opens the maker's web page"));
}

// The explanation buttons carry the grid's keys: Up and Down move the
// current row, Enter presses its button as a click does.
bool AnswerPage::eventFilter(QObject *watched, QEvent *event)
{
    for (int q = 1; q <= kRows; ++q) {
        if (watched != row(q).explainButton)
            continue;
        if (event->type() == QEvent::FocusIn)
            markCurrentRow(q);
        else if (event->type() == QEvent::KeyPress)
            return rowKey(q, static_cast<QKeyEvent *>(event));
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool AnswerPage::rowKey(int q, QKeyEvent *key)
{
    int to = q;
    if (pressed(keys::previousRow(), key))
        to = q - 1;
    else if (pressed(keys::nextRow(), key))
        to = q + 1;
    else if (pressed(keys::explain(), key)) {
        if (clickable(row(q).explainButton))
            row(q).explainButton->click();
        return true;
    } else
        return false;
    // Rows past the section's questions are hidden; the ends stay put.
    if (to >= 1 && to <= kRows && !row(to).explainButton->isHidden()) {
        row(to).explainButton->setFocus(Qt::OtherFocusReason);
        markCurrentRow(to);
    }
    return true;
}

// The current row's number stands on the program's light yellow, the mark
// of what is active; the grid's geometry and captions stay as designed. Its
// button alone is the grid's Tab stop.
void AnswerPage::markCurrentRow(int q)
{
    if (q == currentRow_)
        return;
    if (currentRow_ > 0) {
        QLabel *old = row(currentRow_).number;
        old->setAutoFillBackground(false);
        old->setProperty(look::kBackProperty, QVariant());
        row(currentRow_).explainButton->setFocusPolicy(Qt::ClickFocus);
    }
    currentRow_ = q;
    look::setBackground(row(q).number, look::kLightYellow);
    row(q).explainButton->setFocusPolicy(Qt::StrongFocus);
}
