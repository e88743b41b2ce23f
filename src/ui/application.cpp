/*
 * Sets the look every window is drawn in once at startup: Fusion style, Arial at 8.25 points, and
 * screen-reader window roles.
 */
#include "ui/application.h"

#include "ui/window_roles.h"

#include <QFont>
#include <QStyleFactory>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    setFont(font);
    windowroles::install();
}
