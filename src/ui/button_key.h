#pragma once

#include <QShortcut>

class QAbstractButton;
namespace keys {
struct Binding;
}

// A window's keys for one of its buttons. The keys press the button through
// its own click, and only when a mouse could: the button shown, enabled and
// not covered at its centre by another control (the help page over the
// answer circles). So a key can do nothing that the mouse could not.
class ButtonKey : public QShortcut {
    Q_OBJECT
public:
    ButtonKey(const keys::Binding &binding, QAbstractButton *button, QWidget *window);

public slots:
    void pressButton();

private:
    QAbstractButton *button_;
};

// Whether a mouse could click the button now.
bool clickable(const QAbstractButton *button);
