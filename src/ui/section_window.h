#pragma once

#include "core/section/clock_stops.h"
#include "core/section/question_layout.h"
#include "core/section/section_clock.h"
#include "core/section/section_end.h"
#include "core/section/tick_schedule.h"
#include "platform/platform.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Announcer;
class SectionReader;
class SectionReader;
class ControlGroup;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ReadingBox;
class Shape;
class SpokenLabel;
class Coordinator;
namespace Ui {
class SectionWindow;
}

// The section window: one question at a time against the section clock,
// with the pacing guide, the answer circles, NEXT and CONFIRM, and the
// section's command buttons. Its controls come from its form
// (section_window.ui); this class holds what they do. Its tick refreshes
// everything that changes without a click; a tick in which nothing visible
// changes sets nothing on the screen. The tick runs when its result can
// differ from the last one: at the next moment the clock can change a
// caption or figure, at least once a second, and on the next millisecond
// after a click or a box.
class SectionWindow : public QWidget {
    Q_OBJECT
public:
    enum class TickMode {
        OnChange,         // as the program runs
        EveryMillisecond, // the plain 1 ms tick, which OnChange must match to the millisecond
    };

    explicit SectionWindow(Coordinator &windows);
    ~SectionWindow() override;

    void load();
    void setTickMode(TickMode mode);

public slots:
    void tick();
    void chooseAnswer(int choice); // the five circles, choice 1..5
    void takeAnswer();
    void confirmAnswer();
    void endSection();
    void toggleTimeShown();
    void pauseSection();
    void toggleHelp();

private slots:
    // Something the next tick may show differently has happened.
    void tickOnNextMillisecond();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void runTickSteps();
    void wakeIn(int ms);
    void coverClient(QWidget *w); // places w over the whole client area

    // Steps of the running tick.
    void showTimeLeft();
    void expire();
    void showPace();
    void showQuestion();
    void showStoppedClock();

    void applyLayout(const section::QuestionLayout &layout);
    bool showText(QPlainTextEdit *box, QString &shown, const QString &text); // false: unchanged
    void showStem(ReadingBox *box, QString &shown, const QString &text);
    void clearCircles();

    // A message box of this window. While one is open the window takes no
    // clicks, as behind any modal box; the clock's ticks go on.
    int box(const QString &text, Platform::BoxStyle style, const QString &title);
    bool ignoresClicks() const { return openBoxes_ > 0 || over_; }
    // The section is over: hide this window and show the answer page.
    void handOver(SectionEnd ending);

    std::unique_ptr<Ui::SectionWindow> ui;
    QButtonGroup *circleGroup; // ids 1..5 are the choices A..E
    ControlGroup *choiceGroup; // holds the circles, for a screen reader
    // What a screen reader is told wherever the focus is.
    Announcer *announcer;

    std::array<QPlainTextEdit *, 5> choiceBoxes() const;
    std::array<QRadioButton *, 5> circleButtons() const;

    Coordinator &w_;
    std::array<QWidget *, section::kControlCount> controls_{};

    section::ClockMemory clock_;
    std::unique_ptr<PlatformTimer> tickTimer_;
    TickMode tickMode_ = TickMode::OnChange;
    section::LastTick lastTick_;
    bool inTick_ = false;
    int openBoxes_ = 0;
    int boxesShown_ = 0;
    bool over_ = false; // one of the three endings has begun; nothing else may end or restart the section

    // The clock's stops as they happen, for the history: the record keeps
    // none of them. A Pause pressed on the help page is part of the help.
    section::ClockStops stops_;

    // What the screen shows, so a tick only touches what changes.
    std::optional<section::LayoutKey> shownLayout_;
    std::optional<section::TimeLeftInputs> shownTimeLeft_;
    std::optional<section::TimeLeftInputs> spokenTimeLeft_;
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
    // The keys and what a screen reader hears.
    SectionReader *reader_;
};
