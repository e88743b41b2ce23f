#pragma once

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

// Keys as a candidate presses them: to the widget in focus of an active
// window, so window shortcuts and the focused control both see them. Keys
// are written as QKeySequence text ("B", "Return", "Ctrl+E"); "KeypadEnter"
// is the keypad's Enter.
inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

inline void pressKey(QWidget *window, const QString &key)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    if (key == QLatin1String("KeypadEnter")) {
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        return;
    }
    const QKeyCombination combination = QKeySequence::fromString(key, QKeySequence::PortableText)[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

inline void pressKeys(QWidget *window, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pressKey(window, key);
}
