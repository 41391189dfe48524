#include "app/app_shell.h"
#include "core/app_paths.h"
#include "core/debug_log.h"
#include "core/env_file.h"
#include "core/local_time_zone.h"
#include "core/private_files.h"
#include "startup/backend_check.h"
#include "startup/startup.h"
#include "toolbox_link/toolbox_check.h"

#include "base/tolvex_log.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(HookwardenPlugin)

namespace {

// The toolbox link check runs without a window, so it needs no display.
int checkToolbox(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Hookwarden"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks the link to the toolbox master on 127.0.0.1:12348."));
    parser.addHelpOption();
    QCommandLineOption check(QStringLiteral("check-toolbox"), QStringLiteral("Check the toolbox link and exit."));
    QCommandLineOption waitScan(QStringLiteral("wait-scan"),
        QStringLiteral("Seconds to wait for the master's scan request (default 30)."), QStringLiteral("seconds"),
        QStringLiteral("30"));
    QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Also print the link's log lines."));
    parser.addOptions({ check, waitScan, verbose });
    parser.process(app);
    bool ok = false;
    const double seconds = parser.value(waitScan).toDouble(&ok);
    if (!ok || seconds < 0 || seconds > 3600) {
        std::fprintf(stderr, "--wait-scan takes a number of seconds from 0 to 3600\n");
        return 2;
    }
    if (!parser.isSet(verbose))
        tolvex::setLogSink([](tolvex::LogLevel, const QString &) {});
    hw::ToolboxCheckOptions options;
    options.waitScan = std::chrono::milliseconds(qint64(seconds * 1000));
    const bool passed = QCoro::waitFor(hw::runToolboxCheck(options, [](const QString &line) {
        std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    }));
    std::fprintf(stdout, "%s\n", passed ? "toolbox check passed" : "toolbox check failed");
    return passed ? 0 : 1;
}

// The back-end check runs without a window too. It signs in its own throwaway account: on a
// preferences folder of its own, so the player of this machine stays signed in.
int checkBackend(int argc, char *argv[])
{
    QTemporaryDir preferences;
    if (!preferences.isValid()) {
        std::fprintf(stderr, "Cannot make a temporary folder for the check's preferences\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", preferences.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Hookwarden"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks the configured back end with a throwaway account."));
    parser.addHelpOption();
    QCommandLineOption check(QStringLiteral("check-backend"), QStringLiteral("Check the back end and exit."));
    QCommandLineOption wait(QStringLiteral("wait"),
        QStringLiteral("Seconds each read and each sent write may take (default 30)."), QStringLiteral("seconds"),
        QStringLiteral("30"));
    parser.addOptions({ check, wait });
    parser.process(app);
    bool ok = false;
    const double seconds = parser.value(wait).toDouble(&ok);
    if (!ok || seconds <= 0 || seconds > 3600) {
        std::fprintf(stderr, "--wait takes a number of seconds above 0, up to 3600\n");
        return 2;
    }
    const auto say = [](const QString &line) {
        std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    };
    const hw::CloudConfig cloud = hw::readCloudConfig();
    // On a cloud project the check keeps off the player's own state. Their outbox may hold
    // answers not sent yet, which would go out under the throwaway account's token and be
    // refused for good; the keyring holds their kept sign-in, which the throwaway one would
    // replace and then remove. So: a data folder of the check's own, and no session bus, so
    // its sign-in is sealed in that folder instead of the keyring.
    if (cloud.isComplete()) {
        qputenv("XDG_DATA_HOME", QDir(preferences.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    hw::StartupServices services;
    std::shared_ptr<hw::Backend> backend;
    try {
        hw::tightenPrivateFolder(hw::appDataDir());
        backend = hw::openConfiguredBackend(cloud, services);
    } catch (const std::exception &e) {
        say(QStringLiteral("FAIL open the back end: ") + QString::fromUtf8(e.what()));
        say(QStringLiteral("back-end check failed"));
        return 1;
    }
    say(backend->kind() == hw::StoreBackend::Cloud
            ? QStringLiteral("Back end: the cloud project ") + cloud.projectId
            : QStringLiteral("Back end: the embedded store in ") + hw::appDataDir());
    hw::BackendCheckOptions options;
    options.wait = std::chrono::milliseconds(qint64(seconds * 1000));
    const bool passed = QCoro::waitFor(hw::runBackendCheck(backend, options, say));
    say(passed ? QStringLiteral("back-end check passed") : QStringLiteral("back-end check failed"));
    return passed ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    hw::settleLocalTimeZone();
    hw::debuglog::installQtHandler();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-toolbox") == 0)
            return checkToolbox(argc, argv);
        if (std::strcmp(argv[i], "--check-backend") == 0)
            return checkBackend(argc, argv);
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QGuiApplication::setApplicationName(QStringLiteral("Hookwarden"));
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quellmark.hookwarden"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hookwarden, a phishing-awareness training game."));
    parser.addHelpOption();
    QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"),
        QStringLiteral("Exit with status 0 as soon as the first frame is drawn."));
    parser.addOption(quitAfterFirstFrame);
    QCommandLineOption tour(QStringLiteral("tour"),
        QStringLiteral("Walk every screen with a demo player on a fresh, temporary store, save each in "
                       "the light and dark themes as PNG files in <folder>, then exit."),
        QStringLiteral("folder"));
    parser.addOption(tour);
    // For the benchmarks under bench/ (bench_scale): the time to a page with its data.
    QCommandLineOption quitOnPage(QStringLiteral("quit-on-page"),
        QStringLiteral("For measuring: once a player is signed in, exit 0 after the first frame that shows the "
                       "page <name> (dashboardPage, rankingPage), printing how long it took."),
        QStringLiteral("name"));
    QCommandLineOption open(QStringLiteral("open"),
        QStringLiteral("With --quit-on-page: open <route> (such as /hight-score) once the dashboard is shown."),
        QStringLiteral("route"));
    parser.addOptions({ quitOnPage, open });
    // Handled before the window exists (checkToolbox); listed here for --help.
    parser.addOption(QCommandLineOption(QStringLiteral("check-toolbox"),
        QStringLiteral("Check the link to the toolbox master on 127.0.0.1:12348 without a window, print one line "
                       "per step and exit 0 when every step passed.")));
    parser.addOption(QCommandLineOption(QStringLiteral("wait-scan"),
        QStringLiteral("With --check-toolbox: seconds to wait for the master's scan request (default 30)."),
        QStringLiteral("seconds")));
    parser.addOption(QCommandLineOption(QStringLiteral("check-backend"),
        QStringLiteral("Check the configured back end (embedded store or cloud project) with a throwaway account "
                       "without a window, print one line per step and exit 0 when every step passed.")));
    parser.process(app);

    // The tour plays on data folders of its own, so it neither reads nor changes the player's.
    QTemporaryDir tourHome;
    if (parser.isSet(tour)) {
        if (!tourHome.isValid()) {
            std::fprintf(stderr, "Cannot make a temporary folder for the tour\n");
            return 1;
        }
        for (const char *variable : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
            qputenv(variable, QDir(tourHome.path()).filePath(QString::fromLatin1(variable)).toLocal8Bit());
    }

    hw::AppShell shell(
        { parser.isSet(quitAfterFirstFrame), parser.isSet(tour) ? QDir(parser.value(tour)).absolutePath() : QString(),
            parser.value(quitOnPage), parser.value(open) });
    if (!shell.start())
        return 1;
    return QGuiApplication::exec();
}
