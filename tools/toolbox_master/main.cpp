// hookwarden-toolbox-master: a stand-in toolbox master on 127.0.0.1 for tests and demos.
// Commands on standard input: scan, dump, plugins, quit.
#include "toolbox_master.h"

#include "base/tolvex_log.h"
#include "wire/serialized_exception.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
// The text is written in the local 8-bit encoding and flushed at once, so replies and event lines
// show up immediately even when standard output is a pipe and would otherwise be buffered.
void print(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QCoreApplication::setApplicationName(QStringLiteral("HookwardenToolboxMaster"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A stand-in for the Tolvex toolbox master, for tests and demos. Reads commands from standard input: "
        "scan, dump, plugins, quit."));
    parser.addHelpOption();
    // The environment variable only supplies the default, so an explicit --port wins over it.
    const QString defaultPort = qEnvironmentVariable("HOOKWARDEN_TOOLBOX_PORT", QStringLiteral("12348"));
    QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1 (default 12348, or HOOKWARDEN_TOOLBOX_PORT)."), QStringLiteral("port"),
        defaultPort);
    QCommandLineOption database(QStringLiteral("database"),
        QStringLiteral("SQLite file of the storage tree (default: in memory)."), QStringLiteral("file"),
        QStringLiteral(":memory:"));
    QCommandLineOption stateDir(
        QStringLiteral("state-dir"), QStringLiteral("Folder of the master's state file."), QStringLiteral("folder"));
    QCommandLineOption user(
        QStringLiteral("user"), QStringLiteral("The toolbox's current user id."), QStringLiteral("id"));
    QCommandLineOption device(
        QStringLiteral("device"), QStringLiteral("The toolbox's current device id."), QStringLiteral("id"));
    QCommandLineOption scanEvery(QStringLiteral("scan-every"),
        QStringLiteral("Send a scan request to every plugin every <seconds>."), QStringLiteral("seconds"));
    QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print the protocol's log lines."));
    parser.addOptions({ port, database, stateDir, user, device, scanEvery, verbose });
    parser.process(app);

    toolbox_master::MasterOptions options;
    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    // Zero and values above 65535 are refused before the cast to quint16, which would otherwise
    // wrap: 70000 would silently become 4464.
    if (!ok || portNumber == 0 || portNumber > 65535) {
        std::fprintf(stderr, "--port takes a number from 1 to 65535\n");
        return 2;
    }
    options.port = quint16(portNumber);
    options.database = parser.value(database);
    options.stateDirectory = parser.value(stateDir);
    options.user = parser.value(user);
    options.device = parser.value(device);
    // Without the option the value in MasterOptions is left as it is; "--scan-every 0", a negative
    // number or a non-number exits with code 2.
    if (parser.isSet(scanEvery)) {
        options.scanEverySeconds = parser.value(scanEvery).toInt(&ok);
        if (!ok || options.scanEverySeconds < 1) {
            std::fprintf(stderr, "--scan-every takes a whole number of seconds, at least 1\n");
            return 2;
        }
    }
    // Without --verbose only warnings and worse reach standard error; with --verbose no sink is
    // set, so the default log output stays in place.
    if (!parser.isSet(verbose))
        tolvex::setLogSink([](tolvex::LogLevel level, const QString &line) {
            if (level >= tolvex::LogLevel::Warning)
                std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        });

    // Opening the database and starting the listener can both throw; either error is printed and
    // the process exits with code 1.
    try {
        toolbox_master::ToolboxMaster master(options);
        master.start();
        QObject::connect(&master, &toolbox_master::ToolboxMaster::eventReceived, [](const tolvex::Message &message) {
            print(QStringLiteral("event %1 from %2\n").arg(message.type().nameText(), message.sourceId()));
        });
        // The port shown is read back from the master, so it is the port that was actually bound.
        print(QStringLiteral("toolbox master listening on 127.0.0.1:%1 (user %2, device %3)\n")
                  .arg(master.port())
                  .arg(options.user.isEmpty() ? QStringLiteral("none") : options.user,
                      options.device.isEmpty() ? QStringLiteral("none") : options.device));

        // Watching descriptor 0 lets standard input be read from the Qt event loop without
        // blocking it; each activation reads one line.
        QSocketNotifier input(0, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&master, &input] {
            std::string line;
            // At end of input the notifier is disabled so it stops firing on the closed
            // descriptor; the master keeps serving until it is killed.
            if (!std::getline(std::cin, line)) {
                // Standard input has ended: keep serving until stopped.
                input.setEnabled(false);
                return;
            }
            const QString command = QString::fromStdString(line).trimmed();
            // quit is handled here rather than by the master: it ends the event loop, and the
            // master is destroyed when the try block is left.
            if (command == QStringLiteral("quit")) {
                QCoreApplication::quit();
                return;
            }
            // Every other line goes to the master, which returns the text to print; a blank line
            // returns empty text and prints nothing.
            print(master.command(command));
        });
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
