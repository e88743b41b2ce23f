/*
 * Paints an attempt's report onto two A4 pages through QPdfWriter, working in points inside 15 mm
 * margins. write sets up the page and scales the painter to points. It then calls paintFirstPage,
 * which stacks the title, the two-column header and the per-question table, and paintSecondPage,
 * which stacks the pacing chart, the topic bars and the topic table. Each helper takes a y and
 * returns the y below what it painted. writeFile sends the pages to a path and pdfBytes sends them
 * to memory.
 */
#include "ui/report_pages.h"

#include "core/report/attempt_report.h"
#include "core/review/pacing_replay.h"
#include "ui/chart_style.h"
#include "ui/pacing_chart.h"
#include "ui/topic_bars.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <numeric>

namespace reportpages {

namespace {

// Pages are laid out in points (1/72 inch) inside the margins.
constexpr double kPointsPerInch = 72;
constexpr double kMarginMm = 15;

// The text colours, grid and font every painted chart shares.
using namespace chartstyle;
constexpr QRgb kWrong = pacingchart::kWrongColour; // as the chart marks a wrong answer
constexpr QRgb kHeaderFill = 0xFFE8EEF4;
constexpr QRgb kAlternateFill = 0xFFF5F5F5;

// Gives the height of the text word-wrapped at the given width in the painter's current font; the
// 1000-point box only bounds the measurement.
double textHeight(QPainter &p, double width, const QString &text)
{
    return QFontMetricsF(p.font()).boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, text).height();
}

// A heading over a part of the page; returns the top of what follows.
double heading(QPainter &p, double y, double width, const QString &text)
{
    p.setFont(font(12, true));
    p.setPen(QColor::fromRgba(kText));
    p.drawText(QRectF(0, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    return y + 20;
}

// The header: label and value, in two columns of four.
double paintHeader(QPainter &p, double y, double width, const report::AttemptReport &r)
{
    // Rounding up gives the left column the odd entry. With 7 entries half is 4, so the left
    // column holds entries 0–3 and the right holds 4–6, which leaves the right cell of the last
    // row empty.
    const std::size_t half = (r.header.size() + 1) / 2;
    const double columnWidth = (width - 16) / 2;
    constexpr double kLabelWidth = 84;
    const double valueWidth = columnWidth - kLabelWidth;
    for (std::size_t row = 0; row < half; ++row) {
        // A row is at least 14 points and grows to the taller wrapped value of its two cells;
        // labels stay on one line.
        double height = 14;
        for (const std::size_t i : {row, row + half})
            if (i < r.header.size()) {
                p.setFont(font(10, true));
                height = std::max(height, textHeight(p, valueWidth, r.header[i].value));
            }
        for (int column = 0; column < 2; ++column) {
            const std::size_t i = row + std::size_t(column) * half;
            if (i >= r.header.size())
                continue;
            const double x = column * (columnWidth + 16);
            p.setFont(font(10));
            p.setPen(QColor::fromRgba(kQuiet));
            p.drawText(QRectF(x, y, kLabelWidth, 14), Qt::AlignLeft | Qt::AlignVCenter, r.header[i].label);
            p.setFont(font(10, true));
            p.setPen(QColor::fromRgba(kText));
            p.drawText(QRectF(x + kLabelWidth, y, valueWidth, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       r.header[i].value);
        }
        y += height + 4;
    }
    p.setPen(QPen(QColor::fromRgba(kGrid), 1));
    // The rule sits 2 points below the last row, and the next part starts 8 points below the rule.
    p.drawLine(QPointF(0, y + 2), QPointF(width, y + 2));
    return y + 10;
}

// One table of cells, the header row shaded, every other row tinted.
struct Table {
    QStringList columns;
    std::vector<double> shares; // of the width, one per column
    // One alignment per column, indexed for every painted cell, so it needs at least as many
    // entries as there are columns.
    std::vector<Qt::Alignment> aligns;
};

template <class CellStyle>
double paintTable(QPainter &p, double y, double width, double rowHeight, const Table &t,
                  const std::vector<QStringList> &rows, CellStyle style)
{
    // Column edges are each share over the total, times the width. On the first page the shares
    // total 492; in the 510-point width inside the margins the first column is 54/492 of it, about
    // 56 points.
    const double total = std::accumulate(t.shares.begin(), t.shares.end(), 0.0);
    std::vector<double> left{0};
    for (const double share : t.shares)
        left.push_back(left.back() + share / total * width);
    // Text size follows the row height. A 20-point row gives 12.4, clamped to 11; a 9-point row
    // gives 5.6, raised to 8.
    const int pixels = int(std::clamp(rowHeight * 0.62, 8.0, 11.0));

    auto paintRow = [&](const QStringList &cells, double top, bool header, std::size_t index) {
        // Shading goes by data-row index, so the second, fourth and later even-numbered data rows
        // are tinted.
        if (header)
            p.fillRect(QRectF(0, top, width, rowHeight), QColor::fromRgba(kHeaderFill));
        else if (index % 2 == 1)
            p.fillRect(QRectF(0, top, width, rowHeight), QColor::fromRgba(kAlternateFill));
        // Cells past the column count are dropped, and missing cells leave their columns blank.
        for (int c = 0; c < int(cells.size()) && c < int(t.columns.size()); ++c) {
            QRgb colour = kText;
            bool bold = header;
            bool italic = false;
            // The header is always bold in the text colour; only data cells pass through the style
            // callback, which may change colour, weight and slant.
            if (!header)
                style(index, c, colour, bold, italic);
            p.setFont(font(pixels, bold, italic));
            p.setPen(QColor::fromRgba(colour));
            p.drawText(
                QRectF(left[std::size_t(c)] + 3, top, left[std::size_t(c) + 1] - left[std::size_t(c)] - 6, rowHeight),
                t.aligns[std::size_t(c)] | Qt::AlignVCenter, cells[c]);
        }
    };
    paintRow(t.columns, y, true, 0);
    y += rowHeight;
    for (std::size_t i = 0; i < rows.size(); ++i, y += rowHeight)
        paintRow(rows[i], y, false, i);
    p.setPen(QPen(QColor::fromRgba(kGrid), 1));
    p.drawLine(QPointF(0, y), QPointF(width, y));
    return y + 6;
}

void paintFirstPage(QPainter &p, const QSizeF &page, const report::AttemptReport &r)
{
    double y = 0;
    p.setFont(font(15, true));
    p.setPen(QColor::fromRgba(kText));
    const double titleHeight = textHeight(p, page.width(), r.title);
    p.drawText(QRectF(0, y, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.title);
    y += titleHeight + 10;
    y = paintHeader(p, y, page.width(), r);
    y = heading(p, y, page.width(), QStringLiteral("Question by question"));

    constexpr double kNoteHeight = 30;
    // The rows share the height left above the note, with one extra share for the header row,
    // clamped to 9–20 points. With y at 150 on the 757-point page and 40 questions: (757 − 150 −
    // 30) / 41 ≈ 14.1.
    const double rowHeight = std::clamp((page.height() - y - kNoteHeight) / double(r.questions.size() + 1), 9.0, 20.0);
    const Table table{r.columns,
                      {54, 84, 96, 72, 40, 52, 38, 56},
                      {Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
                       Qt::AlignRight, Qt::AlignLeft}};
    std::vector<QStringList> rows;
    for (const report::QuestionLine &line : r.questions)
        rows.push_back(line.cells);
    constexpr int kAnswerColumn = 2;
    y = paintTable(p, y, page.width(), rowHeight, table, rows,
                   [&](std::size_t i, int column, QRgb &colour, bool &bold, bool &italic) {
                       const report::Outcome o = r.questions[i].outcome;
                       // Unreached questions are quiet and italic across the whole row. Otherwise
                       // only the answer cell of a wrong or unconfirmed answer changes, to the
                       // chart's wrong colour in bold.
                       if (o == report::Outcome::NotReached) {
                           colour = kQuiet;
                           italic = true;
                       } else if (column == kAnswerColumn
                                  && (o == report::Outcome::Wrong || o == report::Outcome::NotConfirmed)) {
                           colour = kWrong;
                           bold = true;
                       }
                   });
    p.setFont(font(9, false, true));
    p.setPen(QColor::fromRgba(kQuiet));
    p.drawText(QRectF(0, y, page.width(), kNoteHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Answers that did not count right are in colour. Guide: the seconds the pacing guide "
                              "of the level in force gives the question; ratio: your time over it, in tenths. Set: "
                              "the set the question's item came from."));
}

void paintSecondPage(QPainter &p, const QSizeF &page, const Content &c)
{
    const QSizeF design = pacingchart::kDesignSize;
    // The chart spans the full width and keeps its design's aspect ratio.
    const double chartHeight = page.width() * design.height() / design.width();
    pacingchart::paint(p, QRectF(0, 0, page.width(), chartHeight), c.replay, c.chartTitle);
    double y = heading(p, chartHeight + 10, page.width(), QStringLiteral("Results by topic in this attempt"));

    const report::TopicResults &topics = c.report.topics;
    // The bars at the chart's own scale of text, so the page reads as one.
    constexpr double kBarsScale = 0.7;
    // The bars take up at most 110 points of page. A preferred height of 200 gives 140, capped to
    // 110, which the bars see as about 157 units in their scaled coordinates.
    const double barsHeight = std::min(topicbars::preferredHeight(topics) * kBarsScale, 110.0);
    // save and restore undo the translate and scale, so the table below is painted in page points
    // again.
    p.save();
    p.translate(0, y);
    p.scale(kBarsScale, kBarsScale);
    topicbars::paint(p, QRectF(0, 0, page.width() / kBarsScale, barsHeight / kBarsScale), topics, false);
    p.restore();
    y += barsHeight + 8;

    const Table table{{QStringLiteral("Topic"), QStringLiteral("Seen"), QStringLiteral("Right"),
                       QStringLiteral("Share right"), QStringLiteral("Other questions"), QStringLiteral("Median time"),
                       QStringLiteral("Median ratio")},
                      {110, 50, 50, 70, 90, 75, 75},
                      {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                       Qt::AlignRight}};
    std::vector<QStringList> rows;
    for (const report::TopicResult &t : topics.topics)
        rows.push_back({report::topicLabel(t), QString::number(t.figures.seen), QString::number(t.figures.right),
                        report::percentText(t.figures.sharePercent), report::percentText(t.others.sharePercent),
                        report::secondsText(t.figures.medianSeconds), report::ratioText(t.figures.medianRatio)});
    const double rowHeight = std::clamp((page.height() - y) / double(rows.size() + 1), 9.0, 14.0);
    paintTable(p, y, page.width(), rowHeight, table, rows, [](std::size_t, int, QRgb &, bool &, bool &) {});
}

QString write(QPdfWriter &writer, const Content &c)
{
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    // At 1200 dots per inch the scale below is 1200 / 72 ≈ 16.7 device units per point, and page
    // is the area inside the margins in points.
    writer.setResolution(1200);
    writer.setTitle(c.report.title);
    writer.setCreator(QStringLiteral("Test Cadentor"));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("the PDF could not be started");
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double scale = writer.resolution() / kPointsPerInch;
    const QSizeF page(writer.width() / scale, writer.height() / scale);
    painter.scale(scale, scale);
    paintFirstPage(painter, page, c.report);
    // The painter, still scaled to points, goes on to page 2.
    writer.newPage();
    paintSecondPage(painter, page, c);
    if (!painter.end())
        return QStringLiteral("the PDF could not be finished");
    return {};
}

} // namespace

QString writeFile(const QString &path, const Content &c)
{
    // QPdfWriter says nothing when its file cannot be made; opening it first
    // gives the reason.
    {
        // The probe is closed at the end of this block, before QPdfWriter opens the same path.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return probe.errorString();
    }
    QPdfWriter writer(path);
    return write(writer, c);
}

QByteArray pdfBytes(const Content &c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is destroyed before the buffer's bytes are
        // read. A failed write returns no bytes, which callers detect with isEmpty.
        QPdfWriter writer(&buffer);
        if (!write(writer, c).isEmpty())
            return {};
    }
    return buffer.data();
}

} // namespace reportpages
