#pragma once

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

// Colours in the window designs are 0xBBGGRR values. A form holds a
// control's colours once, in its palette; a colour set at run time is kept
// as a property too, so setting the same colour again does no repaint work.
namespace look {

inline constexpr char kBackProperty[] = "backColor";
inline constexpr char kForeProperty[] = "foreColor";

constexpr unsigned kLightYellow = 0x80FFFF;
constexpr unsigned kLightGrey = 0xC0C0C0;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kBlue = 0xFF0000;
constexpr unsigned kLightGreen = 0x80FF80;
constexpr unsigned kLightRed = 0x8080FF;
// "button face": the system colour; kept as a marker value, never drawn as RGB.
constexpr unsigned kButtonFace = 0x80000000u;

inline QColor color(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline unsigned bgr(const QColor &c)
{
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

// The colour set at run time, else the form's: a control the form gives a
// background fills it from its palette's button colour; any other shows the
// system's button face.
inline unsigned background(const QWidget *w)
{
    const QVariant v = w->property(kBackProperty);
    if (v.isValid())
        return v.toUInt();
    return w->autoFillBackground() ? bgr(w->palette().color(QPalette::Active, QPalette::Button)) : kButtonFace;
}

// The palette roles a widget paints its background with: buttons their
// button colour, text boxes their base, labels the window colour.
inline void setBackground(QWidget *w, unsigned back)
{
    const QVariant v = w->property(kBackProperty);
    if (v.isValid() && v.toUInt() == back)
        return;
    w->setProperty(kBackProperty, back);
    QPalette p = w->palette();
    const QColor c = back == kButtonFace ? QPalette().color(QPalette::Button) : color(back);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline void setForeground(QWidget *w, unsigned fore)
{
    const QVariant v = w->property(kForeProperty);
    if (v.isValid() && v.toUInt() == fore)
        return;
    w->setProperty(kForeProperty, fore);
    QPalette p = w->palette();
    const QColor c = color(fore);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

} // namespace look
