// hookwarden-admin: the command-line tool for the people who run the game.
#include "commands.h"
#include "core/debug_log.h"
#include "core/local_time_zone.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char *argv[])
{
    hw::settleLocalTimeZone();
    QCoreApplication app(argc, argv);
    // The game's names, so the tool finds the game's store and preferences on this machine.
    QCoreApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Hookwarden"));
    hw::debuglog::installQtHandler();

    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile in;
    (void)in.open(STDIN_FILENO, QIODevice::ReadOnly);
    const hw::admintool::ToolIo io { out, err, in, isatty(STDIN_FILENO) != 0, isatty(STDERR_FILENO) != 0 };
    return hw::admintool::runTool(QCoreApplication::arguments(), io);
}
