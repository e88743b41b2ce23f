#pragma once

#include <QLabel>
#include <QString>

// Tells a screen reader something wherever the keyboard focus is: a new
// question, the time asked for. Readers speak an object with the
// notification role when it appears, whatever has the focus, and ignore
// changes to unfocused objects; so every message appears anew. It takes no
// room and no focus, and nothing shows on the screen.
class Announcer : public QLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    // Said even when the same text was said last.
    void say(const QString &text);

protected:
    // Hidden with its window, it stays hidden when the window shows again,
    // so a reader is not told an old sentence as new.
    void hideEvent(QHideEvent *event) override;
};
