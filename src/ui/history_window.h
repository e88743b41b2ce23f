#pragma once

#include "core/history/attempt.h"

#include <QWidget>

#include <memory>
#include <vector>

class Coordinator;
namespace Ui {
class HistoryWindow;
}

// "History": every attempt kept, newest first, with a score trend. A
// selected attempt can be opened again (its answer page and its Pacing and
// Path window), and deleted after a question; the table exports as CSV;
// Topics opens the results by topic and the missed questions. Not modal.
// Its controls come from its form (history_window.ui).
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(Coordinator &windows);
    ~HistoryWindow() override;

    // Reads the history again.
    void load();

    enum Column { Date, Section, Level, Score, Percentile, Right, TimeUsed, Ending, ColumnCount };

    // As listed, newest first.
    const std::vector<Attempt> &attempts() const { return attempts_; }

public slots:
    void openSelected();
    void exportCsv();
    void deleteSelected();
    void showTopics();

private slots:
    void selectionChanged();

private:
    const Attempt *selected() const;
    bool opensHere(const Attempt &a) const;
    void fillTable();

    std::unique_ptr<Ui::HistoryWindow> ui;
    Coordinator &w_;
    std::vector<Attempt> attempts_;
};
