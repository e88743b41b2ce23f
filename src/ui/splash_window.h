#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTimer;
class Windows;

// The opening window: names the test and gives way to the intro window after
// 5.5 seconds, on any key, or on its first green button, exactly once.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(Windows &windows);

    void Form_Load();

    QLabel *Label1;
    QLabel *Label2;
    QLabel *lblPlatform;
    QLabel *Label5;
    QLabel *Label3;
    QLabel *lblCopyright;
    QLabel *Picture2;
    std::array<QPushButton *, 9> grebut{}; // grebut1 .. grebut9
    QTimer *Timer1;

    static constexpr int kDesignHeight = 4350; // twips
    static constexpr int kShortHeight = 2970;

public slots:
    void Timer1_Timer();
    void on_grebut1_clicked();
    void on_grebut4_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leave();

    Windows &w_;
    bool closed_ = false;
};
