#include "ui/print_window.h"

#include "ui/candidate_prompts.h"
#include "ui/coordinator.h"
#include "ui/print_placement.h"

#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The colour the desktop draws selected text in, as 0xBBGGRR.
unsigned highlightedTextColor()
{
    const QColor c = QApplication::palette().color(QPalette::HighlightedText);
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

QPushButton *bigButton(QWidget *parent, const char *name, const QString &caption, unsigned bgr, int top)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    look::setBackground(b, bgr);
    twips::place(b, 960, top, printlayout::kButtonWidth, 735);
    return b;
}

} // namespace

PrintWindow::PrintWindow(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Print Question"));
    setAttribute(Qt::WA_DeleteOnClose);
    twips::resizeClient(this, printlayout::kWindowWidth, printlayout::kWindowHeight);
    look::setBackground(this, highlightedTextColor());

    // The text is printed as it wraps in the box; what does not fit below
    // its lower edge is not printed, as on screen.
    printText = new QPlainTextEdit(QStringLiteral("Text1"), this);
    printText->setObjectName(QStringLiteral("Text1"));
    printText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    printText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    printText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    twips::place(printText, 120, 0, 9195, 8535);
    printText->hide();

    printButton = bigButton(this, "Command1", QStringLiteral("Is printer ready?"), look::kLightGreen, 2400);
    cancelButton = bigButton(this, "Command2", QStringLiteral("Cancel printing"), look::kLightRed, 3360);

    connect(printButton, &QPushButton::clicked, this, &PrintWindow::printNow);
    connect(cancelButton, &QPushButton::clicked, this, &PrintWindow::cancel);
}

void PrintWindow::load()
{
    const int left = printlayout::buttonLeft(w_.session.ScreenWidth);
    twips::setLeft(printButton, left);
    twips::setLeft(cancelButton, left);
}

void PrintWindow::printNow()
{
    printText->show();
    printButton->hide();
    cancelButton->hide();
    printText->setPlainText(w_.session.PrintText);
    printText->moveCursor(QTextCursor::Start);
    const bool printed = printClientArea(this, w_.platform);
    printText->hide();
    printButton->show();
    cancelButton->show();
    // After a failed print the window stays, so the candidate can try again
    // once the printer is ready; the reason has been shown.
    if (!printed)
        return;
    hide();
    w_.showAnswerPage();
}

void PrintWindow::cancel()
{
    hide();
    w_.showAnswerPage();
}

DesignedControls PrintWindow::designedControls() const
{
    return {
        {QStringLiteral("Form4"), this},
        {QStringLiteral("Text1"), printText},
        {QStringLiteral("Command1"), printButton},
        {QStringLiteral("Command2"), cancelButton},
    };
}
