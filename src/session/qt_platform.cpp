/*
 * Implements the platform services with Qt: message boxes, the beep, the time of day, opening
 * links, printing an image on the default printer, the screen width in twips and ending the
 * program. No state is kept between calls.
 */
#include "qt_platform.h"

#include "twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTime>
#include <QUrl>

int QtPlatform::messageBox(const QString &text, BoxStyle style, const QString &title)
{
    const QString caption = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    if (style == BoxStyle::Question) {
        // No is the default button, so pressing Enter without choosing answers No.
        const auto answer = QMessageBox::question(QApplication::activeWindow(), caption, text,
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        return answer == QMessageBox::Yes ? kYes : kNo;
    }
    QMessageBox::information(QApplication::activeWindow(), caption, text);
    return kOk;
}

void QtPlatform::beep()
{
    QApplication::beep();
}

double QtPlatform::timeOfDay()
{
    // At 13:05:30.250, msecsSinceStartOfDay is 47130250, which gives 47130.25 seconds.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtPlatform::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

bool QtPlatform::printImage(const QImage &image, QString *error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error = QStringLiteral("No default printer is set up on this computer.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" could not start the print job.").arg(info.printerName());
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = image.size();
    // For example, an 800 by 600 image on a 4800 by 6600 viewport scales to 4800 by 3600, keeping
    // its shape.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    // The window maps image pixels onto the scaled viewport, so drawing at 0,0 fills it.
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("The print job on \"%1\" failed.").arg(info.printerName());
        return false;
    }
    return true;
}

int QtPlatform::screenWidthTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * twips::kPerPixel : 0;
}

void QtPlatform::end()
{
    QApplication::closeAllWindows();
    QApplication::exit(0);
}
