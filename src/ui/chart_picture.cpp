/*
 * Draws question 9's bar chart into a fixed 151 x 82 image: a bold centred title, a baseline, then
 * one bar per data entry with its value above and its label below. Bar heights are scaled so the
 * greatest value stands kTallest pixels high; test1q9Picture wraps the same image as a pixmap.
 */
#include "ui/chart_picture.h"

#include "core/bank/chart_data.h"
#include "ui/look.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kWidth = 151;
constexpr int kHeight = 82;
constexpr int kTextHeight = 11;                      // one row of 10-pixel text
// With kHeight 82 and kTextHeight 11 the baseline is row 70, leaving rows 71 to 81 for the labels
// under the bars.
constexpr int kBaseline = kHeight - kTextHeight - 1; // bars stand on this row
constexpr int kTallest = 40;                         // pixels of the greatest value
constexpr int kBarWidth = 17;
constexpr unsigned kBarColor = 0xB06020;  // medium blue
constexpr unsigned kAxisColor = 0x404040; // dark grey

QFont chartFont(bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

QImage test1q9Image()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(look::color(kAxisColor));
    p.setFont(chartFont(true));
    p.drawText(QRect(0, 0, kWidth, kTextHeight), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromLatin1(bank::chart::kTitle));
    p.drawLine(2, kBaseline, kWidth - 3, kBaseline);

    const int greatest =
        std::max_element(bank::chart::kBars.begin(), bank::chart::kBars.end(), [](const auto &a, const auto &b) {
            return a.value < b.value;
        })->value;
    // Each bar gets an equal slot of the width less a 2-pixel margin on each side; with, say, 5
    // bars that is 147 / 5 = 29 pixels, so bar 0 centres at 2 + 14 = 16.
    const int slot = (kWidth - 4) / int(bank::chart::kBars.size());
    for (std::size_t i = 0; i < bank::chart::kBars.size(); ++i) {
        const auto &bar = bank::chart::kBars[i];
        const int centre = 2 + slot * int(i) + slot / 2;
        // Rounds to the nearest pixel: a value of 3 against a greatest of 6 gives (3 * 40 + 3) / 6
        // = 20 pixels.
        const int height = (bar.value * kTallest + greatest / 2) / greatest;
        const QRect column(centre - kBarWidth / 2, kBaseline - height, kBarWidth, height);
        p.fillRect(column, look::color(kBarColor));

        p.setPen(Qt::black);
        p.setFont(chartFont(true));
        p.drawText(QRect(centre - slot / 2, column.top() - kTextHeight, slot, kTextHeight),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::number(bar.value));
        p.setFont(chartFont(false));
        p.drawText(QRect(centre - slot / 2, kBaseline + 1, slot, kTextHeight), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromLatin1(bar.label));
    }
    return image;
}

QPixmap test1q9Picture()
{
    return QPixmap::fromImage(test1q9Image());
}
