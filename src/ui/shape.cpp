#include "ui/shape.h"

#include "ui/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A picture to a screen reader; the circle, which only rounds off the
// rectangle's figure, is not there at all.
class AccessibleShape : public QAccessibleWidget {
public:
    explicit AccessibleShape(Shape *shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (static_cast<const Shape *>(widget())->kind() == Shape::Kind::Circle)
            s.invisible = true;
        return s;
    }
};

} // namespace

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    installAccessibleInterface<Shape, AccessibleShape>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
