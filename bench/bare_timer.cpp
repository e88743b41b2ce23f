// The baseline bench_clock measures the program against: a Qt program on the
// same display that does nothing but run a 1 ms timer, as the section window's
// tick once did.
#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &app, [&ticks] { ++ticks; });
    timer.start(1);
    return QApplication::exec();
}
