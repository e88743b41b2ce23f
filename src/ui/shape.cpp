#include "ui/shape.h"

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

QAccessibleInterface *shapeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Shape::staticMetaObject.className()))
        if (auto *shape = qobject_cast<Shape *>(object))
            return new AccessibleShape(shape);
    return nullptr;
}

} // namespace

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(shapeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
