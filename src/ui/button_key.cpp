/*
 * Turns a key binding into a window-wide shortcut that clicks its button, and only while a mouse
 * could click that button too.
 */
#include "ui/button_key.h"

#include "core/access/keys.h"

#include <QAbstractButton>
#include <QKeySequence>

ButtonKey::ButtonKey(const keys::Binding &binding, QAbstractButton *button, QWidget *window)
    : QShortcut(window), button_(button)
{
    QList<QKeySequence> sequences;
    for (const QString &s : binding.sequences)
        sequences << QKeySequence::fromString(s, QKeySequence::PortableText);
    setKeys(sequences);
    setContext(Qt::WindowShortcut);
    connect(this, &QShortcut::activated, this, &ButtonKey::pressButton);
}

void ButtonKey::pressButton()
{
    if (clickable(button_))
        button_->click();
}

bool clickable(const QAbstractButton *button)
{
    if (!button->isVisible() || !button->isEnabled())
        return false;
    const QWidget *window = button->window();
    // The topmost widget at the button's centre must be the button itself or one of its children;
    // any other control there covers it.
    const QWidget *top = window->childAt(button->mapTo(window, button->rect().center()));
    return top == button || button->isAncestorOf(top);
}
