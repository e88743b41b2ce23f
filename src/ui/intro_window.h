#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class PageButton;
class Coordinator;
class PracticeTestChoice;
enum class SkillLevel;
namespace Ui {
class IntroWindow;
}

// The intro window: section title, information pages, skill level, Start
// and Review Prior Test. Its controls come from its form (intro_window.ui);
// this class holds what they do. Its load step is the program's start-up.
class IntroWindow : public QWidget {
    Q_OBJECT
public:
    explicit IntroWindow(Coordinator &windows);
    ~IntroWindow() override;

    void load();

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
    void choosePracticeTest(int testNumber);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage(PageButton *pageButton, const QStringList &page);
    // The page's button in light yellow, the others in the button face; to
    // a screen reader, the page's button checked.
    void markPageButton(PageButton *pageButton);
    void selectByFocus(QRadioButton *option);
    void choose(SkillLevel level);

    std::unique_ptr<Ui::IntroWindow> ui;
    PracticeTestChoice *testChoice;
    // The three level options, High, Medium and Low, with their levels.
    struct LevelOption {
        QRadioButton *option;
        SkillLevel level;
    };
    std::array<LevelOption, 3> levelOptions() const;

    Coordinator &w_;
};
