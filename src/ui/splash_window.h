#pragma once

#include "ui/designed_control.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTimer;
class Coordinator;

// The opening window: names the test and gives way to the intro window after
// 5.5 seconds, on any key, or on its first green button, exactly once.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(Coordinator &windows);

    // The design's name of every control beside its member.
    DesignedControls designedControls() const;

    void load();

    QLabel *titleLabel;
    QLabel *pressAnyKeyLabel;
    QLabel *platformLabel;
    QLabel *offerLabel;
    QLabel *trademarkLabel;
    QLabel *copyrightLabel;
    QLabel *emblemPicture;
    std::array<QPushButton *, 9> greenButtons{}; // grebut1 .. grebut9
    QTimer *closeTimer;

    static constexpr int kDesignHeight = 4350; // twips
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

    Coordinator &w_;
    bool closed_ = false;
};
