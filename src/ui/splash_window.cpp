#include "ui/splash_window.h"

#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/coordinator.h"
#include "ui/form_setup.h"
#include "ui/named_widget.h"
#include "ui/twips.h"
#include "ui_splash_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// A stopwatch face: the program's emblem.
QPixmap emblem(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(3, 6, size - 6, size - 9);
    p.setPen(QPen(QColor(0, 64, 128), 3));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(face);
    p.drawLine(QPointF(size / 2.0, 1), QPointF(size / 2.0, 6));
    const QPointF c = face.center();
    p.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -face.height() * 0.35));
    p.setPen(QPen(QColor(0, 64, 128), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(face.width() * 0.25, face.height() * 0.1));
    return pm;
}

} // namespace

SplashWindow::SplashWindow(Coordinator &windows)
    : ui(setUpForm<Ui::SplashWindow>(this)),
      greenButtons{ui->greenButton1, ui->greenButton2, ui->greenButton3, ui->greenButton4, ui->greenButton5,
                   ui->greenButton6, ui->greenButton7, ui->greenButton8, ui->greenButton9},
      closeTimer(ui::named<QTimer>(this, "closeTimer")),
      w_(windows)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Frameless, it has no title for a screen reader to name it by.
    setAccessibleName(QStringLiteral("Test Cadentor"));
    // The emblem is drawn.
    ui->emblemPicture->setPixmap(emblem(twips::toPixels(twips::rect(ui->emblemPicture).width())));

    for (QPushButton *b : greenButtons) {
        b->installEventFilter(this);
        b->hide();
    }
    connect(greenButtons[0], &QPushButton::clicked, this, &SplashWindow::leaveByButton);
    connect(greenButtons[3], &QPushButton::clicked, this, &SplashWindow::showExplanationsHint);

    closeTimer->setSingleShot(true);
    connect(closeTimer, &QTimer::timeout, this, &SplashWindow::closeTimerElapsed);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::load()
{
    const Session &s = w_.session;
    ui->titleLabel->setText(isGmat(s.TestKind) ? QStringLiteral("GMAT CAT (Computer-Adaptive Test)")
                                               : QStringLiteral("GRE CAT (Computer-Adaptive Test)"));
    ui->platformLabel->setText(w_.platform.systemName()); // the system it runs on, not the design's
    if (s.TestNumber > 1)
        twips::resizeClient(this, twips::rect(this).width(), kShortHeight);
    if (s.TestKind == SectionKind::GreMath && s.TestNumber == 0)
        for (QPushButton *b : greenButtons)
            b->show();
    setAccessibleDescription(ui->titleLabel->text() + QStringLiteral(". ") + ui->pressAnyKeyLabel->text());
    closeTimer->setInterval(5500);
    show();
    setFocus();
    closeTimer->start();
}

void SplashWindow::closeTimerElapsed()
{
    leave();
}

void SplashWindow::leaveByButton()
{
    leave();
}

void SplashWindow::showExplanationsHint()
{
    w_.platform.information(QStringLiteral("Press the green buttons to view each question's explanation"),
                            QStringLiteral("Explanations"));
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    leave();
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A green button with the focus must not swallow "any key".
    if (event->type() == QEvent::KeyPress) {
        leave();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Every way out ends here: stop the timer, show the intro window, free the
// splash. A second way out (a key while the timer's tick is queued) finds
// the splash already closed and does nothing.
void SplashWindow::leave()
{
    if (closed_)
        return;
    closed_ = true;
    closeTimer->stop();
    hide();
    w_.showIntroWindow();
    close();
}
