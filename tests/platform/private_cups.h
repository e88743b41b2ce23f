#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// A CUPS server of the test's own: its own configuration, spool, state,
// logs and socket in a temporary folder, reached only through that socket,
// with one queue, "pdf", a cups-pdf printer that is its default and writes
// its PDFs into the folder. The machine's own printers and server are never
// touched.
//
// cups-pdf reads its settings from a fixed file in the system's CUPS
// folder; the server runs in a mount namespace of its own in which a
// private settings file is mounted over that one, so the output folder and
// spool are private too and the machine's file is left as it is. This
// needs root (as on CI); `skipReason()` says why when it cannot run here.
class PrivateCups {
public:
    static constexpr char kQueue[] = "pdf";

    PrivateCups() = default;
    ~PrivateCups() { stop(); }
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // Empty when everything a private server needs is there.
    static QString skipReason()
    {
        if (program("cupsd").isEmpty())
            return QStringLiteral("cupsd is not installed (tools/deps.sh installs it)");
        if (geteuid() != 0)
            return QStringLiteral("a private CUPS server with a cups-pdf queue needs root here: cups-pdf's "
                                  "settings file is replaced inside a mount namespace");
        return {};
    }

    // Starts the server and sets up the queue; false with `error()` set when
    // something is missing or does not start.
    bool start()
    {
        if (!dir_.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const QString root = dir_.path();
        // Filters run as the lp user and must reach the spool.
        QFile::setPermissions(root,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
        for (const char *sub : {"conf", "spool/tmp", "state", "cache", "log", "pdf", "pdfspool"})
            QDir(root).mkpath(QLatin1String(sub));

        const QString cupsd = program("cupsd");
        const QString unshare = program("unshare");
        lpadmin_ = program("lpadmin");
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        const QString pdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");
        for (const QString &needed :
             {unshare, lpadmin_, ppd, pdfConf, QStringLiteral("/usr/lib/cups/backend/cups-pdf")})
            if (needed.isEmpty() || !QFileInfo::exists(needed))
                return fail(QStringLiteral("missing %1: run tools/deps.sh (unshare, lpadmin, cups-pdf)")
                                .arg(needed.isEmpty() ? QStringLiteral("a program") : needed));

        write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("LogLevel info\n"
                             "Listen %1\n"
                             "Browsing No\n"
                             "BrowseLocalProtocols none\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\n"
                             "IdleExitTimeout 0\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(socket()));
        write(QStringLiteral("conf/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\n"
                             "RequestRoot %1/spool\n"
                             "TempDir %1/spool/tmp\n"
                             "StateDir %1/state\n"
                             "CacheDir %1/cache\n"
                             "AccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\n"
                             "SystemGroup root\n")
                  .arg(root));
        write(QStringLiteral("cups-pdf.conf"),
              QStringLiteral("Out %1/pdf\n"
                             "AnonDirName %1/pdf\n"
                             "Spool %1/pdfspool\n"
                             "Log %1/log\n"
                             "GSTmp %1/spool/tmp\n")
                  .arg(root));

        server_.setProgram(unshare);
        server_.setArguments({QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                              QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$1\" \"$2\" && exec \"$3\" -f -c \"$4\" -s \"$5\""),
                              QStringLiteral("sh"), QDir(root).filePath(QStringLiteral("cups-pdf.conf")), pdfConf,
                              cupsd, QDir(root).filePath(QStringLiteral("conf/cupsd.conf")),
                              QDir(root).filePath(QStringLiteral("conf/cups-files.conf"))});
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(QDir(root).filePath(QStringLiteral("log/cupsd.out")));
        server_.start();
        if (!server_.waitForStarted())
            return fail(QStringLiteral("cupsd did not start: %1").arg(server_.errorString()));

        // The server takes a moment to come up: the queue is set up as soon
        // as it answers (a bounded wait on the real daemon, not on a clock
        // of the program's).
        const QStringList addQueue{QStringLiteral("-h"),
                                   socket(),
                                   QStringLiteral("-p"),
                                   QLatin1String(kQueue),
                                   QStringLiteral("-E"),
                                   QStringLiteral("-v"),
                                   QStringLiteral("cups-pdf:/"),
                                   QStringLiteral("-P"),
                                   ppd};
        QString output;
        const bool added = QTest::qWaitFor(
            [&] {
                return server_.state() != QProcess::Running
                    || (QFileInfo::exists(socket()) && run(lpadmin_, addQueue, &output));
            },
            30000);
        if (server_.state() != QProcess::Running)
            return fail(QStringLiteral("cupsd stopped: %1").arg(log()));
        if (!added)
            return fail(QStringLiteral("the queue could not be set up: %1 %2").arg(output, log()));
        if (!run(lpadmin_, {QStringLiteral("-h"), socket(), QStringLiteral("-d"), QLatin1String(kQueue)}, &output))
            return fail(QStringLiteral("the queue could not be made the default: %1").arg(output));
        return true;
    }

    void stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(15000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    // lpadmin, cupsaccept, cupsreject... run against this server.
    bool admin(const QString &tool, QStringList args, QString *output = nullptr)
    {
        args.prepend(socket());
        args.prepend(QStringLiteral("-h"));
        return run(program(tool), args, output);
    }

    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString serverRoot() const { return dir_.filePath(QStringLiteral("conf")); }
    QString home() const { return dir_.filePath(QStringLiteral("state")); }
    QString pdfFolder() const { return dir_.filePath(QStringLiteral("pdf")); }
    QString error() const { return error_; }

    QStringList pdfs() const
    {
        QStringList found;
        const QDir out(pdfFolder());
        for (const QString &name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            found << out.filePath(name);
        return found;
    }

    QString log() const
    {
        QFile f(dir_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)) : QString();
    }

    static QString program(const QString &name)
    {
        QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        return found;
    }

private:
    bool fail(const QString &why)
    {
        error_ = why;
        return false;
    }

    void write(const QString &name, const QString &text)
    {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLocal8Bit());
    }

    static bool run(const QString &program, const QStringList &args, QString *output)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(p.readAll()).trimmed();
        return ok;
    }

    QTemporaryDir dir_{QStringLiteral("/tmp/cadentor-cups-XXXXXX")};
    QProcess server_;
    QString lpadmin_;
    QString error_;
};
