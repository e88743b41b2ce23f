#include "core/session/practice_tests.h"
#include "platform/qt_platform.h"
#include "ui/application.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kAppId = QStringLiteral(CADENTOR_APP_ID);

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Practice one timed GRE Math section against the Test Cadentor pacing guide."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("test"), QStringLiteral("Start on practice test <number>: 1, 2 or 3."),
                      QStringLiteral("number"), QStringLiteral("1")});
}

// --help and --version are answered, and a bad --test refused, before QApplication exists: it would need a
// display. Options meant for QApplication (-platform, -style ...) are not known here yet, so other parse
// errors wait for the second pass. Returns the build to start.
BuildConfig answerInformationOptions(int &argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) {
        // The application name stays "cadentor" (it names the data folder), so not QCommandLineParser's text.
        std::fputs(qPrintable(QStringLiteral("Test Cadentor %1\n").arg(QCoreApplication::applicationVersion())),
                   stdout);
        std::exit(0);
    }
    const practicetests::OptionRead test = practicetests::buildForTestOption(parser.value(QStringLiteral("test")));
    if (!test.config) {
        std::fputs(qPrintable(QStringLiteral("cadentor: %1\n").arg(test.error)), stderr);
        std::exit(2);
    }
    return *test.config;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(CADENTOR_VERSION));
    const BuildConfig build = answerInformationOptions(argc, argv);

    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cadentor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Test Cadentor"));
    QApplication::setOrganizationName(QStringLiteral("Test Cadentor"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(kAppId);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    QtPlatform platform;
    ProgramRun program(platform, build);
    // The icon theme is looked up once the splash is on screen; the windows take the icon then.
    program.windows.startSplashFirst([] { QApplication::setWindowIcon(QIcon::fromTheme(kAppId)); });
    return QApplication::exec();
}
