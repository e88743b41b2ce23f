/*
 * Builds a viewer with a white figure band above a read-only text area; the band holds a
 * rectangle, a circle shape and the question 9 chart, each placed at a fixed position once in the
 * constructor. showExplanation picks which of them show from the FigureView, replaces the text and
 * has the announcer speak it; showPrompt hides the band and shows a line of text without speaking
 * it.
 */
#include "ui/explanation_viewer.h"

#include "core/review/answer_page_content.h"
#include "core/review/explanations.h"
#include "ui/announcer.h"
#include "ui/chart_picture.h"
#include "ui/look.h"
#include "ui/named_widget.h"
#include "ui/shape.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The answer page's figure: 12 x 7 units of 7 pixels with a semicircle on
// the rectangle's top side, and its pale blue.
constexpr int kUnit = 7;
constexpr int kFigureWidth = 12 * kUnit;
constexpr int kRectangleHeight = 7 * kUnit;
// The band holds the semicircle's half height, the rectangle and 16 pixels of margin: 84 / 2 + 49
// + 16 = 107.
constexpr int kBandHeight = kFigureWidth / 2 + kRectangleHeight + 16;
constexpr unsigned kFigureFill = 0xFFE0C0;
constexpr double kTextPoints = 10.5;

bool shows(explanations::Show s)
{
    return s == explanations::Show::Visible;
}

} // namespace

ExplanationViewer::ExplanationViewer(QWidget *parent) : QWidget(parent)
{
    figureBand = ui::named<QWidget>(this, QStringLiteral("figureBand"));
    figureBand->setFixedHeight(kBandHeight);
    look::setBackground(figureBand, look::kWhite);
    figureSemicircle = new CircleShape(figureBand);
    figureSemicircle->setObjectName(QStringLiteral("figureSemicircle"));
    figureSemicircle->setFillColor(kFigureFill);
    // The circle's box is a full 84 x 84 square; the rectangle starts halfway down it, at y = 8 +
    // 42 = 50.
    figureSemicircle->setGeometry(16, 8, kFigureWidth, kFigureWidth);
    figureRectangle = new RectangleShape(figureBand);
    figureRectangle->setObjectName(QStringLiteral("figureRectangle"));
    figureRectangle->setFillColor(kFigureFill);
    figureRectangle->setGeometry(16, 8 + kFigureWidth / 2, kFigureWidth, kRectangleHeight);
    chartPicture = ui::named<QLabel>(figureBand, QStringLiteral("chartPicture"));
    chartPicture->setPixmap(test1q9Picture());
    // Centred vertically in the band at the picture's own size: (107 - 82) / 2 = 12.
    chartPicture->setGeometry(16, (kBandHeight - 82) / 2, 151, 82);

    text = ui::named<QPlainTextEdit>(this, QStringLiteral("explanationText"));
    text->setReadOnly(true);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines wrap
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(kTextPoints);
    text->setFont(f);
    look::setBackground(text, look::kWhite);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(figureBand);
    layout->addWidget(text, 1);
    // Hidden until an explanation with the Figure layout asks for it.
    figureBand->hide();
    announcer = new Announcer(this);
}

void ExplanationViewer::showExplanation(const QString &explanation, const explanations::FigureView &view)
{
    // The figures stand in the band over a lowered text only, as on the page.
    const bool band = view.layout == explanations::Layout::Figure;
    figureBand->setVisible(band);
    // A part shows only along with the band, so a Visible flag under another layout still leaves
    // it hidden.
    figureRectangle->setVisible(band && shows(view.figure1));
    figureSemicircle->setVisible(band && shows(view.figure2));
    chartPicture->setVisible(band && shows(view.picture));
    text->setPlainText(explanation);
    // Spoken on every call, so the same text shown twice is announced twice.
    announcer->say(review::spokenExplanation(0, explanation));
}

void ExplanationViewer::showPrompt(const QString &prompt)
{
    figureBand->hide();
    // The text is replaced but not announced, unlike an explanation.
    text->setPlainText(prompt);
}
