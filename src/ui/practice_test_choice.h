#pragma once

#include "core/history/tests_taken.h"

#include <QWidget>

#include <array>
#include <vector>

class QRadioButton;

// The intro's choice of practice test: one option per test, each saying how
// often it was taken and how the last attempt scored. A strip of its own
// below the designed controls, so it covers none of them.
class PracticeTestChoice : public QWidget {
    Q_OBJECT
public:
    explicit PracticeTestChoice(QWidget *parent);

    void setChosen(int testNumber);
    // The options' words from the history; an unreadable history leaves
    // them saying only the test.
    void showTaken(const std::vector<TestTaken> &taken);

signals:
    void testChosen(int testNumber);

private slots:
    void optionToggled(bool on);

private:
    std::array<QRadioButton *, 3> options_{};
};
