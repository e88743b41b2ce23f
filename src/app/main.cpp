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
}

// --help and --version are answered before QApplication exists: it would need a display. Options meant for
// QApplication (-platform, -style ...) are not known here yet, so parse errors wait for the second pass.
void answerInformationOptions(int &argc, char *argv[])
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
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(CADENTOR_VERSION));
    answerInformationOptions(argc, argv);

    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cadentor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Test Cadentor"));
    QApplication::setOrganizationName(QStringLiteral("Test Cadentor"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(QIcon::fromTheme(kAppId));
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    QtPlatform platform;
    ProgramRun program(platform, kDeliveredBuild);
    program.windows.start();
    return QApplication::exec();
}
