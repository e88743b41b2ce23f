#pragma once

#include <QColor>
#include <QImage>

// Counting pixels tells a printed page apart from a blank one without
// comparing against a stored picture.

// Pixels of a button's tint: green or red well above the other two
// channels (the buttons are drawn with a gradient of their colour; the
// window is white and the text black).
enum class Tint { Green, Red };
inline int tinted(const QImage &image, Tint tint)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int lead =
                tint == Tint::Green ? c.green() - qMax(c.red(), c.blue()) : c.red() - qMax(c.green(), c.blue());
            count += lead > 40;
        }
    return count;
}

inline int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 96;
    return count;
}
