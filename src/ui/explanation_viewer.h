#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class Announcer;
class Shape;
namespace explanations {
struct FigureView;
}

// An explanation shown as the answer page shows one: the text in a
// read-only area in the page's font, and above it, where the question has
// one, the figure band with question 2's figure or question 9's chart. Each
// explanation is shown on its own: nothing is kept from the one before. A
// screen reader is told each explanation as it shows, wherever the focus is.
class ExplanationViewer : public QWidget {
    Q_OBJECT
public:
    explicit ExplanationViewer(QWidget *parent = nullptr);

    void showExplanation(const QString &text, const explanations::FigureView &view);
    // An empty viewer with a line saying how to fill it.
    void showPrompt(const QString &prompt);

private:
    // Reached from outside by their object names: explanationText,
    // figureBand, figureRectangle, figureSemicircle, chartPicture.
    QPlainTextEdit *text;
    QWidget *figureBand;
    Shape *figureRectangle;  // question 2's figure: the rectangle ...
    Shape *figureSemicircle; // ... and the semicircle on its top side
    QLabel *chartPicture;    // question 9's chart
    Announcer *announcer;
};
