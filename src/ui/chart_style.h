#pragma once

#include <QFont>
#include <QRgb>

// What the painted charts (Pacing and Path, the score trend) share, so they
// read as one program's pictures.
namespace chartstyle {

constexpr QRgb kText = 0xFF202020;
constexpr QRgb kQuiet = 0xFF606060;
constexpr QRgb kGrid = 0xFFE4E4E4;

// Sized in pixels of the picture, not points, so a chart painted into a PDF
// or an image keeps its proportions.
inline QFont font(int pixels, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace chartstyle
