#include "core/session/session.h"
#include "platform/qt_platform.h"
#include "ui/windows.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cadentor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Test Cadentor"));
    QApplication::setOrganizationName(QStringLiteral("Test Cadentor"));
    // Fusion paints button and label backgrounds from the palette, which the
    // windows use to show modes (light yellow for the active page or mode).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    QtPlatform platform;
    Session session;
    Windows windows(session, platform, kDeliveredBuild);
    windows.start();
    return QApplication::exec();
}
