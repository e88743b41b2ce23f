#pragma once

#include <QWidget>

class Windows;

// The print window: prints the answer page's text area as an image.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Windows &windows);

    void Form_Load();

private:
    Windows &w_;
};
