#pragma once

#include "core/section/question_layout.h"
#include "core/section/section_clock.h"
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
class Windows;

// The test window: one question at a time against the section clock, with
// the pacing guide, the answer circles, NEXT and CONFIRM, and the section's
// command buttons. Its 1 ms tick refreshes everything that changes without a
// click; a tick in which nothing visible changes sets nothing on the screen.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Windows &windows);

    void Form_Load();

    // Clock and pacing guide
    QLabel *pace;
    QLabel *TIMELEFT;
    QLabel *startlabel;
    QLabel *sectionname;
    QLabel *pauseflash;
    QLabel *Questnum;
    // Question
    Shape *Shape1;
    Shape *Shape2;
    QLabel *test1q9pic;
    QPlainTextEdit *rcbox;
    QPlainTextEdit *Questiontext;
    QPlainTextEdit *questiontext2;
    QPlainTextEdit *answera;
    QPlainTextEdit *answerb;
    QPlainTextEdit *answerc;
    QPlainTextEdit *answerd;
    QPlainTextEdit *answere;
    QRadioButton *a;
    QRadioButton *b;
    QRadioButton *C;
    QRadioButton *D;
    QRadioButton *E;
    QButtonGroup *circles; // ids 1..5 are the choices A..E
    // Button row
    QPushButton *confirm;      // NEXT
    QPushButton *Nextquestion; // CONFIRM
    QPushButton *pause;
    QPushButton *quit;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *helpbutt;
    // Help page
    QPlainTextEdit *Text2;

    QTimer *Timer1;

    std::array<QPlainTextEdit *, 5> answerBoxes() const { return {answera, answerb, answerc, answerd, answere}; }
    std::array<QRadioButton *, 5> circleButtons() const { return {a, b, C, D, E}; }

    // Design geometry of the controls that are not part of the question
    // layout, in twips.
    static constexpr int kClientWidth = 10455;     // holds the large layout (answer C ends at 10340)
    static constexpr int kSmallClientWidth = 9375; // the small layout ends at 9300
    static constexpr int kClientHeight = 6800;
    static constexpr int kButtonTop = 6120;
    static constexpr int kButtonWidth = 1215;
    static constexpr int kButtonHeight = 495;

public slots:
    void Timer1_Timer();
    void on_circle_clicked(int choice); // the five circles, choice 1..5
    void on_confirm_clicked();
    void on_Nextquestion_clicked();
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_pause_clicked();
    void on_helpbutt_clicked();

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
    void handOver();

    QWidget *control(testwin::Control c) const { return controls_[std::size_t(c)]; }

    Windows &w_;
    std::array<QWidget *, testwin::kControlCount> controls_{};

    testwin::ClockMemory clock_;
    bool inTick_ = false;
    int openBoxes_ = 0;
    bool over_ = false; // one of the three endings has begun; nothing else may end or restart the section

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
