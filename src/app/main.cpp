#include "app/app_shell.h"
#include "core/debug_log.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(HookwardenPlugin)

int main(int argc, char *argv[])
{
    hw::debuglog::installQtHandler();

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QGuiApplication::setApplicationName(QStringLiteral("Hookwarden"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hookwarden, a phishing-awareness training game."));
    parser.addHelpOption();
    QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"),
                                           QStringLiteral("Exit with status 0 as soon as the first frame is drawn."));
    parser.addOption(quitAfterFirstFrame);
    parser.process(app);

    hw::AppShell shell({parser.isSet(quitAfterFirstFrame)});
    if (!shell.start())
        return 1;
    return QGuiApplication::exec();
}
