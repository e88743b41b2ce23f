#include "ui/history_window.h"

#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "core/history/score_trend.h"
#include "core/intro/test_choice.h"
#include "core/review/pacing_replay.h"
#include "core/saved/prior_test_review.h"
#include "core/session/practice_tests.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/coordinator.h"
#include "ui/file_export.h"
#include "ui/named_widget.h"
#include "ui/score_trend_chart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("History");

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

QString attemptCount(int n)
{
    return n == 1 ? QStringLiteral("1 attempt") : QStringLiteral("%1 attempts").arg(n);
}

// "3 attempts", then the rows the file holds that cannot be shown as true:
// "3 attempts; 1 attempt could not be read: ...".
QString countText(int readable, int unreadable)
{
    if (unreadable == 0)
        return attemptCount(readable);
    const QString lost =
        attemptCount(unreadable) + QStringLiteral(" could not be read: the history file was damaged or edited.");
    return readable == 0 ? lost : attemptCount(readable) + QStringLiteral("; ") + lost;
}

} // namespace

HistoryWindow::HistoryWindow(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    attemptsTable = new QTableWidget(0, ColumnCount, this);
    attemptsTable->setObjectName(QStringLiteral("attemptsTable"));
    attemptsTable->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Section"),
                                              QStringLiteral("Level"), QStringLiteral("Score"),
                                              QStringLiteral("Percentile"), QStringLiteral("Right answers"),
                                              QStringLiteral("Time used"), QStringLiteral("How it ended")});
    attemptsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    attemptsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    attemptsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    attemptsTable->verticalHeader()->hide();
    attemptsTable->verticalHeader()->setDefaultSectionSize(attemptsTable->fontMetrics().height() + 8);
    attemptsTable->horizontalHeader()->setStretchLastSection(true);
    attemptsTable->setAlternatingRowColors(true);

    trendChart = new ScoreTrendChart(this);
    trendChart->setObjectName(QStringLiteral("trendChart"));
    trendChart->setFixedHeight(230);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);

    openButton = ui::namedButton(this, "openButton", QStringLiteral("Open"));
    openButton->setToolTip(QStringLiteral("Show the selected attempt's answer page and its Pacing and Path"));
    exportButton = ui::namedButton(this, "exportButton", QStringLiteral("Export CSV..."));
    deleteButton = ui::namedButton(this, "deleteButton", QStringLiteral("Delete"));
    topicsButton = ui::namedButton(this, "topicsButton", QStringLiteral("Topics..."));
    topicsButton->setToolTip(QStringLiteral("Results by topic and the missed questions of your attempts"));
    closeButton = ui::namedButton(this, "closeButton", QStringLiteral("Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(deleteButton);
    buttons->addWidget(topicsButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(attemptsTable, 1);
    layout->addWidget(trendChart);
    layout->addWidget(statusLabel);
    layout->addLayout(buttons);
    resize(760, 500);

    connect(attemptsTable, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::selectionChanged);
    connect(openButton, &QPushButton::clicked, this, &HistoryWindow::openSelected);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(deleteButton, &QPushButton::clicked, this, &HistoryWindow::deleteSelected);
    connect(topicsButton, &QPushButton::clicked, this, &HistoryWindow::showTopics);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void HistoryWindow::load()
{
    HistoryStore store(w_.historyPath());
    const HistoryOpened &opened = store.open();
    if (!opened.notice.isEmpty())
        w_.platform.information(opened.notice, kTitle);
    HistoryResult<AttemptList> read = store.attempts();
    attempts_ = read ? std::move(read.value->readable) : std::vector<Attempt>{};
    const int unreadable = read ? read.value->unreadable : 0;
    if (!read)
        statusLabel->setText(read.error + QLatin1Char('.'));
    else if (attempts_.empty() && unreadable == 0)
        statusLabel->setText(QStringLiteral("No attempt is kept yet: each section you finish is added here."));
    else
        statusLabel->setText(countText(int(attempts_.size()), unreadable));
    fillTable();
    const SectionKind kind = w_.session.TestKind;
    trendChart->setTrend(scoreTrend(attempts_, kind), sectionKindName(int(kind)));
    exportButton->setEnabled(!attempts_.empty());
    selectionChanged();
}

void HistoryWindow::fillTable()
{
    attemptsTable->clearSelection();
    attemptsTable->setRowCount(int(attempts_.size()));
    for (int row = 0; row < int(attempts_.size()); ++row) {
        const Attempt &a = attempts_[std::size_t(row)];
        const QString level = a.level ? levelName(a.level) : QStringLiteral("not known");
        attemptsTable->setItem(row, Date, cell(a.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        attemptsTable->setItem(row, Section,
                               cell(QStringLiteral("%1, test %2").arg(sectionKindName(a.testKind)).arg(a.testNumber)));
        attemptsTable->setItem(row, Level, cell(level));
        attemptsTable->setItem(row, Score, cell(QString::number(a.displayedScore), Qt::AlignRight));
        attemptsTable->setItem(row, Percentile, cell(QString::number(a.percentile), Qt::AlignRight));
        attemptsTable->setItem(row, Right, cell(QString::number(a.rightAnswers), Qt::AlignRight));
        attemptsTable->setItem(row, TimeUsed, cell(review::clockText(a.secondsUsed), Qt::AlignRight));
        attemptsTable->setItem(row, Ending, cell(endingName(a.ending)));
    }
    attemptsTable->resizeColumnsToContents();
}

const Attempt *HistoryWindow::selected() const
{
    const QList<QTableWidgetItem *> items = attemptsTable->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    return row >= 0 && row < int(attempts_.size()) ? &attempts_[std::size_t(row)] : nullptr;
}

// The program holds the items of its own section only, but of every
// practice test of it: an attempt of another practice test opens once the
// record is switched to that test.
bool HistoryWindow::opensHere(const Attempt &a) const
{
    const int testNumber = w_.session.TestNumber;
    return a.testKind == int(w_.session.TestKind)
        && (a.testNumber == testNumber
            || (practicetests::isPracticeTest(a.testNumber) && practicetests::isPracticeTest(testNumber)));
}

void HistoryWindow::selectionChanged()
{
    const Attempt *a = selected();
    openButton->setEnabled(a && opensHere(*a));
    deleteButton->setEnabled(a != nullptr);
    trendChart->setSelected(a ? std::optional(a->id) : std::nullopt);
}

void HistoryWindow::openSelected()
{
    const Attempt *chosen = selected();
    if (!chosen || !opensHere(*chosen))
        return;
    HistoryStore store(w_.historyPath());
    const HistoryResult<Attempt> full = store.attempt(chosen->id);
    if (!full) {
        w_.platform.information(full.error + QLatin1Char('.'), kTitle);
        load();
        return;
    }
    const Attempt &a = *full.value;
    if (a.testNumber != w_.session.TestNumber)
        introtexts::choosePracticeTest(w_.session, a.testNumber, factsOf(a).level);
    restoreForReview(w_.session, toSavedTest(a));
    w_.facts = factsOf(a);
    w_.unrecorded = false;
    w_.showPastAttempt();
}

void HistoryWindow::exportCsv()
{
    fileexport::saveText(w_.platform, QStringLiteral("Export CSV"), QStringLiteral("history.csv"),
                         QStringLiteral("CSV (*.csv)"), attemptsCsv(attempts_));
}

void HistoryWindow::showTopics()
{
    w_.showTopicsWindow();
}

void HistoryWindow::deleteSelected()
{
    const Attempt *a = selected();
    if (!a)
        return;
    const QString question =
        QStringLiteral("Delete the attempt of %1 (%2, score %3)? It cannot be brought back.")
            .arg(a->recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")), sectionKindName(a->testKind))
            .arg(a->displayedScore);
    if (!w_.platform.askYesNo(question, QStringLiteral("Delete attempt")))
        return;
    HistoryStore store(w_.historyPath());
    const HistoryResult<bool> removed = store.remove(a->id);
    if (!removed)
        w_.platform.information(removed.error + QLatin1Char('.'), kTitle);
    load();
}
