#pragma once

#include "core/section/question_layout.h"
#include "core/section/section_clock.h"
#include "core/section/section_end.h"
#include "platform/platform.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class Shape;
class Coordinator;

// The test window: one question at a time against the section clock, with
// the pacing guide, the answer circles, NEXT and CONFIRM, and the section's
// command buttons. Its 1 ms tick refreshes everything that changes without a
// click; a tick in which nothing visible changes sets nothing on the screen.
class TestWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestWindow(Coordinator &windows);

    void load();

    // Clock and pacing guide
    QLabel *paceLabel;
    QLabel *timeLeftLabel;
    QLabel *startLabel;
    QLabel *sectionNameLabel;
    QLabel *pauseBanner;
    QLabel *questionNumberLabel;
    // Question
    Shape *figureRectangle;
    Shape *figureSemicircle;
    QLabel *chartPicture;
    QPlainTextEdit *passageBox;
    QPlainTextEdit *stemBox;
    QPlainTextEdit *comparisonStemBox;
    QPlainTextEdit *choiceBoxA;
    QPlainTextEdit *choiceBoxB;
    QPlainTextEdit *choiceBoxC;
    QPlainTextEdit *choiceBoxD;
    QPlainTextEdit *choiceBoxE;
    QRadioButton *circleA;
    QRadioButton *circleB;
    QRadioButton *circleC;
    QRadioButton *circleD;
    QRadioButton *circleE;
    QButtonGroup *circleGroup; // ids 1..5 are the choices A..E
    // Button row
    QPushButton *nextButton;    // NEXT
    QPushButton *confirmButton; // CONFIRM
    QPushButton *pauseButton;
    QPushButton *quitButton;
    QPushButton *endSectionButton;
    QPushButton *hideTimeButton;
    QPushButton *helpButton;
    // Help page
    QPlainTextEdit *helpText;

    QTimer *tickTimer;

    std::array<QPlainTextEdit *, 5> choiceBoxes() const
    {
        return {choiceBoxA, choiceBoxB, choiceBoxC, choiceBoxD, choiceBoxE};
    }
    std::array<QRadioButton *, 5> circleButtons() const { return {circleA, circleB, circleC, circleD, circleE}; }

    // Design geometry of the controls that are not part of the question
    // layout, in twips.
    static constexpr int kClientWidth = 10455;     // holds the large layout (answer C ends at 10340)
    static constexpr int kSmallClientWidth = 9375; // the small layout ends at 9300
    static constexpr int kClientHeight = 6800;
    static constexpr int kButtonTop = 6120;
    static constexpr int kButtonWidth = 1215;
    static constexpr int kButtonHeight = 495;

public slots:
    void tick();
    void chooseAnswer(int choice); // the five circles, choice 1..5
    void takeAnswer();
    void confirmAnswer();
    void endSection();
    void toggleTimeShown();
    void pauseSection();
    void toggleHelp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Steps of the running tick.
    void showTimeLeft();
    void expire();
    void showPace();
    void showQuestion();
    void showStoppedClock();

    void applyLayout(const testwin::QuestionLayout &layout);
    void showText(QPlainTextEdit *box, QString &shown, const QString &text);
    void clearCircles();

    // A message box of this window. While one is open the window takes no
    // clicks, as behind any modal box; the clock's ticks go on.
    int box(const QString &text, Platform::BoxStyle style, const QString &title);
    bool ignoresClicks() const { return openBoxes_ > 0 || over_; }
    // The section is over: hide this window and show the answer page.
    void handOver(SectionEnd ending);
    // Seconds the clock has stood still since `since`, a time of day.
    double stoppedFor(double since);

    QWidget *control(testwin::Control c) const { return controls_[std::size_t(c)]; }

    Coordinator &w_;
    std::array<QWidget *, testwin::kControlCount> controls_{};

    testwin::ClockMemory clock_;
    bool inTick_ = false;
    int openBoxes_ = 0;
    bool over_ = false; // one of the three endings has begun; nothing else may end or restart the section

    // The clock's stops as they happen, for the history: the record keeps
    // none of them. A Pause pressed on the help page is part of the help.
    int pauseCount_ = 0;
    double pauseSeconds_ = 0.0;
    double helpSeconds_ = 0.0;
    std::optional<double> helpSince_;

    // What the screen shows, so a tick only touches what changes.
    std::optional<testwin::LayoutKey> shownLayout_;
    std::optional<testwin::TimeLeftInputs> shownTimeLeft_;
    std::optional<std::pair<int, int>> shownPace_;
    std::optional<std::pair<int, int>> shownQuestnum_;
    bool shownFlashBlank_ = false;
    QString shownSectionName_;
    QString shownStem_;
    QString shownStem2_;
    QString shownPassage_;
    struct PassageInputs {
        int group;
        bool large;
        QString passage;
        QString blankLine;
    };
    std::optional<PassageInputs> shownPassageFrom_;
    std::array<QString, 5> shownChoices_;
};
