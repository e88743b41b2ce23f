#pragma once

#include "core/history/attempt.h"
#include "core/report/item_lookup.h"
#include "core/report/missed_questions.h"
#include "core/report/topic_results.h"

#include <QWidget>

#include <memory>
#include <vector>

class Coordinator;
namespace Ui {
class TopicsWindow;
}

// "Topics": results by topic over the attempts chosen (all, or one test's),
// as bars and as a table with the figures, and beside them "Missed
// questions", every question answered wrong, left unconfirmed or not
// reached, newest first; Enter or a double click on one shows its
// explanation as the answer page does. Both export as CSV. Opened from the
// History window; not modal. Its controls come from its form
// (topics_window.ui).
class TopicsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TopicsWindow(Coordinator &windows);
    ~TopicsWindow() override;

    // Reads the history again, keeping the choice of attempts where it can.
    void load();

    enum TopicColumn { Topic, Seen, Right, Share, Time, Ratio, Recent, TopicColumnCount };

    const report::TopicResults &results() const { return results_; }
    const std::vector<report::MissedQuestion> &missed() const { return missed_; }

public slots:
    void exportTopics();
    void exportMissed();
    // Shows the explanation of the missed question in that row.
    void explainRow(int row);

private slots:
    void choiceChanged();

private:
    void fillTopics();
    void fillMissed();
    QString choiceName() const;

    std::unique_ptr<Ui::TopicsWindow> ui;
    Coordinator &w_;
    report::ItemLookup items_;
    std::vector<Attempt> attempts_; // every attempt, newest first, with its rows
    report::TopicResults results_;
    std::vector<report::MissedQuestion> missed_;
};
