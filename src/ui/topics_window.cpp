#include "ui/topics_window.h"

#include "core/history/history_store.h"
#include "core/report/attempt_bank.h"
#include "core/review/explanations.h"
#include "platform/platform.h"
#include "ui/coordinator.h"
#include "ui/explanation_viewer.h"
#include "ui/file_export.h"
#include "ui/named_widget.h"
#include "ui/topic_bars.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Topics");
const QString kPrompt = QStringLiteral("Select a missed question and press Enter, or double-click it, to see its "
                                       "explanation.");

// The bars, painted at the widget's size.
class BarsView : public QWidget {
public:
    BarsView(const report::TopicResults &results, QWidget *parent) : QWidget(parent), results_(results)
    {
        setMinimumHeight(100);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        topicbars::paint(p, QRectF(rect()).adjusted(8, 4, -8, -4), results_, true);
    }

private:
    const report::TopicResults &results_;
};

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// "50% (60%)": a topic's figure with the other questions' beside it.
QString withOthers(const QString &own, const QString &others)
{
    return others == QLatin1String("-") ? own : QStringLiteral("%1 (%2)").arg(own, others);
}

QTableWidget *table(QWidget *parent, const char *name, const QStringList &headings)
{
    auto *t = ui::named<QTableWidget>(parent, QLatin1String(name));
    t->setColumnCount(int(headings.size()));
    t->setHorizontalHeaderLabels(headings);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setAlternatingRowColors(true);
    return t;
}

QLabel *partHeading(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    label->setFont(f);
    return label;
}

} // namespace

TopicsWindow::TopicsWindow(Coordinator &windows) : w_(windows), items_(report::bankItems(windows.topicOf))
{
    setObjectName(QStringLiteral("TopicsWindow"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    attemptsChoice = ui::named<QComboBox>(this, QStringLiteral("attemptsChoice"));
    attemptsChoice->setAccessibleName(QStringLiteral("Attempts"));
    auto *choiceLabel = new QLabel(QStringLiteral("&Attempts:"), this);
    choiceLabel->setBuddy(attemptsChoice);
    statusLabel = ui::named<QLabel>(this, QStringLiteral("statusLabel"));

    topicsChart = new BarsView(results_, this);
    topicsChart->setObjectName(QStringLiteral("topicsChart"));
    topicsChart->setAccessibleName(QStringLiteral("Share right by topic"));
    topicsTable =
        table(this, "topicsTable",
              {QStringLiteral("Topic"), QStringLiteral("Seen"), QStringLiteral("Right"), QStringLiteral("Share right"),
               QStringLiteral("Median time"), QStringLiteral("Median ratio"), QStringLiteral("Last attempts")});
    topicsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topicsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *tableNote = new QLabel(QStringLiteral("In brackets: the same figure for every other question. Seen: "
                                                "questions whose item was shown; ratio: time over the pacing "
                                                "guide's seconds; last attempts: the share right in each of the "
                                                "last %1, oldest first.")
                                     .arg(report::kRecentAttempts),
                                 this);
    tableNote->setWordWrap(true);
    missedTable = table(this, "missedTable", report::missedColumns());
    missedTable->setToolTip(kPrompt);
    explanation = new ExplanationViewer(this);
    explanation->setObjectName(QStringLiteral("explanation"));

    exportTopicsButton = ui::namedButton(this, "exportTopicsButton", QStringLiteral("Export topics CSV..."));
    exportMissedButton = ui::namedButton(this, "exportMissedButton", QStringLiteral("Export missed CSV..."));
    closeButton = ui::namedButton(this, "closeButton", QStringLiteral("Close"));

    auto *choiceRow = new QHBoxLayout;
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(attemptsChoice);
    choiceRow->addSpacing(12);
    choiceRow->addWidget(statusLabel, 1);

    auto *topicsPart = new QWidget(this);
    auto *topicsLayout = new QVBoxLayout(topicsPart);
    topicsLayout->setContentsMargins(0, 0, 4, 0);
    topicsLayout->addWidget(partHeading(topicsPart, QStringLiteral("Results by topic")));
    topicsLayout->addWidget(topicsChart);
    topicsLayout->addWidget(topicsTable);
    topicsLayout->addWidget(tableNote);
    topicsLayout->addStretch();

    auto *missedPart = new QWidget(this);
    auto *missedLayout = new QVBoxLayout(missedPart);
    missedLayout->setContentsMargins(4, 0, 0, 0);
    missedLayout->addWidget(partHeading(missedPart, QStringLiteral("Missed questions")));
    missedLayout->addWidget(missedTable, 2);
    missedLayout->addWidget(explanation, 3);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(topicsPart);
    split->addWidget(missedPart);
    split->setSizes({640, 560});

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportTopicsButton);
    buttons->addWidget(exportMissedButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(choiceRow);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(1200, 660);

    connect(attemptsChoice, &QComboBox::currentIndexChanged, this, &TopicsWindow::choiceChanged);
    // Enter and a double click both activate a row.
    connect(missedTable, &QTableWidget::activated, this, [this](const QModelIndex &i) { explainRow(i.row()); });
    connect(exportTopicsButton, &QPushButton::clicked, this, &TopicsWindow::exportTopics);
    connect(exportMissedButton, &QPushButton::clicked, this, &TopicsWindow::exportMissed);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void TopicsWindow::load()
{
    HistoryStore store(w_.historyPath());
    const HistoryOpened &opened = store.open();
    if (!opened.notice.isEmpty())
        w_.platform.information(opened.notice, kTitle);
    HistoryResult<std::vector<Attempt>> read = store.attemptsWithQuestions();
    attempts_ = read ? std::move(*read.value) : std::vector<Attempt>{};

    // The choices: every attempt, then each test's; the one chosen stays.
    const QVariant kept = attemptsChoice->currentData();
    const QSignalBlocker quiet(attemptsChoice);
    attemptsChoice->clear();
    attemptsChoice->addItem(QStringLiteral("All attempts (%1)").arg(attempts_.size()));
    for (const report::TestChoice &t : report::testsOf(attempts_))
        attemptsChoice->addItem(
            QStringLiteral("%1 (%2)").arg(report::testName(t)).arg(report::attemptsOf(attempts_, t).size()),
            QVariant::fromValue(QPoint(t.testKind, t.testNumber)));
    attemptsChoice->setCurrentIndex(std::max(0, attemptsChoice->findData(kept)));
    choiceChanged();
    if (!read)
        statusLabel->setText(read.error + QLatin1Char('.'));
}

void TopicsWindow::choiceChanged()
{
    const QVariant data = attemptsChoice->currentData();
    const std::optional<report::TestChoice> choice =
        data.isValid() ? std::optional(report::TestChoice{data.toPoint().x(), data.toPoint().y()}) : std::nullopt;
    const std::vector<report::QuestionOutcome> outcomes =
        report::outcomesOf(report::attemptsOf(attempts_, choice), items_);
    results_ = report::topicResults(outcomes);
    missed_ = report::missedQuestions(outcomes);
    statusLabel->setText(results_.attempts == 0
                             ? QStringLiteral("No attempt is kept yet: each section you finish is added here.")
                             : QStringLiteral("%1 questions seen in %2, %3 right; %4 missed.")
                                   .arg(results_.all.seen)
                                   .arg(results_.attempts == 1 ? QStringLiteral("1 attempt")
                                                               : QStringLiteral("%1 attempts").arg(results_.attempts))
                                   .arg(results_.all.right)
                                   .arg(missed_.size()));
    fillTopics();
    fillMissed();
    topicsChart->setFixedHeight(int(topicbars::preferredHeight(results_) * 1.5) + 8);
    topicsChart->update();
    explanation->showPrompt(missed_.empty() ? QString() : kPrompt);
    exportTopicsButton->setEnabled(results_.attempts > 0);
    exportMissedButton->setEnabled(!missed_.empty());
}

void TopicsWindow::fillTopics()
{
    topicsTable->setRowCount(int(results_.topics.size()) + 1);
    auto fillRow = [this](int row, const QString &label, const report::Figures &f, const report::Figures &o,
                          const QString &recent) {
        topicsTable->setItem(row, Topic, cell(label));
        topicsTable->setItem(row, Seen, cell(QString::number(f.seen), Qt::AlignRight));
        topicsTable->setItem(row, Right, cell(QString::number(f.right), Qt::AlignRight));
        topicsTable->setItem(
            row, Share,
            cell(withOthers(report::percentText(f.sharePercent), report::percentText(o.sharePercent)), Qt::AlignRight));
        topicsTable->setItem(
            row, Time,
            cell(withOthers(report::secondsText(f.medianSeconds), report::secondsText(o.medianSeconds)),
                 Qt::AlignRight));
        topicsTable->setItem(
            row, Ratio,
            cell(withOthers(report::ratioText(f.medianRatio), report::ratioText(o.medianRatio)), Qt::AlignRight));
        topicsTable->setItem(row, Recent, cell(recent));
    };
    int row = 0;
    for (const report::TopicResult &t : results_.topics)
        fillRow(row++, report::topicLabel(t), t.figures, t.others, report::recentText(t));
    fillRow(row, QStringLiteral("every question"), results_.all, report::Figures(), QString());
    topicsTable->resizeColumnsToContents();
    // Every row in sight, and no room below them.
    topicsTable->setFixedHeight(topicsTable->horizontalHeader()->height() + topicsTable->verticalHeader()->length()
                                + 2 * topicsTable->frameWidth());
}

void TopicsWindow::fillMissed()
{
    missedTable->clearSelection();
    missedTable->setRowCount(int(missed_.size()));
    for (int row = 0; row < int(missed_.size()); ++row) {
        const QStringList cells = report::missedCells(missed_[std::size_t(row)]);
        for (int column = 0; column < int(cells.size()); ++column)
            missedTable->setItem(row, column, cell(cells[column], column == 2 ? Qt::AlignRight : Qt::AlignLeft));
    }
    missedTable->resizeColumnsToContents();
}

void TopicsWindow::explainRow(int row)
{
    if (row < 0 || row >= int(missed_.size()))
        return;
    const report::QuestionOutcome &o = missed_[std::size_t(row)].outcome;
    const auto attempt =
        std::find_if(attempts_.begin(), attempts_.end(), [&](const Attempt &a) { return a.id == o.attemptId; });
    if (attempt == attempts_.end())
        return;
    missedTable->selectRow(row);
    explanation->showExplanation(report::explanationOf(*attempt, o.question),
                                 o.bankIndex > 0
                                     ? explanations::figureView(o.question, SectionKind(o.testKind), o.testNumber)
                                     : explanations::FigureView());
}

QString TopicsWindow::choiceName() const
{
    const QVariant data = attemptsChoice->currentData();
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
    fileexport::saveText(w_.platform, QStringLiteral("Export CSV"),
                         QStringLiteral("Test Cadentor missed questions, %1.csv").arg(choiceName()),
                         QStringLiteral("CSV (*.csv)"), report::missedCsv(missed_));
}
