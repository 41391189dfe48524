/*
 * Provides the command-line handling shared by the tool's commands. storeOption builds the --store
 * option. parseCommandLine runs Qt's parser on one command's arguments, prints help with a usage
 * line that names the command, and rejects a parse error or a wrong count of positional arguments.
 * It returns an exit status only when the command should end there.
 */
#include "command_line.h"

#include "report_text.h"

namespace hw::admintool {
namespace {

// Qt prints a command's description as one line, however long.
QString wrapped(const QString &text, qsizetype width = 79)
{
    // Greedy wrap: with width 10, "aaaa bbbb cccc" gives "aaaa bbbb" (9 characters), then "cccc",
    // because 9 + 1 + 4 exceeds 10. A word longer than width stays whole on its own line, and runs
    // of spaces collapse.
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(u'\n');
}

} // namespace

QCommandLineOption storeOption()
{
    return QCommandLineOption(QStringLiteral("store"),
        QStringLiteral("Work on the store file FILE instead of the game's own store on this "
                       "machine."),
        QStringLiteral("FILE"));
}

std::optional<int> parseCommandLine(QCommandLineParser &parser, const QString &command, const QString &synopsis,
    const QStringList &arguments, qsizetype positionalCount, const ToolIo &io)
{
    const QCommandLineOption help = parser.addHelpOption();
    const QString usageLine = QStringLiteral("Usage: ") + toolName + u' ' + command + u' ' + synopsis;
    const QString tryHelp = QStringLiteral("Run \"%1 %2 --help\" for help.").arg(toolName, command);

    if (!parser.parse(arguments)) {
        io.complain(parser.errorText());
        io.complain(tryHelp);
        return exitUsage;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt's usage line names the executable alone; this one names the command too.
        parser.setApplicationDescription(wrapped(parser.applicationDescription()));
        QString text = parser.helpText();
        // Qt's help begins with its own usage line; everything up to the first newline is replaced
        // by usageLine.
        text = usageLine + text.mid(text.indexOf(u'\n'));
        io.out << text;
        io.out.flush();
        return exitOk;
    }
    const qsizetype given = parser.positionalArguments().size();
    // Exactly positionalCount arguments are accepted; both fewer and more end the command with the
    // usage exit status.
    if (given != positionalCount) {
        io.complain(
            QStringLiteral("Expected %1 argument(s), found %2.").arg(countText(positionalCount), countText(given)));
        io.complain(usageLine);
        io.complain(tryHelp);
        return exitUsage;
    }
    return std::nullopt;
}

} // namespace hw::admintool
