#pragma once

#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

class QPainter;
namespace review {
struct PacingReplay;
}

// The "Pacing and Path" picture: the pace replay on top, the adaptive path
// below it, the paragraph under both. It is painted by hand with QPainter
// onto any device, so the window, a PDF page, a printout and a test image
// come from the same lines. Everything is laid out on a fixed design sheet
// and scaled as a whole onto the target rectangle: text, lines and markers
// keep their proportions at any size and resolution.
namespace pacingchart {

inline constexpr QSizeF kDesignSize{800, 820};

// Colours from the Okabe-Ito set, told apart with the common colour-vision
// deficiencies; right and wrong also differ in shape (disc and cross).
inline constexpr QRgb kCandidateColour = 0xFF0072B2; // your staircase, right answers
inline constexpr QRgb kGuideInForceColour = 0xFFE69F00;
inline constexpr QRgb kGuideColour = 0xFF8C8C8C;
inline constexpr QRgb kBehindColour = 0xFFD55E00; // washed out behind the plot
inline constexpr QRgb kWrongColour = 0xFFD55E00;
inline constexpr QRgb kThresholdColour = 0xFFCC79A7;

// Where the two plots lie on the design sheet and what their axes span.
// Pace: x seconds 0..paceSeconds, y questions 0..paceQuestions. Path: x
// question 0..pathQuestions (0 is the start value), y score pathLow..pathHigh.
struct Frames {
    QRectF pacePlot;
    int paceSeconds = 1;
    int paceQuestions = 1;
    QRectF pathPlot;
    int pathQuestions = 1;
    double pathLow = 0;
    double pathHigh = 1;
};

Frames frames(const review::PacingReplay &r);

// Paints the whole picture into `target`, kept to the design's proportions
// and centred across it, on white. `title` heads it.
void paint(QPainter &painter, const QRectF &target, const review::PacingReplay &r, const QString &title);

} // namespace pacingchart
