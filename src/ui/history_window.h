#pragma once

#include "core/history/attempt.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class ScoreTrendChart;
class Coordinator;

// "History": every attempt kept, newest first, with a score trend. A
// selected attempt can be opened again (its answer page and its Pacing and
// Path window), and deleted after a question; the table exports as CSV;
// Topics opens the results by topic and the missed questions. Not modal.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(Coordinator &windows);

    // Reads the history again.
    void load();

    enum Column { Date, Section, Level, Score, Percentile, Right, TimeUsed, Ending, ColumnCount };

    QTableWidget *attemptsTable;
    ScoreTrendChart *trendChart;
    QLabel *statusLabel;
    QPushButton *openButton;
    QPushButton *exportButton;
    QPushButton *deleteButton;
    QPushButton *topicsButton;
    QPushButton *closeButton;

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

    Coordinator &w_;
    std::vector<Attempt> attempts_;
};
