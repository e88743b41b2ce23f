#pragma once

#include <QWidget>

class Platform;
class QPlainTextEdit;
class QPushButton;
class Windows;

// Prints the client area of a window as shown, on the default printer.
// Returns false after telling the candidate why nothing was printed.
bool printClientArea(QWidget *window, Platform &platform);

// "Print Question": prints PrintText as the image of a text box that covers
// the window. Not modal; the answer page stays usable behind it.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Windows &windows);

    // Places the two buttons by the screen's width.
    void Form_Load();

    QPlainTextEdit *Text1;
    QPushButton *Command1; // "Is printer ready?": prints
    QPushButton *Command2; // "Cancel printing"

public slots:
    void on_Command1_clicked();
    void on_Command2_clicked();

private:
    Windows &w_;
};
