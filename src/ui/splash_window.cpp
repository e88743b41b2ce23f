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
    : ui(std::make_unique<Ui::SplashWindow>()), closeTimer_(ui::named<QTimer>(this, "Timer1")), w_(windows)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setUpForm(*ui, this);
    ui->Picture2->setPixmap(emblem(twips::toPixels(twips::rect(ui->Picture2).width())));

    for (QPushButton *b : greenButtons()) {
        b->installEventFilter(this);
        b->hide();
    }
    connect(ui->grebut1, &QPushButton::clicked, this, &SplashWindow::leaveByButton);
    connect(ui->grebut4, &QPushButton::clicked, this, &SplashWindow::showExplanationsHint);

    closeTimer_->setSingleShot(true);
    connect(closeTimer_, &QTimer::timeout, this, &SplashWindow::closeTimerElapsed);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::load()
{
    const Session &s = w_.session;
    ui->Label1->setText(isGmat(s.TestKind) ? QStringLiteral("GMAT CAT (Computer-Adaptive Test)")
                                           : QStringLiteral("GRE CAT (Computer-Adaptive Test)"));
    if (s.TestNumber > 1)
        twips::resizeClient(this, twips::rect(this).width(), kShortHeight);
    if (s.TestKind == SectionKind::GreMath && s.TestNumber == 0)
        for (QPushButton *b : greenButtons())
            b->show();
    closeTimer_->setInterval(5500);
    show();
    setFocus();
    closeTimer_->start();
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
    closeTimer_->stop();
    hide();
    w_.showIntroWindow();
    close();
}

DesignedControls SplashWindow::designedControls() const
{
    DesignedControls table = {
        {QStringLiteral("frmSplash"), this},
        {QStringLiteral("Picture2"), ui->Picture2},
        {QStringLiteral("Label1"), ui->Label1},
        {QStringLiteral("Label5"), ui->Label5},
        {QStringLiteral("lblPlatform"), ui->lblPlatform},
        {QStringLiteral("Label2"), ui->Label2},
        {QStringLiteral("Label3"), ui->Label3},
        {QStringLiteral("lblCopyright"), ui->lblCopyright},
        {QStringLiteral("Timer1"), closeTimer_},
    };
    for (QPushButton *b : greenButtons())
        table.push_back({b->objectName(), b});
    return table;
}

std::array<QPushButton *, 9> SplashWindow::greenButtons() const
{
    return {ui->grebut1, ui->grebut2, ui->grebut3, ui->grebut4, ui->grebut5,
            ui->grebut6, ui->grebut7, ui->grebut8, ui->grebut9};
}
