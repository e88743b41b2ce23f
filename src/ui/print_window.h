#pragma once

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class Coordinator;
namespace Ui {
class PrintWindow;
}

// "Print Question": prints PrintText as the image of a text box that covers
// the window. Not modal; the answer page stays usable behind it. Its
// controls come from its form (print_window.ui).
class PrintWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintWindow(Coordinator &windows);
    ~PrintWindow() override;

    // Places the two buttons by the screen's width.
    void load();

public slots:
    void printNow();
    void cancel();

private:
    std::unique_ptr<Ui::PrintWindow> ui;
    Coordinator &w_;
};
