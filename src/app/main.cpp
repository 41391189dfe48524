#include "app/app_shell.h"
#include "core/debug_log.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(HookwardenPlugin)

int main(int argc, char *argv[])
{
    hw::debuglog::installQtHandler();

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

    hw::AppShell shell({ parser.isSet(quitAfterFirstFrame),
        parser.isSet(tour) ? QDir(parser.value(tour)).absolutePath() : QString() });
    if (!shell.start())
        return 1;
    return QGuiApplication::exec();
}
