#include "ui/print_window.h"

#include "ui/coordinator.h"
#include "ui/print_placement.h"
#include "ui/save_review_print.h"

#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/form_setup.h"
#include "ui/look.h"
#include "ui/twips.h"
#include "ui_print_window.h"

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

} // namespace

PrintWindow::PrintWindow(Coordinator &windows) : ui(setUpForm<Ui::PrintWindow>(this)), w_(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // What the form cannot hold: the window takes the desktop's colour of
    // selected text, and the buttons' face, which few desktops have, falls
    // back to a sans-serif one.
    look::setBackground(this, highlightedTextColor());
    for (QPushButton *b : {ui->printButton, ui->cancelButton}) {
        QFont f = b->font();
        f.setStyleHint(QFont::SansSerif);
        b->setFont(f);
    }
    // The text is printed as it wraps in the box; what does not fit below
    // its lower edge is not printed, as on screen.
    ui->printText->hide();

    connect(ui->printButton, &QPushButton::clicked, this, &PrintWindow::printNow);
    connect(ui->cancelButton, &QPushButton::clicked, this, &PrintWindow::cancel);
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::load()
{
    const int left = printlayout::buttonLeft(w_.session.ScreenWidth);
    twips::setLeft(ui->printButton, left);
    twips::setLeft(ui->cancelButton, left);
}

void PrintWindow::printNow()
{
    ui->printText->show();
    ui->printButton->hide();
    ui->cancelButton->hide();
    ui->printText->setPlainText(w_.session.PrintText);
    ui->printText->moveCursor(QTextCursor::Start);
    const bool printed = printClientArea(this, w_.platform);
    ui->printText->hide();
    ui->printButton->show();
    ui->cancelButton->show();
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
