/*
 * Constructs the print window, which deletes itself when closed. printClientArea grabs a window as
 * an image, hands it to the platform for printing and reports any failure in a box.
 */
#include "print_window.h"

#include "windows.h"

#include "session/platform.h"

#include <QImage>

Form4::Form4(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Print Question"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form4::Form_Load() {}

bool printClientArea(QWidget *window, Platform &platform)
{
    QString error;
    if (platform.printImage(window->grab().toImage(), &error))
        return true;
    platform.information(QStringLiteral("Nothing was printed: %1").arg(error), QStringLiteral("Print"));
    return false;
}
