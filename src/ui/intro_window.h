#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Windows;

// The intro window: section title, information pages, skill level, Start
// and Review Prior Test. Its load step is the program's start-up.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Windows &windows);

    void Form_Load();

    QLabel *Label1;
    QPushButton *helpbutt;
    QPushButton *cadentorbutt;
    QPushButton *hintsbutt;
    QPushButton *Command4;
    QPushButton *Command1;
    QLabel *Label3;
    QRadioButton *high;
    QRadioButton *medium;
    QRadioButton *low;
    QPlainTextEdit *Text2;

public slots:
    void on_low_clicked();
    void on_medium_clicked();
    void on_high_clicked();
    void on_Command4_clicked();
    void on_Command1_clicked();
    void on_helpbutt_clicked();
    void on_cadentorbutt_clicked();
    void on_hintsbutt_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage(QPushButton *pageButton, const QStringList &page);
    void selectByFocus(QRadioButton *option);

    Windows &w_;
};
