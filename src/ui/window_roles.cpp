#include "ui/window_roles.h"

#include "ui/answer_page.h"
#include "ui/explanation_viewer.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/print_window.h"
#include "ui/section_window.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

struct WindowRole {
    const QMetaObject *form;
    QAccessible::Role role;
};

// The candidate's own windows are frames; those opened from them to look
// something up, and the print window, are dialogs. The explanation viewer
// is a window of its own only when no window holds it.
const WindowRole kWindowRoles[] = {
    {&SplashWindow::staticMetaObject, QAccessible::Window},
    {&IntroWindow::staticMetaObject, QAccessible::Window},
    {&SectionWindow::staticMetaObject, QAccessible::Window},
    {&AnswerPage::staticMetaObject, QAccessible::Window},
    {&PrintWindow::staticMetaObject, QAccessible::Dialog},
    {&HistoryWindow::staticMetaObject, QAccessible::Dialog},
    {&PacingWindow::staticMetaObject, QAccessible::Dialog},
    {&TopicsWindow::staticMetaObject, QAccessible::Dialog},
    {&ExplanationViewer::staticMetaObject, QAccessible::Dialog},
};

// Qt asks the factory with the object's class name, then its base classes'
// names: only the exact class answers here, so a subclass of a window is
// asked for by its own name first and falls through to the one it extends.
QAccessibleInterface *roleInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (!widget->isWindow())
        return nullptr;
    for (const WindowRole &w : kWindowRoles)
        if (className == QLatin1String(w.form->className()))
            return new QAccessibleWidget(widget, w.role);
    return nullptr;
}

} // namespace

namespace windowroles {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace windowroles
