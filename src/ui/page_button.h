#pragma once

#include <QPushButton>

// A button that opens one of a window's pages of text. The open page's
// button shows it by its colour alone; a screen reader is told instead that
// the button is a radio button, checked while its page is open, so the
// candidate hears which page is open without the button's look changing
// (a checkable button would be drawn pressed in).
class PageButton : public QPushButton {
    Q_OBJECT
public:
    explicit PageButton(QWidget *parent = nullptr);

    bool isOpen() const { return open_; }
    // Tells a screen reader of a change.
    void setOpen(bool open);

private:
    bool open_ = false;
};
