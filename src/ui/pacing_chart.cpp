/*
 * Paints the "Pacing and Path" sheet with QPainter on any device. paint() fills the target with
 * white and scales the 800 x 820 design sheet onto it. It draws the title, computes the Frames
 * once with frames() and passes them to paintPace and then paintPath, then sets the closing
 * paragraph below both. PaceMap and PathMap turn seconds, question counts and scores into sheet
 * coordinates from those Frames. In each plot, the background wash and the grid are painted before
 * the data lines, so the lines lie on top of them.
 */
#include "ui/pacing_chart.h"

#include "core/review/pacing_replay.h"
#include "ui/chart_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace pacingchart {

namespace {

// --- the design sheet, 800 x 820 ---
constexpr double kSheetMargin = 16;
// Both plots share this horizontal span, so each plot is 664 sheet units wide.
constexpr double kPlotLeft = 112;
constexpr double kPlotRight = 776;
constexpr double kTitleTop = 8;
constexpr double kPaceHeaderTop = 38;
constexpr double kPaceLegendTop = 58;
constexpr double kPaceTop = 84;
constexpr double kPaceBottom = 300;
// The notes box runs from here to 4 above the path heading, giving 372 - 334 - 4 = 34 units of
// height.
constexpr double kNotesTop = 334; // two lines at most
constexpr double kPathHeaderTop = 372;
constexpr double kPathLegendTop = 392;
constexpr double kPathTop = 418;
constexpr double kPathBottom = 588;
// The set track has one 12-unit row per set from here down. With four sets it ends at 626 + 4 * 12
// = 674, above the path note at 682.
constexpr double kSetTrackTop = 626;
constexpr double kSetRowHeight = 12;
constexpr double kPathNoteTop = 682; // two lines
constexpr double kWordsTop = 720;

// The text colours, grid and font every painted chart shares.
using namespace chartstyle;
// These are ARGB values with full alpha, read with QColor::fromRgba like the shared chart colours.
constexpr QRgb kAxis = 0xFF707070;
constexpr QRgb kEndMarker = 0xFF303030;
constexpr QRgb kPathLine = 0xFFA0A0A0;
// This alpha, out of 255, keeps the "behind" wash faint enough for the grid and lines to show
// through it.
constexpr int kBehindAlpha = 48;

// The flat cap and miter join make a line stop exactly at its end points, with nothing added past
// them.
QPen pen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p{QColor::fromRgba(colour), width, style, Qt::FlatCap, Qt::MiterJoin};
    return p;
}

// Ticks of an axis from 0 to `top`: a step out of 1, 2, 4, 5, 10, 20 ...
// that gives at most `most` steps.
int tickStep(int top, int most)
{
    // Tries 1, 2, 4 and 5, then the same times 10, and so on, returning the first step whose
    // `most` steps reach `top`. For top 37 and most 10: 1*10 and 2*10 fall short, and 4*10 = 40
    // reaches, so the step is 4 and the ticks are 0, 4, ..., 36. Any top of 0 or less returns 1 at
    // once.
    for (int base = 1;; base *= 10)
        for (const int m : {1, 2, 4, 5})
            if (top <= m * base * most)
                return m * base;
}

// The ending picks the wording; BeforeLastQuestion falls through to the final "last confirmed"
// form. An early end whose time used is unknown also says "last confirmed", because endSecond is
// then only the last time known.
QString endLabel(const review::PacingReplay &r)
{
    const QString at = review::clockText(r.endSecond);
    switch (r.ending) {
    case review::ReplayEnding::Finished:
        return QStringLiteral("finished %1").arg(at);
    case review::ReplayEnding::EndedEarly:
        if (!r.timeUsedKnown)
            return QStringLiteral("ended early, last confirmed %1").arg(at);
        return QStringLiteral("ended early %1").arg(at);
    case review::ReplayEnding::TimeOut:
        return QStringLiteral("time out %1").arg(at);
    case review::ReplayEnding::BeforeLastQuestion:
        break;
    }
    return QStringLiteral("last confirmed %1").arg(at);
}

// --- markers, shared by the plot and its legend ---

void rightMarker(QPainter &p, QPointF c)
{
    p.setPen(pen(kCandidateColour, 1));
    p.setBrush(QColor::fromRgba(kCandidateColour));
    p.drawEllipse(c, 4.5, 4.5);
}

// Two crossing strokes 9 units across, with round caps, mark a wrong answer.
void wrongMarker(QPainter &p, QPointF c)
{
    constexpr double a = 4.5;
    p.setPen(QPen(QColor::fromRgba(kWrongColour), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
    p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
}

// A hollow white disc with a quiet outline marks the starting score.
void startMarker(QPainter &p, QPointF c)
{
    p.setPen(pen(kQuiet, 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 4, 4);
}

// A downward triangle whose tip is at `top` and whose 10-unit base lies 8 units above it, so on
// the plot it sits just above the top edge. It leaves the pen off and the brush set, so callers
// set their own pen afterwards.
void endMarker(QPainter &p, QPointF top)
{
    QPainterPath arrow;
    arrow.moveTo(top + QPointF(-5, -8));
    arrow.lineTo(top + QPointF(5, -8));
    arrow.lineTo(top);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kEndMarker));
    p.drawPath(arrow);
}

// A row of legend entries from near the sheet's left edge: a sample drawn
// in a 22 x 12 box, then its words.
class Legend {
public:
    // Entries start 20 units in from the sheet margin, at x = 36.
    Legend(QPainter &p, double top) : p_(p), top_(top), x_(kSheetMargin + 20) {}

    // The sample is drawn inside save/restore, so any pen or brush it sets does not reach the
    // text. The text starts 27 units after the box, and the next entry starts 18 units after the
    // text. For text 40 wide, x moves on by 27 + 40 + 18 = 85. Entries never wrap to a new row.
    void add(const std::function<void(QPainter &, const QRectF &)> &sample, const QString &text)
    {
        const QRectF box(x_, top_ + 2, 22, 12);
        p_.save();
        sample(p_, box);
        p_.restore();
        p_.setFont(font(11));
        p_.setPen(QColor::fromRgba(kText));
        const double width = QFontMetricsF(p_.font()).horizontalAdvance(text);
        p_.drawText(QRectF(x_ + 27, top_, width + 4, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        x_ += 27 + width + 18;
    }

private:
    QPainter &p_;
    double top_;
    double x_;
};

// Draws a horizontal stroke across the middle of the sample box in the given pen.
void lineSample(QPainter &p, const QRectF &box, const QPen &linePen)
{
    p.setPen(linePen);
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
}

// The heading spans the sheet width inside both margins, in an 18-unit band from `top`.
void drawHeading(QPainter &p, double top, const QString &text)
{
    p.setFont(font(13, true));
    p.setPen(QColor::fromRgba(kText));
    p.drawText(QRectF(kSheetMargin, top, kDesignSize.width() - 2 * kSheetMargin, 18), Qt::AlignLeft | Qt::AlignVCenter,
               text);
}

// An axis title turned upright along the left of a plot.
void drawUprightTitle(QPainter &p, const QRectF &plot, const QString &text)
{
    // The painter moves to the left margin at the plot's vertical centre and turns a quarter turn
    // back, so the text reads bottom to top. The text rect is centred on that origin along the
    // plot's height.
    p.save();
    p.setFont(font(11));
    p.setPen(QColor::fromRgba(kQuiet));
    p.translate(kSheetMargin + 2, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -2, plot.height(), 14), Qt::AlignCenter, text);
    p.restore();
}

// --- the pace replay ---

QPen unfinishedPen()
{
    // Qt reads dash lengths in units of the pen width, so at width 2.5 each dash and gap is 3
    // sheet units.
    QPen p = pen(kCandidateColour, 2.5, Qt::CustomDashLine);
    p.setDashPattern({1.2, 1.2});
    return p;
}

// "question 11, 1:22" over the stretch, where it fits.
void paintUnfinishedLabel(QPainter &p, const review::UnfinishedStretch &u, QPointF from, QPointF to)
{
    // The label is skipped when the stretch is narrower than its text plus 4. The time shown is
    // the stretch's length, not its end.
    p.setFont(font(10));
    const QString text =
        QStringLiteral("question %1, %2").arg(u.question).arg(review::clockText(u.toSecond - u.fromSecond));
    const double width = QFontMetricsF(p.font()).horizontalAdvance(text) + 4;
    if (to.x() - from.x() < width)
        return;
    // The box is centred over the stretch, 17 units above the line, on near-opaque white so grid
    // lines do not cross the text.
    const QRectF box((from.x() + to.x() - width) / 2, from.y() - 17, width, 13);
    p.fillRect(box, QColor(255, 255, 255, 220));
    p.setPen(QColor::fromRgba(kCandidateColour));
    p.drawText(box, Qt::AlignCenter, text);
}

// Maps the pace plot. Seconds and questions are clamped to the axes, so stray values stay on the
// edge. y is inverted because sheet y grows downward. With paceSeconds 1800, second 900 maps to
// 112 + 0.5 * 664 = 444. frames() keeps both divisors at least 1.
struct PaceMap {
    const Frames &f;
    double x(double second) const
    {
        return f.pacePlot.left() + std::clamp(second, 0.0, double(f.paceSeconds)) / f.paceSeconds * f.pacePlot.width();
    }
    double y(double questions) const
    {
        return f.pacePlot.bottom()
            - std::clamp(questions, 0.0, double(f.paceQuestions)) / f.paceQuestions * f.pacePlot.height();
    }
    QPointF at(double second, double questions) const { return {x(second), y(questions)}; }
};

// Paints the minute and question grids, the two axis lines, and both axis titles for the pace
// plot.
void paintPaceAxes(QPainter &p, const Frames &f, const PaceMap &m)
{
    const QRectF &plot = f.pacePlot;
    p.setFont(font(10));
    const int minutes = f.paceSeconds / 60;
    // Sections over 20 minutes tick every 5 minutes. Otherwise tickStep allows at most 10 steps:
    // 12 minutes gives a step of 2. The max with 1 keeps a section under a minute at step 1.
    const int minuteStep = minutes > 20 ? 5 : tickStep(std::max(minutes, 1), 10);
    for (int minute = 0; minute * 60 <= f.paceSeconds; minute += minuteStep) {
        const double x = m.x(minute * 60.0);
        p.setPen(pen(kGrid, 1));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(QColor::fromRgba(kQuiet));
        p.drawText(QRectF(x - 20, plot.bottom() + 3, 40, 13), Qt::AlignHCenter | Qt::AlignTop, QString::number(minute));
    }
    // Question ticks use at most 10 steps: 27 questions gives a step of 4, so ticks run 0, 4, ...,
    // 24.
    const int questionStep = tickStep(f.paceQuestions, 10);
    for (int q = 0; q <= f.paceQuestions; q += questionStep) {
        const double y = m.y(q);
        p.setPen(pen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(QColor::fromRgba(kQuiet));
        p.drawText(QRectF(plot.left() - 34, y - 7, 28, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(q));
    }
    // The axis lines go on after the grid so they lie on top of it.
    p.setPen(pen(kAxis, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.setFont(font(11));
    p.setPen(QColor::fromRgba(kQuiet));
    p.drawText(QRectF(plot.left(), plot.bottom() + 16, plot.width(), 14), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("minutes into the section"));
    drawUprightTitle(p, plot, QStringLiteral("questions confirmed"));
}

void paintPace(QPainter &p, const review::PacingReplay &r, const Frames &f)
{
    // The legend and every plot position come from the same Frames as the path below.
    const PaceMap m{f};
    const QRectF &plot = f.pacePlot;

    drawHeading(p, kPaceHeaderTop, QStringLiteral("Pace: the questions you had confirmed, against the pacing guide"));
    Legend legend(p, kPaceLegendTop);
    legend.add([](QPainter &q, const QRectF &b) { lineSample(q, b, pen(kCandidateColour, 2.5)); },
               QStringLiteral("you"));
    // With a level in force, the legend tells apart the bold guide, the dashed other guides and
    // the behind wash. Without a level, all guides share one solid grey entry and no wash is
    // listed.
    if (r.level) {
        legend.add([](QPainter &q, const QRectF &b) { lineSample(q, b, pen(kGuideInForceColour, 3)); },
                   QStringLiteral("%1 guide, in force").arg(skillLevelName(*r.level)));
        QStringList others;
        // The non-bold guides' level names, joined with " and ", make a label such as "Low and
        // High guides".
        for (const review::GuideLine &g : r.guides)
            if (!g.bold)
                others << skillLevelName(g.level);
        legend.add([](QPainter &q, const QRectF &b) { lineSample(q, b, pen(kGuideColour, 1.2, Qt::DashLine)); },
                   others.join(QStringLiteral(" and ")) + QStringLiteral(" guides"));
        legend.add(
            [](QPainter &q, const QRectF &b) {
                QColor wash = QColor::fromRgba(kBehindColour);
                wash.setAlpha(kBehindAlpha);
                q.fillRect(b.adjusted(4, -1, -4, 1), wash);
            },
            QStringLiteral("over one question behind"));
    } else {
        legend.add([](QPainter &q, const QRectF &b) { lineSample(q, b, pen(kGuideColour, 1.5)); },
                   QStringLiteral("Low, Medium and High guides"));
    }
    // The "not confirmed" entry appears only when a question was left on the screen.
    if (r.unfinished)
        legend.add([](QPainter &q, const QRectF &b) { lineSample(q, b, unfinishedPen()); },
                   QStringLiteral("not confirmed"));
    legend.add(
        [](QPainter &q, const QRectF &b) {
            q.setPen(pen(kEndMarker, 1.2, Qt::DashLine));
            q.drawLine(QPointF(b.center().x(), b.top() + 4), QPointF(b.center().x(), b.bottom() + 2));
            endMarker(q, QPointF(b.center().x(), b.top() + 6));
        },
        QStringLiteral("end of the section"));

    // Behind the plot: the stretches where you were behind the guide in force.
    QColor wash = QColor::fromRgba(kBehindColour);
    wash.setAlpha(kBehindAlpha);
    // Each stretch widens by one second on the right, so its last second is covered. A stretch
    // from 60 to 89 fills 60 to 90.
    for (const review::BehindStretch &b : r.behind)
        p.fillRect(QRectF(QPointF(m.x(b.fromSecond), plot.top()), QPointF(m.x(b.toSecond + 1.0), plot.bottom())), wash);

    // The axes come after the wash, so the grid shows through it.
    paintPaceAxes(p, f, m);

    p.save();
    // Clipping keeps the lines inside the plot. The 2-unit slack lets thick strokes along the
    // edges show in full.
    p.setClipRect(plot.adjusted(-2, -2, 2, 2));
    p.setBrush(Qt::NoBrush);
    // The guides, the one in force last so it lies on top of the others.
    std::vector<const review::GuideLine *> order;
    for (const review::GuideLine &g : r.guides)
        order.push_back(&g);
    // stable_partition moves the bold guide after all others while keeping their order, so the
    // guide in force is painted last.
    std::stable_partition(order.begin(), order.end(), [](const review::GuideLine *g) { return !g->bold; });
    for (const review::GuideLine *g : order) {
        // A guide without points has nothing to draw.
        if (g->points.empty())
            continue;
        QPolygonF line;
        for (const review::ChartPoint &pt : g->points)
            line << m.at(pt.second, pt.questions);
        // The guide in force is thick; the others are dashed and thin when a level is set, solid
        // otherwise, matching the legend entries.
        p.setPen(g->bold ? pen(kGuideInForceColour, 3)
                         : pen(kGuideColour, r.level ? 1.2 : 1.5, r.level ? Qt::DashLine : Qt::SolidLine));
        p.drawPolyline(line);
    }

    // Your staircase: flat while a question is on the screen, one step up at
    // each confirmation.
    QPolygonF stairs;
    // Each point adds a flat run at the old count, then a rise to the new one. Points (40 s, 1)
    // and (95 s, 2) give (0,0) → (40,0) → (40,1) → (95,1) → (95,2).
    stairs << m.at(0, 0);
    int done = 0;
    for (const review::ChartPoint &pt : r.staircase) {
        stairs << m.at(pt.second, done) << m.at(pt.second, pt.questions);
        done = pt.questions;
    }
    // This holds the second of the last confirmation, or 0 when nothing was confirmed.
    const int lastConfirmed = r.staircase.empty() ? 0 : r.staircase.back().second;
    // Without an unfinished stretch, the flat run goes on to the end, or to the last confirmation
    // if that came later. With one, the dotted stretch covers that time instead.
    if (!r.unfinished)
        stairs << m.at(std::max(r.endSecond, lastConfirmed), done);
    p.setPen(pen(kCandidateColour, 2.5));
    p.drawPolyline(stairs);
    // The question left on the screen: its own stretch, up to the end.
    if (r.unfinished) {
        p.setPen(unfinishedPen());
        // The unfinished stretch stays at the last confirmed count, because that question never
        // counted.
        p.drawLine(m.at(r.unfinished->fromSecond, done), m.at(r.unfinished->toSecond, done));
    }
    // Restoring ends the clip, so the unfinished label drawn next may stand above the plot's top
    // edge.
    p.restore();
    if (r.unfinished)
        paintUnfinishedLabel(p, *r.unfinished, m.at(r.unfinished->fromSecond, done),
                             m.at(r.unfinished->toSecond, done));

    // How the section ended, and when. The label stands low beside the
    // line, where the staircase has long left the axis.
    const double endX = m.x(r.endSecond);
    // The dashed end line runs the plot's full height, with the arrow tip resting on its top.
    p.setPen(pen(kEndMarker, 1.2, Qt::DashLine));
    p.drawLine(QPointF(endX, plot.top()), QPointF(endX, plot.bottom()));
    endMarker(p, QPointF(endX, plot.top()));
    p.setFont(font(11, true));
    p.setPen(QColor::fromRgba(kEndMarker));
    const QString label = endLabel(r);
    const double width = QFontMetricsF(p.font()).horizontalAdvance(label) + 4;
    // The label flips to the left of the line when it would cross the plot's right edge. With endX
    // 700 and width 90, 700 + 6 + 90 = 796 passes 776, so the box starts at 604.
    const bool leftOfLine = endX + 6 + width > plot.right();
    const QRectF labelBox(leftOfLine ? endX - 6 - width : endX + 6, plot.bottom() - 18, width, 14);
    p.fillRect(labelBox.adjusted(-2, 0, 2, 0), QColor(255, 255, 255, 220));
    p.drawText(labelBox, (leftOfLine ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label);

    // Joining with a space and trimming leaves no stray space when one note is empty. If both are
    // empty, nothing is drawn.
    const QString notes = QStringList{r.levelNote, r.endNote}.join(QLatin1Char(' ')).trimmed();
    if (!notes.isEmpty()) {
        p.setFont(font(11, false, true));
        p.setPen(QColor::fromRgba(kText));
        p.drawText(QRectF(plot.left(), kNotesTop, plot.width(), kPathHeaderTop - kNotesTop - 4),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes);
    }
}

// --- the adaptive path ---

struct PathMap {
    const Frames &f;
    // The width splits into pathQuestions + 1 slots, with slot 0 for the start. For 27 questions
    // each slot is 664 / 28 ≈ 23.7, and question 1 is centred at 112 + 1.5 * 23.7 ≈ 147.6.
    double slot() const { return f.pathPlot.width() / (f.pathQuestions + 1); }
    double x(int question) const { return f.pathPlot.left() + (question + 0.5) * slot(); }
    double y(double score) const
    {
        // Unlike the pace map this does not clamp; frames() widens pathLow..pathHigh to take in
        // every score drawn.
        return f.pathPlot.bottom() - (score - f.pathLow) / (f.pathHigh - f.pathLow) * f.pathPlot.height();
    }
};

void paintPathAxes(QPainter &p, const review::PacingReplay &r, const Frames &f, const PathMap &m)
{
    const QRectF &plot = f.pathPlot;
    const int span = int(f.pathHigh - f.pathLow);
    // Score spans over 40 tick every 10, others every 5.
    const int step = span > 40 ? 10 : 5;
    p.setFont(font(10));
    // The first tick is the first multiple of the step at or above pathLow. For pathLow 15 and
    // step 10, ceil(1.5) * 10 gives 20.
    for (int v = int(std::ceil(f.pathLow / step)) * step; v <= int(f.pathHigh); v += step) {
        const double y = m.y(v);
        p.setPen(pen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(QColor::fromRgba(kQuiet));
        p.drawText(QRectF(plot.left() - 34, y - 7, 28, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.setPen(pen(kAxis, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // Question numbers, every one where they fit.
    const int every = m.slot() >= 16 ? 1 : (m.slot() >= 7 ? 5 : 10);
    p.setFont(font(10));
    p.setPen(QColor::fromRgba(kQuiet));
    p.drawText(QRectF(m.x(0) - 20, plot.bottom() + 3, 40, 13), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("start"));
    for (int q = 1; q <= f.pathQuestions; ++q)
        if (q % every == 0 || q == 1)
            p.drawText(QRectF(m.x(q) - 15, plot.bottom() + 3, 30, 13), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(q));
    p.setFont(font(11));
    p.drawText(QRectF(plot.left(), plot.bottom() + 16, plot.width(), 14), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("question; below, the set its item came from"));
    drawUprightTitle(p, plot, QStringLiteral("adaptive score"));

    // The set each question's item came from: one row per set, hardest on top.
    const int sets = int(r.bands.size());
    // Band 0 takes the bottom row and the last band the top. Even bands get a light shaded row.
    p.setFont(font(10));
    for (int band = 0; band < sets; ++band) {
        const double top = kSetTrackTop + (sets - 1 - band) * kSetRowHeight;
        if (band % 2 == 0)
            p.fillRect(QRectF(plot.left(), top, plot.width(), kSetRowHeight), QColor(0xF2, 0xF2, 0xF2));
        p.setPen(QColor::fromRgba(kQuiet));
        p.drawText(QRectF(kSheetMargin, top, plot.left() - kSheetMargin - 6, kSetRowHeight),
                   Qt::AlignRight | Qt::AlignVCenter, r.bands[band]);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kQuiet));
    // Each path step puts a small bar in the row of its item's set, at its question's slot.
    for (const review::PathStep &step : r.path) {
        const double cx = m.x(step.question);
        // A set index outside the bands gets a "?" across the whole track instead of a bar.
        if (step.set < 0 || step.set >= sets) {
            p.setPen(QColor::fromRgba(kQuiet));
            p.drawText(QRectF(cx - 6, kSetTrackTop, 12, sets * kSetRowHeight), Qt::AlignCenter, QStringLiteral("?"));
            p.setPen(Qt::NoPen);
            continue;
        }
        const double top = kSetTrackTop + (sets - 1 - step.set) * kSetRowHeight;
        p.drawRect(QRectF(cx - 4, top + 2, 8, kSetRowHeight - 4));
    }
    p.setBrush(Qt::NoBrush);
}

void paintPath(QPainter &p, const review::PacingReplay &r, const Frames &f)
{
    const PathMap m{f};
    const QRectF &plot = f.pathPlot;

    drawHeading(p, kPathHeaderTop,
                QStringLiteral("Path: your adaptive score after each question, and the set of its "
                               "item"));
    Legend legend(p, kPathLegendTop);
    legend.add([](QPainter &q, const QRectF &b) { rightMarker(q, b.center()); }, QStringLiteral("right"));
    legend.add([](QPainter &q, const QRectF &b) { wrongMarker(q, b.center()); }, QStringLiteral("wrong"));
    legend.add([](QPainter &q, const QRectF &b) { startMarker(q, b.center()); },
               QStringLiteral("start, %1").arg(r.startScore.text()));
    legend.add([](QPainter &q, const QRectF &b) { lineSample(q, b, pen(kThresholdColour, 1.5)); },
               QStringLiteral("score where the next set changes \u2192 the section score it gives at the end"));

    paintPathAxes(p, r, f, m);

    // The sets' bands, named in the margin, and the thresholds between them.
    const int sets = int(r.bands.size());
    p.setFont(font(11, false, true));
    p.setPen(QColor::fromRgba(kQuiet));
    for (int band = 0; band < sets; ++band) {
        // Band i lies between threshold i-1 and threshold i. The bottom band starts at pathLow and
        // the top band ends at pathHigh. This reads thresholds up to index sets - 2.
        const double low = band == 0 ? f.pathLow : r.thresholds[band - 1].toDouble();
        const double high = band == sets - 1 ? f.pathHigh : r.thresholds[band].toDouble();
        const double top = m.y(high);
        const double bottom = m.y(low);
        // A band less than 13 units tall gets no name, since the text would not fit.
        if (bottom - top < 13)
            continue;
        // The name stops 34 units short of the plot, leaving room for the score numbers at the
        // axis.
        p.drawText(QRectF(kSheetMargin, top, plot.left() - kSheetMargin - 34, bottom - top),
                   Qt::AlignRight | Qt::AlignVCenter, r.bands[band]);
    }
    p.setFont(font(10, true));
    for (std::size_t i = 0; i < r.thresholds.size(); ++i) {
        const Tenths t = r.thresholds[i];
        const double y = m.y(t.toDouble());
        p.setPen(pen(kThresholdColour, 1.5));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(QColor::fromRgba(kThresholdColour).darker(130));
        // The threshold and the section score it gives at the end of a full
        // section (the note below says so in words).
        const QString label = i < r.thresholdScores.size()
            ? QStringLiteral("%1 \u2192 %2").arg(t.text()).arg(r.thresholdScores[i])
            : t.text();
        // The label sits right-aligned just above its line at the plot's right end, on a
        // translucent white box.
        const double width = QFontMetricsF(p.font()).horizontalAdvance(label) + 4;
        const QRectF box(plot.right() - width - 2, y - 14, width, 12);
        p.fillRect(box, QColor(255, 255, 255, 200));
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label);
    }

    // The score: a thin line from the start through every question, a
    // marker on each.
    QPolygonF line;
    // The line starts at slot 0 with the start score. After it comes one point per path step, at
    // its question's slot.
    line << QPointF(m.x(0), m.y(r.startScore.toDouble()));
    for (const review::PathStep &step : r.path)
        line << QPointF(m.x(step.question), m.y(step.scoreAfter.toDouble()));
    p.setPen(pen(kPathLine, 1.2));
    p.drawPolyline(line);
    // Markers are drawn after the line so they cover it. Path step i is point i + 1, because point
    // 0 is the start.
    startMarker(p, line.front());
    for (std::size_t i = 0; i < r.path.size(); ++i) {
        if (r.path[i].right)
            rightMarker(p, line[qsizetype(i) + 1]);
        else
            wrongMarker(p, line[qsizetype(i) + 1]);
    }

    p.setFont(font(11, false, true));
    p.setPen(QColor::fromRgba(kText));
    // The path note fills the two-line space between the set track and the paragraph.
    p.drawText(QRectF(plot.left(), kPathNoteTop, plot.width(), kWordsTop - kPathNoteTop - 4),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.pathNote);
}

} // namespace

// Both plots get the same horizontal span. Every divisor is at least 1, so an empty replay still
// maps. The path axis counts the set size or the path's length, whichever is larger.
Frames frames(const review::PacingReplay &r)
{
    Frames f;
    f.pacePlot = QRectF(QPointF(kPlotLeft, kPaceTop), QPointF(kPlotRight, kPaceBottom));
    f.paceSeconds = std::max(r.sectionSeconds, 1);
    f.paceQuestions = std::max(r.setSize, 1);
    f.pathPlot = QRectF(QPointF(kPlotLeft, kPathTop), QPointF(kPlotRight, kPathBottom));
    f.pathQuestions = std::max({r.setSize, int(r.path.size()), 1});
    // The section's whole reach, so every attempt is drawn on one scale; a
    // record that strays outside it still shows every point.
    double low = std::min(r.reachLow, r.startScore).toDouble();
    double high = std::max(r.reachHigh, r.startScore).toDouble();
    // The thresholds and every score after a question widen the range too, so no line or marker
    // falls outside the plot.
    for (const Tenths t : r.thresholds) {
        low = std::min(low, t.toDouble());
        high = std::max(high, t.toDouble());
    }
    for (const review::PathStep &step : r.path) {
        low = std::min(low, step.scoreAfter.toDouble());
        high = std::max(high, step.scoreAfter.toDouble());
    }
    // The range is padded by 1 and rounded outward to multiples of 5. A low of 23.4 and a high of
    // 61.0 give floor(22.4 / 5) * 5 = 20 and ceil(62 / 5) * 5 = 65.
    f.pathLow = std::floor((low - 1) / 5) * 5;
    f.pathHigh = std::ceil((high + 1) / 5) * 5;
    return f;
}

// All painter changes are undone at the end, so the caller's painter is returned as it was.
void paint(QPainter &painter, const QRectF &target, const review::PacingReplay &r, const QString &title)
{
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // One scale for both directions keeps the proportions. The sheet is centred across the target
    // and aligned to its top. For a 1000 x 820 target, the scale is 1 and the sheet starts 100 in.
    const double scale = std::min(target.width() / kDesignSize.width(), target.height() / kDesignSize.height());
    painter.translate(target.left() + (target.width() - kDesignSize.width() * scale) / 2, target.top());
    painter.scale(scale, scale);

    painter.setFont(font(16, true));
    painter.setPen(QColor::fromRgba(kText));
    painter.drawText(QRectF(kSheetMargin, kTitleTop, kDesignSize.width() - 2 * kSheetMargin, 22),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    // The Frames are computed once, so both plots share the same scales.
    const Frames f = frames(r);
    paintPace(painter, r, f);
    paintPath(painter, r, f);

    painter.setFont(font(12));
    painter.setPen(QColor::fromRgba(kText));
    // The closing paragraph fills the sheet from kWordsTop down to 4 above the bottom, wrapping at
    // the margins.
    painter.drawText(
        QRectF(kSheetMargin, kWordsTop, kDesignSize.width() - 2 * kSheetMargin, kDesignSize.height() - kWordsTop - 4),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.inWords);
    painter.restore();
}

} // namespace pacingchart
