#pragma once

#include "ui/designed_control.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class Coordinator;
namespace Ui {
class Form4;
}

// "Print Question": prints PrintText as the image of a text box that covers
// the window. Not modal; the answer page stays usable behind it. Its
// controls come from its form (print_window.ui).
class PrintWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintWindow(Coordinator &windows);
    ~PrintWindow() override;

    // The design's name of every control beside the control.
    DesignedControls designedControls() const;

    // Places the two buttons by the screen's width.
    void load();

public slots:
    void printNow();
    void cancel();

private:
    std::unique_ptr<Ui::Form4> ui;
    // The form's controls by what they do.
    QPlainTextEdit *printText;
    QPushButton *printButton;  // "Is printer ready?": prints
    QPushButton *cancelButton; // "Cancel printing"
    Coordinator &w_;
};
