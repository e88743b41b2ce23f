#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class Coordinator;
namespace Ui {
class SplashWindow;
}

// The opening window: names the test and gives way to the intro window after
// 5.5 seconds, on any key, or on its first green button, exactly once. Its
// controls come from its form (splash_window.ui); its timer and its drawn
// emblem from this class.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(Coordinator &windows);
    ~SplashWindow() override;

    void load();

    static constexpr int kDesignHeight = 4350; // twips, as the form has it
    static constexpr int kShortHeight = 2970;

public slots:
    void closeTimerElapsed();
    void leaveByButton();
    void showExplanationsHint();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leave();

    std::unique_ptr<Ui::SplashWindow> ui;
    std::array<QPushButton *, 9> greenButtons; // greenButton1 .. greenButton9
    QTimer *closeTimer;
    Coordinator &w_;
    bool closed_ = false;
};
