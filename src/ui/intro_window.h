#pragma once

#include "ui/designed_control.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Coordinator;
enum class SkillLevel;

// The intro window: section title, information pages, skill level, Start
// and Review Prior Test. Its load step is the program's start-up.
class IntroWindow : public QWidget {
    Q_OBJECT
public:
    explicit IntroWindow(Coordinator &windows);

    // The design's name of every control beside its member.
    DesignedControls designedControls() const;

    void load();

    QLabel *titleLabel;
    QPushButton *instructionsButton;
    QPushButton *aboutButton;
    QPushButton *howToBuyButton;
    QPushButton *startButton;
    QPushButton *reviewButton;
    QPushButton *historyButton;
    QLabel *levelNote;
    QRadioButton *highLevel;
    QRadioButton *mediumLevel;
    QRadioButton *lowLevel;
    QPlainTextEdit *pageText;

public slots:
    void chooseLow();
    void chooseMedium();
    void chooseHigh();
    void start();
    void reviewSavedTest();
    void showInstructions();
    void showAbout();
    void showHowToBuy();
    void showHistory();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage(QPushButton *pageButton, const QStringList &page);
    void selectByFocus(QRadioButton *option);
    void choose(SkillLevel level);

    Coordinator &w_;
};
