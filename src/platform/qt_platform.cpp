#include "platform/qt_platform.h"

#include "core/session/twips_unit.h"
#include "platform/qt_timer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTime>
#include <QUrl>

#include <cups/cups.h>

#include <memory>

int QtPlatform::messageBox(const QString &text, BoxStyle style, const QString &title)
{
    const QString caption = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    const bool question = style == BoxStyle::Question;
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Information, caption, text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    if (question)
        box.setDefaultButton(QMessageBox::No);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // an address or a path in a box can be copied
    openBoxes_.push_back(&box);
    const int answer = box.exec();
    std::erase(openBoxes_, &box);
    if (question)
        return answer == QMessageBox::Yes ? kYes : kNo;
    return kOk;
}

void QtPlatform::closeOpenBoxes()
{
    // done() hides the box at once and ends its event loop; the loop returns
    // when the call stack above it unwinds.
    for (QMessageBox *box : openBoxes_)
        box->done(QMessageBox::Cancel);
}

void QtPlatform::beep()
{
    QApplication::beep();
}

double QtPlatform::timeOfDay()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::unique_ptr<PlatformTimer> QtPlatform::createTimer(std::function<void()> action)
{
    return std::make_unique<QtTimer>(std::move(action));
}

bool QtPlatform::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

namespace {

using Destination = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t *)>;

// The default printer; none, with the reason, when there is no such printer.
Destination defaultDestination(QString &why)
{
    Destination dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr),
                     [](cups_dest_t *d) { cupsFreeDests(1, d); });
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND)
            why = QStringLiteral("No default printer could be found (%1).")
                      .arg(QString::fromLocal8Bit(cupsLastErrorString()));
        else
            why = QStringLiteral("No default printer is set up on this computer.");
    }
    return dest;
}

// Hands a PDF file to the print service as a job for the printer. The job is
// submitted here rather than through QPrinter's own print-service path,
// which reports success even when the service turns the job down. Empty
// when the service took it, else why not.
QString submit(const cups_dest_t &dest, const QString &pdfPath, const QString &title)
{
    const QByteArray file = QFile::encodeName(pdfPath);
    const QByteArray jobTitle = title.toLocal8Bit();
    if (cupsPrintFile2(CUPS_HTTP_DEFAULT, dest.name, file.constData(), jobTitle.constData(), dest.num_options,
                       dest.options)
        == 0)
        return QStringLiteral("The printer \"%1\" did not take the print job (%2).")
            .arg(QString::fromLocal8Bit(dest.name), QString::fromLocal8Bit(cupsLastErrorString()));
    return {};
}

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

// The image goes onto a PDF page of the printer's paper size, scaled to fit
// the printable area, and the PDF is handed to the print service as a job
// for the default printer.
bool QtPlatform::printImage(const QImage &image, QString *error)
{
    QString why;
    const Destination dest = defaultDestination(why);
    if (!dest)
        return failed(error, why);
    const QString name = QString::fromLocal8Bit(dest->name);

    QTemporaryFile pdf(QDir(QDir::tempPath()).filePath(QStringLiteral("cadentor-print-XXXXXX.pdf")));
    if (!pdf.open())
        return failed(error, QStringLiteral("The page could not be prepared (%1).").arg(pdf.errorString()));
    pdf.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.fileName());
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (!info.isNull() && info.defaultPageSize().isValid())
        printer.setPageSize(info.defaultPageSize());
    const QString title = QApplication::applicationDisplayName();
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(error, QStringLiteral("The page could not be prepared."));
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end())
        return failed(error, QStringLiteral("The page could not be prepared."));

    why = submit(*dest, pdf.fileName(), title);
    return why.isEmpty() || failed(error, why);
}

bool QtPlatform::printPdf(const QByteArray &pdf, const QString &title, QString *error)
{
    QString why;
    const Destination dest = defaultDestination(why);
    if (!dest)
        return failed(error, why);
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("cadentor-print-XXXXXX.pdf")));
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return failed(error, QStringLiteral("The pages could not be prepared (%1).").arg(file.errorString()));
    file.close();
    why = submit(*dest, file.fileName(), title);
    return why.isEmpty() || failed(error, why);
}

QString QtPlatform::saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath, filter);
}

int QtPlatform::screenWidthTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * twips::kPerPixel : 0;
}

QString QtPlatform::systemName()
{
    return QSysInfo::prettyProductName();
}

void QtPlatform::end()
{
    QApplication::closeAllWindows();
    QApplication::exit(0);
}
