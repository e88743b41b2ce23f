#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcerInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        if (auto *w = qobject_cast<Announcer *>(object))
            return new AccessibleAnnouncer(w);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Readers speak the notification on its showing, not on a change of text.
void Announcer::say(const QString &text)
{
    hide();
    setText(text);
    show();
}

void Announcer::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    if (!isHidden())
        hide();
}
