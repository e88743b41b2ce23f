#pragma once

#include "core/session/twips_unit.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

// Window designs are in twips: 15 twips make one logical pixel, and Qt scales
// logical pixels for high-DPI screens. A form holds each control's place once,
// in pixels, as Qt Designer shows it; its twips are 15 times that
// (toPixels(15 * px) == px). The rules place controls by twips at run time,
// and a control so placed keeps the rule's twips as a property, so the exact
// value stays readable (1100 twips is not a whole number of pixels) and a
// placement that changes nothing costs no layout work.
namespace twips {

inline constexpr char kProperty[] = "twipsRect";

constexpr int toPixels(int twips)
{
    // round half away from zero, so -120 twips is -8 px and 1100 is 73 px
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel : -((-twips + kPerPixel / 2) / kPerPixel);
}

inline QRect rect(const QWidget *w)
{
    const QVariant v = w->property(kProperty);
    if (v.isValid())
        return v.toRect();
    // A window's place on the desktop is not part of its design: only its
    // client size is.
    const QRect g = w->isWindow() ? QRect(QPoint(0, 0), w->size()) : w->geometry();
    return {g.x() * kPerPixel, g.y() * kPerPixel, g.width() * kPerPixel, g.height() * kPerPixel};
}

// Places w at the given twips rectangle; does nothing when already there.
inline void place(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    const QVariant v = w->property(kProperty);
    if (v.isValid() && v.toRect() == r)
        return;
    w->setProperty(kProperty, r);
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline void setLeft(QWidget *w, int left)
{
    const QRect r = rect(w);
    place(w, left, r.y(), r.width(), r.height());
}
inline void setTop(QWidget *w, int top)
{
    const QRect r = rect(w);
    place(w, r.x(), top, r.width(), r.height());
}
inline void setWidth(QWidget *w, int width)
{
    const QRect r = rect(w);
    place(w, r.x(), r.y(), width, r.height());
}
inline void setHeight(QWidget *w, int height)
{
    const QRect r = rect(w);
    place(w, r.x(), r.y(), r.width(), height);
}

// A window's client size in twips.
inline void resizeClient(QWidget *window, int width, int height)
{
    window->setProperty(kProperty, QRect(0, 0, width, height));
    window->resize(toPixels(width), toPixels(height));
}

} // namespace twips
