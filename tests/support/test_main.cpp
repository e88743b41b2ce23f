/*
 * Runs every test class that registered itself, one after another, under a single QApplication set
 * to the Fusion style and 8.25-point Arial. A "-class Name" pair keeps only that class and is not
 * passed on; every other argument, the program name included, goes to each QtTest run.
 */
#include "test_registry.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTest>

#include <cstring>

namespace testregistry {
std::vector<std::pair<const char *, Factory>> &all()
{
    // A function-local static is built on first use, so registrars running in other files' static
    // initialisers can add to it whatever order those files start in.
    static std::vector<std::pair<const char *, Factory>> registry;
    return registry;
}
} // namespace testregistry

// Runs every registered test class. "-class Name" picks one; the other
// arguments go to QtTest as usual.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    QStringList args;
    QString only;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        args << QString::fromLocal8Bit(argv[i]);
    }
    int failures = 0;
    for (auto &[name, factory] : testregistry::all()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), args);
    }
    // Any failure in any class gives exit code 1; no class run gives 0.
    return failures == 0 ? 0 : 1;
}
