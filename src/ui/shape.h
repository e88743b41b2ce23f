#pragma once

#include "ui/look.h"

#include <QPainter>
#include <QWidget>

// A drawn shape standing on a window: a filled rectangle, or a filled
// circle whose diameter is the box's width, centred in its box. The figure
// of a question (a rectangle with a semicircle on top) is two of these. A
// form places them as RectangleShape and CircleShape, with their fill as the
// property fillColor (0xBBGGRR); Qt Designer shows them as blank boxes, since
// the drawing is this code's. A screen reader meets the rectangle as the
// figure's picture, named and described by the window that shows it; the
// circle is part of that same figure and stays out of the reader's way.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint fillColor READ fillColor WRITE setFillColor)
public:
    enum class Kind { Rectangle, Circle };

    Kind kind() const { return kind_; }
    unsigned fillColor() const { return fill_; }
    void setFillColor(unsigned bgr)
    {
        if (bgr == fill_)
            return;
        fill_ = bgr;
        update();
    }

protected:
    Shape(Kind kind, QWidget *parent);

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(look::color(fill_));
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (kind_ == Kind::Rectangle) {
            p.drawRect(box);
            return;
        }
        const double d = box.width();
        p.drawEllipse(QRectF(box.left(), box.center().y() - d / 2, d, d));
    }

private:
    Kind kind_;
    unsigned fill_ = 0xFF8080; // light blue
};

class RectangleShape : public Shape {
public:
    explicit RectangleShape(QWidget *parent) : Shape(Kind::Rectangle, parent) {}
};

class CircleShape : public Shape {
public:
    explicit CircleShape(QWidget *parent) : Shape(Kind::Circle, parent) {}
};
