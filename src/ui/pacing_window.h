#pragma once

#include "core/report/attempt_report.h"
#include "core/review/pacing_replay.h"

#include <QWidget>

#include <memory>

class Coordinator;
namespace Ui {
class PacingWindow;
}

// "Pacing and Path": the replay of the section on the answer page, painted
// from the record and what is known of its level, ending and time used,
// with its paragraph. Save as PDF and Print give the whole report of the
// attempt (its header, every question, the charts, the topics); Export CSV
// its table of questions. Not modal. Its controls come from its form
// (pacing_window.ui).
class PacingWindow : public QWidget {
    Q_OBJECT
public:
    explicit PacingWindow(Coordinator &windows);
    ~PacingWindow() override;

    // Replays the record as it stands; run each time the window is shown,
    // since a reviewed test or a past attempt may have replaced it.
    void load();

    const review::PacingReplay &replay() const { return replay_; }
    const report::AttemptReport &report() const { return report_; }
    const QString &chartTitle() const { return title_; }

public slots:
    void savePdf();
    void exportCsv();
    void print();

private:
    std::unique_ptr<Ui::PacingWindow> ui;
    Coordinator &w_;
    review::PacingReplay replay_;
    report::AttemptReport report_;
    QString title_;
};
