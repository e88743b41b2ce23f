/*
 * Installs, once per process, an accessibility factory that presents each PageAnnouncer as a
 * notification named by its text. For each sentence the label is hidden and shown again, so that a
 * screen reader speaks it.
 */
#include "ui/page_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The label as a notification whose name is the sentence.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(PageAnnouncer *label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const PageAnnouncer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcerInterface(const QString &className, QObject *object)
{
    // Only objects whose class is exactly PageAnnouncer get this interface; for every other class
    // this returns null, so Qt's own factories handle it.
    if (className == QLatin1String(PageAnnouncer::staticMetaObject.className()))
        if (auto *label = qobject_cast<PageAnnouncer *>(object))
            return new AccessibleAnnouncement(label);
    return nullptr;
}

} // namespace

PageAnnouncer::PageAnnouncer(QWidget *window) : QLabel(window)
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

void PageAnnouncer::say(const QString &sentence)
{
    hide();
    setText(sentence);
    show();
}

void PageAnnouncer::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    // isHidden is false when only the window was hidden; an explicit hide is what keeps the label
    // out of the window's next show.
    if (!isHidden())
        hide();
}
