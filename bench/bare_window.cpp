// The baseline bench_startup measures the program's start against: a Qt
// program that shows one label and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Test Cadentor"));
    label.show();
    return QApplication::exec();
}
