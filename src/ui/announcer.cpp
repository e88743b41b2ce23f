/*
 * Makes Announcer an accessible notification whose name is its label text. Each say() hides and
 * reshows the invisible label, so a screen reader speaks the new text even when it repeats.
 */
#include "ui/announcer.h"

#include "ui/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        // The reader speaks the name, so the name is the label's current text.
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Announcer::Announcer(QWidget *parent) : QLabel(parent)
{
    installAccessibleInterface<Announcer, AccessibleAnnouncer>();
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
    // A hide caused by the window leaves isHidden false. Hiding explicitly keeps the label hidden
    // when the window shows again.
    if (!isHidden())
        hide();
}
