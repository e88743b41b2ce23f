/*
 * Shows one attempt's pacing chart and builds the replay, chart title and report that the chart
 * and the three commands share, from the session and the coordinator's facts. The constructor sets
 * up the form, sizes the window and wires the buttons. load must run before the commands are used,
 * because savePdf, exportCsv and print only read replay_, title_ and report_ as load last left
 * them. Each command passes its output to the platform, which asks for paths and reports failures.
 */
#include "ui/pacing_window.h"

#include "core/access/keys.h"
#include "core/history/attempt.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/button_key.h"
#include "ui/coordinator.h"
#include "ui/file_export.h"
#include "ui/pacing_chart.h"
#include "ui/report_pages.h"
#include "ui_pacing_window.h"

#include <QPushButton>
#include <QScreen>

namespace {

const QString kWindowTitle = QStringLiteral("Pacing and Path");

} // namespace

PacingWindow::PacingWindow(Coordinator &windows) : ui(std::make_unique<Ui::PacingWindow>()), w_(windows)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->chart->paintFrom(replay_, title_);

    // The whole picture at nine tenths, or less where the screen is small.
    QSize size = (pacingchart::kDesignSize * 0.9).toSize() + QSize(16, 52);
    // When the window has no screen the size from the design stands without a bound.
    if (const QScreen *s = screen())
        size = size.boundedTo(s->availableSize() - QSize(40, 60));
    resize(size);

    connect(ui->savePdfButton, &QPushButton::clicked, this, &PacingWindow::savePdf);
    connect(ui->exportCsvButton, &QPushButton::clicked, this, &PacingWindow::exportCsv);
    connect(ui->printButton, &QPushButton::clicked, this, &PacingWindow::print);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    new ButtonKey(keys::closeWindow(), ui->closeButton, this);
}

PacingWindow::~PacingWindow() = default;

void PacingWindow::load()
{
    const Session &s = w_.session;
    replay_ = review::pacingReplay(s, w_.facts.level, w_.facts.ending, w_.facts.secondsUsed);
    // The title names the section kind and the test number; the level is added only when
    // facts.level is set.
    title_ =
        QStringLiteral("Pacing and Path: %1, test %2").arg(sectionKindName(int(s.TestKind))).arg(s.TestNumber.value());
    if (w_.facts.level)
        title_ += QStringLiteral(", %1 level").arg(levelName(w_.facts.level));
    // Built after the replay, because the report takes the replay as input.
    report_ = report::attemptReport(s, replay_, w_.facts, w_.topicOf);
    setWindowTitle(kWindowTitle + QStringLiteral(": ")
                   + report::attemptLabel(w_.facts.recordedAt, int(s.TestKind), s.TestNumber, w_.facts.level));
    // A screen reader gets the chart as the replay's words, since the painted picture carries
    // none.
    ui->chart->setAccessibleDescription(replay_.inWords);
    ui->chart->update();
}

void PacingWindow::savePdf()
{
    const QString command = QStringLiteral("Save as PDF");
    const QString path = fileexport::askPath(w_.platform, command, report_.fileStem + QStringLiteral(".pdf"),
                                             QStringLiteral("PDF (*.pdf)"));
    // An empty path means the candidate cancelled, so nothing is written and nothing is reported.
    if (path.isEmpty())
        return;
    const QString why = reportpages::writeFile(path, {report_, replay_, title_});
    if (!why.isEmpty())
        fileexport::tellNotWritten(w_.platform, command, path, why);
}

void PacingWindow::exportCsv()
{
    fileexport::saveText(w_.platform, QStringLiteral("Export CSV"), report_.fileStem + QStringLiteral(".csv"),
                         QStringLiteral("CSV (*.csv)"), report::questionsCsv(report_));
}

// The same pages as the PDF, on the default printer.
void PacingWindow::print()
{
    const QByteArray pdf = reportpages::pdfBytes({report_, replay_, title_});
    // Preset so that a PDF that could not be made still gives the message a reason; printPdf may
    // replace it with its own.
    QString error = QStringLiteral("the report could not be prepared.");
    if (pdf.isEmpty() || !w_.platform.printPdf(pdf, report_.title, &error))
        w_.platform.information(QStringLiteral("Nothing was printed: %1").arg(error), QStringLiteral("Print"));
}
