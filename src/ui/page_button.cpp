#include "ui/page_button.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessiblePageButton : public QAccessibleWidget {
public:
    explicit AccessiblePageButton(PageButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    PageButton *button() const { return static_cast<PageButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isOpen();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *pageButtonInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(PageButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<PageButton *>(object))
            return new AccessiblePageButton(button);
    return nullptr;
}

} // namespace

PageButton::PageButton(QWidget *parent) : QPushButton(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(pageButtonInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void PageButton::setOpen(bool open)
{
    if (open == open_)
        return;
    open_ = open;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}
