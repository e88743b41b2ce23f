#include "ui/print_window.h"

#include "ui/print_placement.h"
#include "ui/windows.h"

#include "ui/answer_page.h"
#include "ui/look.h"
#include "platform/platform.h"
#include "core/session/session.h"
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

Form4::Form4(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Print Question"));
    setAttribute(Qt::WA_DeleteOnClose);
    twips::resizeClient(this, printlayout::kWindowWidth, printlayout::kWindowHeight);
    look::setBackground(this, highlightedTextColor());

    // The text is printed as it wraps in the box; what does not fit below
    // its lower edge is not printed, as on screen.
    Text1 = new QPlainTextEdit(QStringLiteral("Text1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    twips::place(Text1, 120, 0, 9195, 8535);
    Text1->hide();

    Command1 = bigButton(this, "Command1", QStringLiteral("Is printer ready?"), look::kLightGreen, 2400);
    Command2 = bigButton(this, "Command2", QStringLiteral("Cancel printing"), look::kLightRed, 3360);

    connect(Command1, &QPushButton::clicked, this, &Form4::on_Command1_clicked);
    connect(Command2, &QPushButton::clicked, this, &Form4::on_Command2_clicked);
}

void Form4::Form_Load()
{
    const int left = printlayout::buttonLeft(w_.session.ScreenWidth);
    twips::setLeft(Command1, left);
    twips::setLeft(Command2, left);
}

void Form4::on_Command1_clicked()
{
    Text1->show();
    Command1->hide();
    Command2->hide();
    Text1->setPlainText(w_.session.PrintText);
    Text1->moveCursor(QTextCursor::Start);
    const bool printed = printClientArea(this, w_.platform);
    Text1->hide();
    Command1->show();
    Command2->show();
    // After a failed print the window stays, so the candidate can try again
    // once the printer is ready; the reason has been shown.
    if (!printed)
        return;
    hide();
    w_.form3().show();
}

void Form4::on_Command2_clicked()
{
    hide();
    w_.form3().show();
}

bool printClientArea(QWidget *window, Platform &platform)
{
    QString error;
    if (platform.printImage(window->grab().toImage(), &error))
        return true;
    platform.information(QStringLiteral("Nothing was printed: %1").arg(error), QStringLiteral("Print"));
    return false;
}
