#include "ui/splash_window.h"

#include "core/session/session.h"
#include "platform/platform.h"
#include "ui/coordinator.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kWidth = 7200;

QLabel *label(QWidget *parent, const char *name, const QString &text, int l, int t, int w, int h)
{
    auto *lbl = new QLabel(text, parent);
    lbl->setObjectName(QLatin1String(name));
    lbl->setWordWrap(true);
    twips::place(lbl, l, t, w, h);
    return lbl;
}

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

SplashWindow::SplashWindow(Coordinator &windows) : w_(windows)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    look::setBackground(this, 0xF8F0E8);
    twips::resizeClient(this, kWidth, kDesignHeight);

    emblemPicture = label(this, "Picture2", {}, 300, 300, 1200, 1200);
    emblemPicture->setPixmap(emblem(twips::toPixels(1200)));
    titleLabel = label(this, "Label1", {}, 1700, 300, 5200, 500);
    QFont title = titleLabel->font();
    title.setPointSizeF(15);
    title.setBold(true);
    titleLabel->setFont(title);
    offerLabel =
        label(this, "Label5", QStringLiteral("Free GMAT/GRE* test with Test Cadentor built-in"), 1700, 900, 5200, 375);
    QFont sub = offerLabel->font();
    sub.setPointSizeF(11);
    offerLabel->setFont(sub);
    platformLabel = label(this, "lblPlatform", QStringLiteral("Windows 95/98/2000/NT"), 1700, 1350, 5200, 300);
    pressAnyKeyLabel = label(this, "Label2", QStringLiteral("Press any key to continue"), 1700, 1800, 5200, 300);
    QFont bold = pressAnyKeyLabel->font();
    bold.setBold(true);
    pressAnyKeyLabel->setFont(bold);
    trademarkLabel = label(this, "Label3", QStringLiteral("*GMAT is a registered trademark of GMAC, GRE of ETS"), 300,
                           2350, 6600, 300);
    copyrightLabel = label(this, "lblCopyright",
                           QStringLiteral("Copyright \u00a9 2001-2026 Test Cadentor. Licensed for personal practice "
                                          "use only; not for resale or redistribution."),
                           300, 2700, 6600, 450);
    copyrightLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < int(greenButtons.size()); ++i) {
        auto *b = new QPushButton(QStringLiteral("Test %1").arg(i + 1), this);
        b->setObjectName(QStringLiteral("grebut%1").arg(i + 1));
        twips::place(b, 300 + (i % 5) * 1320, 3250 + (i / 5) * 480, 1200, 420);
        look::setBackground(b, look::kLightGreen);
        b->installEventFilter(this);
        b->hide();
        greenButtons[std::size_t(i)] = b;
    }
    connect(greenButtons[0], &QPushButton::clicked, this, &SplashWindow::leaveByButton);
    connect(greenButtons[3], &QPushButton::clicked, this, &SplashWindow::showExplanationsHint);

    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("Timer1"));
    closeTimer->setSingleShot(true);
    connect(closeTimer, &QTimer::timeout, this, &SplashWindow::closeTimerElapsed);
}

void SplashWindow::load()
{
    const Session &s = w_.session;
    titleLabel->setText(isGmat(s.TestKind) ? QStringLiteral("GMAT CAT (Computer-Adaptive Test)")
                                           : QStringLiteral("GRE CAT (Computer-Adaptive Test)"));
    platformLabel->setText(w_.platform.systemName()); // the system it runs on, not the design's
    if (s.TestNumber > 1)
        twips::resizeClient(this, kWidth, kShortHeight);
    if (s.TestKind == SectionKind::GreMath && s.TestNumber == 0)
        for (QPushButton *b : greenButtons)
            b->show();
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

DesignedControls SplashWindow::designedControls() const
{
    DesignedControls table = {
        {QStringLiteral("frmSplash"), this},
        {QStringLiteral("Picture2"), emblemPicture},
        {QStringLiteral("Label1"), titleLabel},
        {QStringLiteral("Label5"), offerLabel},
        {QStringLiteral("lblPlatform"), platformLabel},
        {QStringLiteral("Label2"), pressAnyKeyLabel},
        {QStringLiteral("Label3"), trademarkLabel},
        {QStringLiteral("lblCopyright"), copyrightLabel},
        {QStringLiteral("Timer1"), closeTimer},
    };
    for (std::size_t i = 0; i < greenButtons.size(); ++i)
        table.push_back({QStringLiteral("grebut%1").arg(i + 1), greenButtons[i]});
    return table;
}
