#pragma once

#include "ui/designed_control.h"

#include <QWidget>

class Platform;
class QPlainTextEdit;
class QPushButton;
class Coordinator;

// "Print Question": prints PrintText as the image of a text box that covers
// the window. Not modal; the answer page stays usable behind it.
class PrintWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintWindow(Coordinator &windows);

    // The design's name of every control beside its member.
    DesignedControls designedControls() const;

    // Places the two buttons by the screen's width.
    void load();

    QPlainTextEdit *printText;
    QPushButton *printButton;  // "Is printer ready?": prints
    QPushButton *cancelButton; // "Cancel printing"

public slots:
    void printNow();
    void cancel();

private:
    Coordinator &w_;
};
