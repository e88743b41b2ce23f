#include "ui/spoken_label.h"

#include "ui/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The label as a screen reader sees it: its name and spoken value, never
// its caption. Readers over AT-SPI get a label's text and value only through
// the text and value interfaces, so the spoken value is both, read-only.
class AccessibleSpokenLabel : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleValueInterface {
public:
    explicit AccessibleSpokenLabel(SpokenLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(t);
    }

    // The text interface: the spoken value, with no selection and the caret
    // at its start.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The value interface: the number the value says, read-only.
    void setCurrentValue(const QVariant &) override {}
    QVariant currentValue() const override { return label()->number(); }
    QVariant maximumValue() const override { return label()->highest(); }
    QVariant minimumValue() const override { return label()->lowest(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    const SpokenLabel *label() const { return static_cast<const SpokenLabel *>(widget()); }
    QString value() const { return label()->spokenValue(); }
};

} // namespace

SpokenLabel::SpokenLabel(QWidget *parent) : QLabel(parent)
{
    installAccessibleInterface<SpokenLabel, AccessibleSpokenLabel>();
}

void SpokenLabel::setSpokenValue(const QString &value, double number)
{
    if (value == spokenValue_ && number == number_)
        return;
    const QString before = spokenValue_;
    spokenValue_ = value;
    number_ = number;
    QAccessibleTextUpdateEvent text(this, 0, before, value);
    QAccessible::updateAccessibility(&text);
    QAccessibleValueChangeEvent change(this, number);
    QAccessible::updateAccessibility(&change);
}

void SpokenLabel::setRange(double lowest, double highest)
{
    lowest_ = lowest;
    highest_ = highest;
}
