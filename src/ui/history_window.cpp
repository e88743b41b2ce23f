/*
 * Shows the kept attempts in a table and a score trend, read anew from the history file by load,
 * which also runs after a failed open or a delete. Table rows and attempts_ share indices, so
 * selected() maps the first selected item's row back to its attempt, and selectionChanged keeps
 * the Open and Delete buttons and the chart's highlight in step with it. Opening fetches the full
 * attempt from the store, switches the record to its practice test when needed, restores it for
 * review and asks the coordinator to show it.
 */
#include "ui/history_window.h"

#include "core/access/keys.h"
#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "core/history/score_trend.h"
#include "core/intro/intro_setup.h"
#include "core/review/pacing_replay.h"
#include "core/saved/prior_test_review.h"
#include "core/session/practice_tests.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/button_key.h"
#include "ui/coordinator.h"
#include "ui/file_export.h"
#include "ui/score_trend_chart.h"
#include "ui_history_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

namespace {

// Title of the information boxes this window raises.
const QString kTitle = QStringLiteral("History");

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    // Vertical centring is added to every cell so the text sits mid-row in the taller rows.
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

QString attemptCount(int n)
{
    // Singular only for exactly one: 0 gives "0 attempts".
    return n == 1 ? QStringLiteral("1 attempt") : QStringLiteral("%1 attempts").arg(n);
}

// "3 attempts", then the rows the file holds that cannot be shown as true:
// "3 attempts; 1 attempt could not be read: ...".
QString countText(int readable, int unreadable)
{
    // With nothing unreadable only the count shows; with no readable rows only the loss shows,
    // e.g. (0, 2) gives "2 attempts could not be read: ...".
    if (unreadable == 0)
        return attemptCount(readable);
    const QString lost =
        attemptCount(unreadable) + QStringLiteral(" could not be read: the history file was damaged or edited.");
    return readable == 0 ? lost : attemptCount(readable) + QStringLiteral("; ") + lost;
}

} // namespace

HistoryWindow::HistoryWindow(Coordinator &windows) : ui(std::make_unique<Ui::HistoryWindow>()), w_(windows)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // What the form cannot hold: rows as high as the font the program sets.
    QTableWidget *table = ui->attemptsTable;
    // Row height is the font's line height plus 8 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);

    connect(table, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::selectionChanged);
    connect(ui->openButton, &QPushButton::clicked, this, &HistoryWindow::openSelected);
    connect(ui->exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(ui->deleteButton, &QPushButton::clicked, this, &HistoryWindow::deleteSelected);
    connect(ui->topicsButton, &QPushButton::clicked, this, &HistoryWindow::showTopics);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    new ButtonKey(keys::closeWindow(), ui->closeButton, this);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::load()
{
    HistoryStore store(w_.historyPath());
    // A notice from opening is shown, but the attempts are still read after it.
    const HistoryOpened &opened = store.open();
    if (!opened.notice.isEmpty())
        w_.platform.information(opened.notice, kTitle);
    HistoryResult<AttemptList> read = store.attempts();
    // A failed read empties the list, so the table, trend and Export button show nothing rather
    // than earlier rows.
    attempts_ = read ? std::move(read.value->readable) : std::vector<Attempt>{};
    const int unreadable = read ? read.value->unreadable : 0;
    if (!read)
        ui->statusLabel->setText(read.error + QLatin1Char('.'));
    else if (attempts_.empty() && unreadable == 0)
        ui->statusLabel->setText(QStringLiteral("No attempt is kept yet: each section you finish is added here."));
    else
        ui->statusLabel->setText(countText(int(attempts_.size()), unreadable));
    // The table is filled before selectionChanged runs, so the buttons follow the new rows.
    fillTable();
    const SectionKind kind = w_.session.TestKind;
    // The trend is asked for the current record's section kind.
    ui->trendChart->setTrend(scoreTrend(attempts_, kind), sectionKindName(int(kind)));
    ui->exportButton->setEnabled(!attempts_.empty());
    selectionChanged();
}

void HistoryWindow::fillTable()
{
    // The selection is cleared before the rows are replaced, so no old selection is left on a row
    // that now holds another attempt.
    ui->attemptsTable->clearSelection();
    ui->attemptsTable->setRowCount(int(attempts_.size()));
    for (int row = 0; row < int(attempts_.size()); ++row) {
        const Attempt &a = attempts_[std::size_t(row)];
        // A level of zero counts as not recorded.
        const QString level = a.level ? levelName(a.level) : QStringLiteral("not known");
        ui->attemptsTable->setItem(row, Date, cell(a.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        ui->attemptsTable->setItem(
            row, Section, cell(QStringLiteral("%1, test %2").arg(sectionKindName(a.testKind)).arg(a.testNumber)));
        ui->attemptsTable->setItem(row, Level, cell(level));
        ui->attemptsTable->setItem(row, Score, cell(QString::number(a.displayedScore), Qt::AlignRight));
        ui->attemptsTable->setItem(row, Percentile, cell(QString::number(a.percentile), Qt::AlignRight));
        ui->attemptsTable->setItem(row, Right, cell(QString::number(a.rightAnswers), Qt::AlignRight));
        ui->attemptsTable->setItem(row, TimeUsed, cell(review::clockText(a.secondsUsed), Qt::AlignRight));
        ui->attemptsTable->setItem(row, Ending, cell(endingName(a.ending)));
    }
    ui->attemptsTable->resizeColumnsToContents();
}

const Attempt *HistoryWindow::selected() const
{
    const QList<QTableWidgetItem *> items = ui->attemptsTable->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    // A row beyond attempts_ gives null, as when nothing is selected.
    return row >= 0 && row < int(attempts_.size()) ? &attempts_[std::size_t(row)] : nullptr;
}

// The program holds the items of its own section only, but of every
// practice test of it: an attempt of another practice test opens once the
// record is switched to that test.
bool HistoryWindow::opensHere(const Attempt &a) const
{
    const int testNumber = w_.session.TestNumber;
    // An attempt of the same kind opens if its test number matches, or if both numbers are
    // practice tests; one of another section kind never does.
    return a.testKind == int(w_.session.TestKind)
        && (a.testNumber == testNumber
            || (practicetests::isPracticeTest(a.testNumber) && practicetests::isPracticeTest(testNumber)));
}

void HistoryWindow::selectionChanged()
{
    const Attempt *a = selected();
    ui->openButton->setEnabled(a && opensHere(*a));
    ui->deleteButton->setEnabled(a != nullptr);
    // The chart highlights the selected attempt's id, or nothing.
    ui->trendChart->setSelected(a ? std::optional(a->id) : std::nullopt);
}

void HistoryWindow::openSelected()
{
    const Attempt *chosen = selected();
    if (!chosen || !opensHere(*chosen))
        return;
    HistoryStore store(w_.historyPath());
    // The listed attempt is fetched again by id; on failure the error is shown and the list
    // reloaded to match the file.
    const HistoryResult<Attempt> full = store.attempt(chosen->id);
    if (!full) {
        w_.platform.information(full.error + QLatin1Char('.'), kTitle);
        load();
        return;
    }
    const Attempt &a = *full.value;
    // The attempt's own level is passed when the record is switched to its practice test.
    if (a.testNumber != w_.session.TestNumber)
        introtexts::choosePracticeTest(w_.session, a.testNumber, factsOf(a).level);
    restoreForReview(w_.session, toSavedTest(a));
    // Facts are set after the restore and before the page is shown, since the answer page is built
    // from the record and the facts.
    w_.facts = factsOf(a);
    w_.showPastAttempt();
}

void HistoryWindow::exportCsv()
{
    // Exports the attempts as listed; load disables the button when there are none.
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
    // Nothing is removed unless the candidate answers yes.
    if (!w_.platform.askYesNo(question, QStringLiteral("Delete attempt")))
        return;
    HistoryStore store(w_.historyPath());
    const HistoryResult<bool> removed = store.remove(a->id);
    // A failed remove is reported, but the list is reloaded either way so it matches the file.
    if (!removed)
        w_.platform.information(removed.error + QLatin1Char('.'), kTitle);
    load();
}
