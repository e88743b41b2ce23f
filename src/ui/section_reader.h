#pragma once

#include "core/section/question_layout.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class Announcer;
class ControlGroup;
class QWidget;
struct Session;
namespace Ui {
class SectionWindow;
}

// The section window's keys and what a screen reader hears of it: the
// controls' names, the Tab order, the question said on arrival, the time
// said on demand, and the help page that covers the question. The window
// owns it and tells it what happened; it reads the window's controls and
// the record and never calls back into the window.
class SectionReader : public QObject {
    Q_OBJECT
public:
    SectionReader(QWidget &window, Ui::SectionWindow &ui, ControlGroup &choiceGroup, Announcer &announcer,
                  const Session &s);

    // Once, when the window's controls stand: keys, names and Tab order.
    void setUp();

    // The figure's text for the item on screen (bankIndex -1: none).
    void describeFigure(int testNumber, int bankIndex);
    // Says the question on screen whole, once per question: its number, its
    // stem and what its picture shows. Called again after forget(), the
    // next question is said.
    bool announced(int question) const { return announcedQuestion_ == question; }
    void announceQuestion();
    void forget() { announcedQuestion_ = 0; }
    QWidget *shownStemBox() const; // the comparison's own, or the usual one

    // The help page takes the focus; the controls it covers leave the Tab
    // order until it closes, and the focus goes back where it was.
    void coverQuestion(const std::array<QWidget *, section::kControlCount> &controls);
    void uncoverQuestion();

public slots:
    void sayTimeLeft();

private:
    void setUpKeys();
    void describeControls();
    void setUpTabOrder();

    QWidget &window_;
    Ui::SectionWindow &ui_;
    ControlGroup &choiceGroup_;
    Announcer &announcer_;
    const Session &s_;

    // The item whose figure text is on the pictures, so the text is looked
    // up when the question changes, not on every tick.
    std::optional<std::pair<int, int>> describedItem_;
    QString shownFigure_;
    int announcedQuestion_ = 0;

    // While the help page is open: what it hid, what it took out of the Tab
    // order, and where the focus was.
    std::vector<QWidget *> hiddenByHelp_;
    std::vector<std::pair<QWidget *, Qt::FocusPolicy>> unfocusableUnderHelp_;
    QPointer<QWidget> focusBeforeHelp_;
};
