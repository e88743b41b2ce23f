#include "ui/pacing_window.h"

#include "core/history/attempt.h"
#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/coordinator.h"
#include "ui/file_export.h"
#include "ui/named_widget.h"
#include "ui/pacing_chart.h"

#include <QHBoxLayout>
#include <QImage>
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
    chart->setAccessibleDescription(replay_.inWords);
    chart->update();
}

void PacingWindow::savePdf()
{
    const QString command = QStringLiteral("Save as PDF");
    const QString path =
        fileexport::askPath(w_.platform, command, QStringLiteral("pacing-and-path.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString why = pacingchart::writePdf(path, replay_, title_);
    if (!why.isEmpty())
        fileexport::tellNotWritten(w_.platform, command, path, why);
}

void PacingWindow::exportCsv()
{
    fileexport::saveText(w_.platform, QStringLiteral("Export CSV"), QStringLiteral("pacing-and-path.csv"),
                         QStringLiteral("CSV (*.csv)"), review::replayCsv(replay_));
}

// Through the program's one printing path: an image on the default
// printer, at twice the design's size so the lines stay sharp on paper.
void PacingWindow::print()
{
    QImage image((pacingchart::kDesignSize * 2).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    pacingchart::paint(painter, image.rect(), replay_, title_);
    painter.end();
    QString error;
    if (!w_.platform.printImage(image, &error))
        w_.platform.information(QStringLiteral("Nothing was printed: %1").arg(error), QStringLiteral("Print"));
}
