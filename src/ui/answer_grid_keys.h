#pragma once

#include "ui/answer_grid.h"

#include <QObject>

#include <array>

class QKeyEvent;
class QWidget;
namespace Ui {
class AnswerPage;
}

// The answer page's keys and what a screen reader hears of it: the
// commands' keys, the controls' names, and the grid as one stop of the Tab
// order at its current row, moved by Up and Down and opened by Enter. The
// page owns it; it reads the page's controls and never calls back into the
// page (Enter clicks the row's button, as the mouse does).
class AnswerGridKeys : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 41;
    using Rows = std::array<answergrid::Row, kRows>;

    AnswerGridKeys(QWidget &page, Ui::AnswerPage &ui, const Rows &rows);

    // The row the grid's keys work on, marked beside its number; 0: none yet.
    int currentRow() const { return currentRow_; }
    // The current row's number stands on the program's light yellow, the
    // mark of what is active; its button alone is the grid's Tab stop.
    void markCurrentRow(int q);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpKeys();
    bool rowKey(int q, QKeyEvent *key);
    const answergrid::Row &row(int q) const { return rows_[std::size_t(q - 1)]; }

    QWidget &page_;
    Ui::AnswerPage &ui_;
    const Rows &rows_;
    int currentRow_ = 0;
};
