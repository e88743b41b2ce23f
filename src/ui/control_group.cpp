#include "ui/control_group.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegion>

namespace {

QAccessibleInterface *controlGroupInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(ControlGroup::staticMetaObject.className()))
        if (auto *group = qobject_cast<ControlGroup *>(object))
            return new QAccessibleWidget(group, QAccessible::Grouping);
    return nullptr;
}

} // namespace

ControlGroup::ControlGroup(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(controlGroupInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void ControlGroup::fitToControls()
{
    QRegion shown;
    for (const QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown += child->geometry();
    // An empty mask would mean no mask at all: the whole rectangle. A
    // region outside it takes nothing.
    setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
}
