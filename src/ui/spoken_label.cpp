#include "ui/spoken_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The label as a screen reader sees it: its name and spoken value, never
// its caption.
class AccessibleSpokenLabel : public QAccessibleWidget {
public:
    explicit AccessibleSpokenLabel(SpokenLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const SpokenLabel *>(widget())->spokenValue();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *spokenLabelInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(SpokenLabel::staticMetaObject.className()))
        if (auto *label = qobject_cast<SpokenLabel *>(object))
            return new AccessibleSpokenLabel(label);
    return nullptr;
}

} // namespace

SpokenLabel::SpokenLabel(QWidget *parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void SpokenLabel::setSpokenValue(const QString &value)
{
    if (value == spokenValue_)
        return;
    spokenValue_ = value;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}
