/*
 * Gives PageButton an accessible interface that reports it as a radio button, checked while isOpen
 * holds, and notifies screen readers from setOpen whenever that state flips.
 */
#include "ui/page_button.h"

#include "ui/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessiblePageButton : public QAccessibleWidget {
public:
    explicit AccessiblePageButton(PageButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    PageButton *button() const { return static_cast<PageButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // With no explicit accessible name, the visible text is used with every '&' stripped, so
        // mnemonic markers are not read out.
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

    // The press action is listed first, ahead of the widget's own actions.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

} // namespace

PageButton::PageButton(QWidget *parent) : QPushButton(parent)
{
    installAccessibleInterface<PageButton, AccessiblePageButton>();
}

void PageButton::setOpen(bool open)
{
    // An unchanged state sends no event, so repeated calls stay silent.
    if (open == open_)
        return;
    open_ = open;
    QAccessible::State changed;
    // Only the checked flag is set, which marks that field alone as changed in the event.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}
