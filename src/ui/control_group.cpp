#include "ui/control_group.h"

#include "ui/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegion>

namespace {

// The group as a screen reader sees it: a named group around its controls.
class AccessibleGroup : public QAccessibleWidget {
public:
    explicit AccessibleGroup(ControlGroup *group) : QAccessibleWidget(group, QAccessible::Grouping) {}
};

} // namespace

ControlGroup::ControlGroup(QWidget *parent) : QWidget(parent)
{
    installAccessibleInterface<ControlGroup, AccessibleGroup>();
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
