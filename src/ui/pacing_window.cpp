#include "ui/pacing_window.h"

#include "core/history/attempt.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/coordinator.h"
#include "ui/file_export.h"
#include "ui/named_widget.h"
#include "ui/pacing_chart.h"
#include "ui/report_pages.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kWindowTitle = QStringLiteral("Pacing and Path");

// The picture, scaled to the window's size; the painter takes care of the
// screen's pixel ratio.
class ChartView : public QWidget {
public:
    ChartView(const review::PacingReplay &replay, const QString &title, QWidget *parent)
        : QWidget(parent), replay_(replay), title_(title)
    {
        setMinimumSize((pacingchart::kDesignSize / 2).toSize());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return pacingchart::kDesignSize.toSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        pacingchart::paint(p, rect(), replay_, title_);
    }

private:
    const review::PacingReplay &replay_;
    const QString &title_;
};

} // namespace

PacingWindow::PacingWindow(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("PacingWindow"));
    setWindowTitle(kWindowTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    chart = new ChartView(replay_, title_, this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(kWindowTitle);

    savePdfButton = ui::namedButton(this, "savePdfButton", QStringLiteral("Save as PDF..."));
    exportCsvButton = ui::namedButton(this, "exportCsvButton", QStringLiteral("Export CSV..."));
    printButton = ui::namedButton(this, "printButton", QStringLiteral("Print"));
    closeButton = ui::namedButton(this, "closeButton", QStringLiteral("Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(savePdfButton);
    buttons->addWidget(exportCsvButton);
    buttons->addWidget(printButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(chart, 1);
    layout->addLayout(buttons);

    // The whole picture at nine tenths, or less where the screen is small.
    QSize size = (pacingchart::kDesignSize * 0.9).toSize() + QSize(16, 52);
    if (const QScreen *s = screen())
        size = size.boundedTo(s->availableSize() - QSize(40, 60));
    resize(size);

    connect(savePdfButton, &QPushButton::clicked, this, &PacingWindow::savePdf);
    connect(exportCsvButton, &QPushButton::clicked, this, &PacingWindow::exportCsv);
    connect(printButton, &QPushButton::clicked, this, &PacingWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void PacingWindow::load()
{
    const Session &s = w_.session;
    replay_ = review::pacingReplay(s, w_.facts.level, w_.facts.ending, w_.facts.secondsUsed);
    title_ =
        QStringLiteral("Pacing and Path: %1, test %2").arg(sectionKindName(int(s.TestKind))).arg(s.TestNumber.value());
    if (w_.facts.level)
        title_ += QStringLiteral(", %1 level").arg(levelName(w_.facts.level));
    report_ = report::attemptReport(s, replay_, w_.facts, w_.topicOf);
    setWindowTitle(kWindowTitle + QStringLiteral(": ")
                   + report::attemptLabel(w_.facts.recordedAt, int(s.TestKind), s.TestNumber, w_.facts.level));
    chart->setAccessibleDescription(replay_.inWords);
    chart->update();
}

void PacingWindow::savePdf()
{
    const QString command = QStringLiteral("Save as PDF");
    const QString path = fileexport::askPath(w_.platform, command, report_.fileStem + QStringLiteral(".pdf"),
                                             QStringLiteral("PDF (*.pdf)"));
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
    QString error = QStringLiteral("the report could not be prepared.");
    if (pdf.isEmpty() || !w_.platform.printPdf(pdf, report_.title, &error))
        w_.platform.information(QStringLiteral("Nothing was printed: %1").arg(error), QStringLiteral("Print"));
}
