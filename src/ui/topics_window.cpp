/*
 * Shows results by topic and the missed questions for a chosen set of attempts read from the
 * history store. load reads every attempt, rebuilds the choice box and calls choiceChanged.
 * choiceChanged derives question outcomes for the chosen attempts and builds both results_ and
 * missed_ from them. It then refills the topics table, the missed table, the chart, the status
 * line, the explanation prompt and the export buttons. explainRow, choiceName and both exports
 * read those same members, so they always follow the last choice.
 */
#include "ui/topics_window.h"

#include "core/access/keys.h"
#include "core/history/history_store.h"
#include "core/report/attempt_bank.h"
#include "core/review/explanations.h"
#include "platform/platform.h"
#include "ui/button_key.h"
#include "ui/coordinator.h"
#include "ui/explanation_viewer.h"
#include "ui/file_export.h"
#include "ui/topic_bars.h"
#include "ui_topics_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Topics");
const QString kPrompt = QStringLiteral("Select a missed question and press Enter, or double-click it, to see its "
                                       "explanation.");

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    // The table takes ownership of each item passed to setItem, so these are never deleted here.
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// "50% (60%)": a topic's figure with the other questions' beside it.
QString withOthers(const QString &own, const QString &others)
{
    // A "-" for the others is dropped: "50%" with "60%" gives "50% (60%)", while "50%" with "-"
    // stays "50%".
    return others == QLatin1String("-") ? own : QStringLiteral("%1 (%2)").arg(own, others);
}

// Rows as high as the font the program sets, which the form cannot know.
void fitRowsToFont(QTableWidget *t)
{
    // Eight pixels of padding over the font's line height: a 16 px font gives 24 px rows.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
}

// A part's heading: the window's font, bold and a fifth larger.
void makeHeading(QLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    // Scales the current size, so a 10 pt font becomes 12 pt.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    label->setFont(f);
}

} // namespace

TopicsWindow::TopicsWindow(Coordinator &windows)
    : ui(std::make_unique<Ui::TopicsWindow>()), w_(windows), items_(report::bankItems(windows.topicOf))
{
    ui->setupUi(this);
    // Closing the window frees it; anything holding it must cope with it disappearing.
    setAttribute(Qt::WA_DeleteOnClose);
    // What the form cannot hold: the headings' size, the missed questions'
    // columns (the export's too), the rows' height, the figures of the note.
    makeHeading(ui->topicsHeading);
    makeHeading(ui->missedHeading);
    const QStringList missedColumns = report::missedColumns();
    ui->missedTable->setColumnCount(int(missedColumns.size()));
    ui->missedTable->setHorizontalHeaderLabels(missedColumns);
    ui->missedTable->setToolTip(kPrompt);
    fitRowsToFont(ui->topicsTable);
    fitRowsToFont(ui->missedTable);
    // The note's text carries a %1 placeholder for the number of recent attempts.
    ui->tableNote->setText(ui->tableNote->text().arg(report::kRecentAttempts));
    // The chart is handed results_ while it is still empty; choiceChanged later reassigns results_
    // and only calls update() on the chart.
    ui->topicsChart->paintFrom(results_);
    ui->topicsSplitter->setSizes({640, 560});

    connect(ui->attemptsChoice, &QComboBox::currentIndexChanged, this, &TopicsWindow::choiceChanged);
    // Enter and a double click both activate a row.
    connect(ui->missedTable, &QTableWidget::activated, this, [this](const QModelIndex &i) { explainRow(i.row()); });
    connect(ui->exportTopicsButton, &QPushButton::clicked, this, &TopicsWindow::exportTopics);
    connect(ui->exportMissedButton, &QPushButton::clicked, this, &TopicsWindow::exportMissed);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    new ButtonKey(keys::closeWindow(), ui->closeButton, this);
}

TopicsWindow::~TopicsWindow() = default;

void TopicsWindow::load()
{
    HistoryStore store(w_.historyPath());
    // A notice from opening the store is shown and does not stop the read.
    const HistoryOpened &opened = store.open();
    if (!opened.notice.isEmpty())
        w_.platform.information(opened.notice, kTitle);
    HistoryResult<std::vector<Attempt>> read = store.attemptsWithQuestions();
    // On a failed read the window carries on with no attempts, and the error goes to the status
    // line below.
    attempts_ = read ? std::move(*read.value) : std::vector<Attempt>{};

    // The choices: every attempt, then each test's; the one chosen stays.
    const QVariant kept = ui->attemptsChoice->currentData();
    // Without the blocker, clear and addItem would fire currentIndexChanged and rebuild everything
    // several times. Here choiceChanged runs once, explicitly.
    const QSignalBlocker quiet(ui->attemptsChoice);
    ui->attemptsChoice->clear();
    ui->attemptsChoice->addItem(QStringLiteral("All attempts (%1)").arg(attempts_.size()));
    for (const report::TestChoice &t : report::testsOf(attempts_))
        ui->attemptsChoice->addItem(
            QStringLiteral("%1 (%2)").arg(report::testName(t)).arg(report::attemptsOf(attempts_, t).size()),
            QVariant::fromValue(QPoint(t.testKind, t.testNumber)));
    // If the kept test no longer has attempts, findData returns -1 and the choice falls back to
    // "All attempts" at 0.
    ui->attemptsChoice->setCurrentIndex(std::max(0, ui->attemptsChoice->findData(kept)));
    choiceChanged();
    // Set after choiceChanged, which writes its own status and would otherwise overwrite the
    // error.
    if (!read)
        ui->statusLabel->setText(read.error + QLatin1Char('.'));
}

void TopicsWindow::choiceChanged()
{
    const QVariant data = ui->attemptsChoice->currentData();
    const std::optional<report::TestChoice> choice =
        data.isValid() ? std::optional(report::TestChoice{data.toPoint().x(), data.toPoint().y()}) : std::nullopt;
    const std::vector<report::QuestionOutcome> outcomes =
        report::outcomesOf(report::attemptsOf(attempts_, choice), items_);
    results_ = report::topicResults(outcomes);
    missed_ = report::missedQuestions(outcomes);
    ui->statusLabel->setText(
        results_.attempts == 0 ? QStringLiteral("No attempt is kept yet: each section you finish is added here.")
                               : QStringLiteral("%1 questions seen in %2, %3 right; %4 missed.")
                                     .arg(results_.all.seen)
                                     .arg(results_.attempts == 1 ? QStringLiteral("1 attempt")
                                                                 : QStringLiteral("%1 attempts").arg(results_.attempts))
                                     .arg(results_.all.right)
                                     .arg(missed_.size()));
    fillTopics();
    fillMissed();
    // The factor 1.5 matches the cap on row pitch in topicbars::paint, so the rows can take their
    // largest pitch; 8 px are added as margin.
    ui->topicsChart->setFixedHeight(int(topicbars::preferredHeight(results_) * 1.5) + 8);
    ui->topicsChart->update();
    // The prompt is shown only when there is a missed question to pick.
    ui->explanation->showPrompt(missed_.empty() ? QString() : kPrompt);
    // Each export is enabled only when it has something to write.
    ui->exportTopicsButton->setEnabled(results_.attempts > 0);
    ui->exportMissedButton->setEnabled(!missed_.empty());
}

void TopicsWindow::fillTopics()
{
    // One row per topic, plus a final row for every question.
    ui->topicsTable->setRowCount(int(results_.topics.size()) + 1);
    auto fillRow = [this](int row, const QString &label, const report::Figures &f, const report::Figures &o,
                          const QString &recent) {
        ui->topicsTable->setItem(row, Topic, cell(label));
        ui->topicsTable->setItem(row, Seen, cell(QString::number(f.seen), Qt::AlignRight));
        ui->topicsTable->setItem(row, Right, cell(QString::number(f.right), Qt::AlignRight));
        ui->topicsTable->setItem(
            row, Share,
            cell(withOthers(report::percentText(f.sharePercent), report::percentText(o.sharePercent)), Qt::AlignRight));
        ui->topicsTable->setItem(
            row, Time,
            cell(withOthers(report::secondsText(f.medianSeconds), report::secondsText(o.medianSeconds)),
                 Qt::AlignRight));
        ui->topicsTable->setItem(
            row, Ratio,
            cell(withOthers(report::ratioText(f.medianRatio), report::ratioText(o.medianRatio)), Qt::AlignRight));
        ui->topicsTable->setItem(row, Recent, cell(recent));
    };
    int row = 0;
    for (const report::TopicResult &t : results_.topics)
        fillRow(row++, report::topicLabel(t), t.figures, t.others, report::recentText(t));
    // The total row has nothing to compare against and no recent trend, so it gets default figures
    // and empty text.
    fillRow(row, QStringLiteral("every question"), results_.all, report::Figures(), QString());
    ui->topicsTable->resizeColumnsToContents();
    // Every row in sight, and no room below them.
    ui->topicsTable->setFixedHeight(ui->topicsTable->horizontalHeader()->height()
                                    + ui->topicsTable->verticalHeader()->length() + 2 * ui->topicsTable->frameWidth());
}

void TopicsWindow::fillMissed()
{
    // The selection is cleared first, so a highlighted row can't point at a different question
    // once the rows are replaced.
    ui->missedTable->clearSelection();
    ui->missedTable->setRowCount(int(missed_.size()));
    for (int row = 0; row < int(missed_.size()); ++row) {
        const QStringList cells = report::missedCells(missed_[std::size_t(row)]);
        for (int column = 0; column < int(cells.size()); ++column)
            ui->missedTable->setItem(row, column, cell(cells[column], column == 2 ? Qt::AlignRight : Qt::AlignLeft));
    }
    ui->missedTable->resizeColumnsToContents();
}

void TopicsWindow::explainRow(int row)
{
    // Guards against a row outside the current list, since the list changes with the choice.
    if (row < 0 || row >= int(missed_.size()))
        return;
    const report::QuestionOutcome &o = missed_[std::size_t(row)].outcome;
    const auto attempt =
        std::find_if(attempts_.begin(), attempts_.end(), [&](const Attempt &a) { return a.id == o.attemptId; });
    // A question whose attempt can't be found is ignored, leaving the selection and the
    // explanation as they were.
    if (attempt == attempts_.end())
        return;
    ui->missedTable->selectRow(row);
    ui->explanation->showExplanation(report::explanationOf(*attempt, o.question),
                                     o.bankIndex > 0
                                         ? explanations::figureView(o.question, SectionKind(o.testKind), o.testNumber)
                                         : explanations::FigureView());
}

// Gives the name that ends each suggested export file name: "all attempts", or the chosen test's
// name.
QString TopicsWindow::choiceName() const
{
    const QVariant data = ui->attemptsChoice->currentData();
    if (!data.isValid())
        return QStringLiteral("all attempts");
    return report::testName({data.toPoint().x(), data.toPoint().y()});
}

void TopicsWindow::exportTopics()
{
    fileexport::saveText(w_.platform, QStringLiteral("Export CSV"),
                         QStringLiteral("Test Cadentor topics, %1.csv").arg(choiceName()),
                         QStringLiteral("CSV (*.csv)"), report::topicResultsCsv(results_));
}

void TopicsWindow::exportMissed()
{
    // Writes the missed list for the current choice, as it was last filled by choiceChanged.
    fileexport::saveText(w_.platform, QStringLiteral("Export CSV"),
                         QStringLiteral("Test Cadentor missed questions, %1.csv").arg(choiceName()),
                         QStringLiteral("CSV (*.csv)"), report::missedCsv(missed_));
}
