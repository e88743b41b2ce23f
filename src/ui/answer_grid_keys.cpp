// The answer page's keys and what a screen reader hears of its controls.

#include "ui/answer_grid_keys.h"

#include "core/access/keys.h"
#include "ui/button_key.h"
#include "ui/look.h"
#include "ui_answer_page.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Binds the keys to the button through a ButtonKey made with the window, and names those keys in
// the button's tip.
void addKeys(QWidget *window, QAbstractButton *button, const QString &tip, const keys::Binding &binding)
{
    new ButtonKey(binding, button, window);
    button->setToolTip(keys::withKeys(tip, binding));
}

bool pressed(const keys::Binding &binding, const QKeyEvent *key)
{
    // The keypad's Enter is the Enter key.
    const QKeySequence sequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    // A binding may list several sequences, each read as portable text. Any match counts, so the
    // keypad's Enter, with its modifier stripped, matches a plain Enter.
    for (const QString &text : binding.sequences)
        if (QKeySequence::fromString(text, QKeySequence::PortableText) == sequence)
            return true;
    return false;
}

} // namespace

// Keys are set up first. Then every row's explain button is watched, so focus and key presses on
// it reach eventFilter.
AnswerGridKeys::AnswerGridKeys(QWidget &page, Ui::AnswerPage &ui, const Rows &rows)
    : QObject(&page), page_(page), ui_(ui), rows_(rows)
{
    setUpKeys();
    for (const answergrid::Row &r : rows_)
        r.explainButton->installEventFilter(this);
}

void AnswerGridKeys::setUpKeys()
{
    addKeys(&page_, ui_.saveButton, QStringLiteral("Save this test to review it later"), keys::save());
    addKeys(&page_, ui_.printTextButton, QStringLiteral("Print the text area"), keys::printText());
    addKeys(&page_, ui_.printScreenButton, QStringLiteral("Print this page"), keys::printScreen());
    addKeys(&page_, ui_.quitButton, QStringLiteral("Quit the program"), keys::quit());
    addKeys(&page_, ui_.helpButton, QStringLiteral("Show or clear the column explanations"), keys::pageHelp());

    // All explain buttons share one description naming the explain, previous-row and next-row
    // keys.
    const QString explainKeys = QStringLiteral("Shows the question's explanation (key: %1); %2 and %3 move between "
                                               "the questions")
                                    .arg(keys::explain().named, keys::previousRow().named, keys::nextRow().named);
    // The grid is one stop of the Tab order, at its current row: the arrow
    // keys move within it, so Tab goes on to the commands at once.
    for (const answergrid::Row &r : rows_) {
        r.explainButton->setAccessibleDescription(explainKeys);
        // ClickFocus keeps every button out of the Tab order until markCurrentRow gives the
        // current row's button StrongFocus.
        r.explainButton->setFocusPolicy(Qt::ClickFocus);
    }
    // These names and descriptions are what a screen reader speaks for these areas of the page.
    ui_.scoreBox->setAccessibleName(QStringLiteral("Score"));
    ui_.scoreBox->setAccessibleDescription(QStringLiteral("Your score and its percentile"));
    ui_.explanationText->setAccessibleName(QStringLiteral("Explanation"));
    ui_.explanationText->setAccessibleDescription(QStringLiteral("The explanation of the question chosen in the grid"));
    ui_.columnHelpText->setAccessibleName(QStringLiteral("Column help"));
    ui_.columnHelpText->setAccessibleDescription(QStringLiteral("What the columns of the grid mean"));
    ui_.getMoreButton->setAccessibleDescription(QStringLiteral("Opens the maker's web page"));
}

// The explanation buttons carry the grid's keys: Up and Down move the
// current row, Enter presses its button as a click does.
bool AnswerGridKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Finds which row's button the event is for. Other objects fall through untouched.
    for (int q = 1; q <= kRows; ++q) {
        if (watched != row(q).explainButton)
            continue;
        if (event->type() == QEvent::FocusIn)
            markCurrentRow(q);
        else if (event->type() == QEvent::KeyPress)
            return rowKey(q, static_cast<QKeyEvent *>(event));
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Returns true when the key is taken. Up or Down at an end is still swallowed, and Enter is
// swallowed even when the button cannot be clicked. Any other key, such as Tab, goes on to the
// button.
bool AnswerGridKeys::rowKey(int q, QKeyEvent *key)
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
        // Moving the focus also sends FocusIn, which marks the row too; that is harmless because
        // markCurrentRow ignores the row it already has.
        markCurrentRow(to);
    }
    return true;
}

void AnswerGridKeys::markCurrentRow(int q)
{
    if (q == currentRow_)
        return;
    // A currentRow_ below 1 means no row is marked yet, so there is nothing to clear.
    if (currentRow_ > 0) {
        QLabel *old = row(currentRow_).number;
        old->setAutoFillBackground(false);
        // Dropping the fill and the back property returns the old number to the page's background.
        old->setProperty(look::kBackProperty, QVariant());
        row(currentRow_).explainButton->setFocusPolicy(Qt::ClickFocus);
    }
    currentRow_ = q;
    look::setBackground(row(q).number, look::kLightYellow);
    // Only the marked row's button is a Tab stop. For example, moving from row 3 to row 4 leaves
    // row 3 with ClickFocus and gives row 4 StrongFocus.
    row(q).explainButton->setFocusPolicy(Qt::StrongFocus);
}
