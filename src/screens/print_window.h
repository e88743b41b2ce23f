#pragma once

#include <QWidget>

class Platform;
class Windows;

// Prints the client area of a window as shown, on the default printer.
// Returns false after telling the candidate why nothing was printed.
bool printClientArea(QWidget *window, Platform &platform);

// The print window: prints the answer page's text area as an image.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Windows &windows);

    void Form_Load();

private:
    Windows &w_;
};
