/*
 * Dispatches the tool's command line through one fixed tree of commands. runTool hands the whole
 * argument list to runGroup at the root. runGroup takes the word after the program's name, answers
 * help requests, and then either calls that command's run function or descends into its group with
 * the word removed. The help text is built from the same tree, so the listing and the dispatch
 * always agree. Each level keeps the program's name at index 0, so every group and command reads
 * its own next word at index 1.
 */
#include "commands.h"

#include "command_line.h"

#include <vector>

namespace hw::admintool {
namespace {

// A command runs, or holds the commands under its name ("catalogue validate").
struct Command {
    QString name;
    QString synopsis; // what follows the name in the help's list
    QString summary;
    // A null run marks a group, whose entries in commands are the words that may follow its name;
    // a command with run set never looks at commands.
    int (*run)(const QStringList &, const ToolIo &) = nullptr;
    std::vector<Command> commands = {};
};

// Built once, on the first call, as a function-local static; every help listing and every dispatch
// walks this one tree.
const Command &tool()
{
    static const Command all { toolName, {}, {}, nullptr,
        {
            { QStringLiteral("catalogue"), QStringLiteral("COMMAND"),
                QStringLiteral("Look after a catalogue of e-mails and knowledge base"), nullptr,
                {
                    { QStringLiteral("validate"), QStringLiteral("PATH"),
                        QStringLiteral("Check a catalogue folder, or one of its files, against the game's rules"),
                        runValidate },
                    { QStringLiteral("import"), QStringLiteral("PATH"),
                        QStringLiteral(
                            "Replace the e-mails and knowledge base of the store or cloud project with a catalogue's"),
                        runImport },
                    { QStringLiteral("stats"), QStringLiteral("PATH"),
                        QStringLiteral("Count e-mails per language and what they cover"), runStats },
                } },
            { QStringLiteral("report"), QStringLiteral("--out DIR"),
                QStringLiteral("Write the players' results as CSV files and a page of charts"), runReport },
            { QStringLiteral("import-eml"), QStringLiteral("FILE.eml --out DIR"),
                QStringLiteral("Turn a real message into an e-mail of a catalogue"), runImportEml },
            { QStringLiteral("reset-password"), QStringLiteral("EMAIL CODE"),
                QStringLiteral("Set a player's new password with the code of a reset request"), runResetPassword },
        } };
    return all;
}

// Every command that runs, under its full name: the list a reader scans for what to type.
void listCommands(const Command &group, const QString &prefix, QStringList &lines)
{
    for (const Command &c : group.commands) {
        // Nested commands are listed under their whole path, so "validate" inside "catalogue"
        // shows as "catalogue validate".
        const QString name = prefix.isEmpty() ? c.name : prefix + u' ' + c.name;
        // leftJustified pads the name and synopsis to 34 characters to line up the summaries; a
        // longer entry is not cut, it only pushes its summary to the right.
        if (c.run)
            lines << QStringLiteral("  ") + (name + u' ' + c.synopsis).leftJustified(34) + c.summary;
        else
            listCommands(c, name, lines);
    }
}

// path is the group's own name after the tool's, empty for the tool itself.
QString groupHelp(const Command &group, const QString &path)
{
    const QString called = path.isEmpty() ? toolName : toolName + u' ' + path;
    QStringList lines { QStringLiteral("Usage: %1 COMMAND [options] ARGUMENTS").arg(called) };
    if (path.isEmpty())
        lines << QStringLiteral("Looks after the game Hookwarden for the people who run it: its catalogue (e-mails")
              << QStringLiteral("and a knowledge base of phishing types and reasons), the players' results, e-mails")
              << QStringLiteral("of an organisation's own and the accounts of its embedded store.");
    else
        lines << group.summary + u'.';
    lines << QString() << QStringLiteral("Commands:");
    listCommands(group, path, lines);
    lines << QString() << QStringLiteral("Run \"%1 COMMAND --help\" for the options of a command.").arg(called)
          << QString() << QStringLiteral("Exit status: 0 when the command succeeded, 1 when it found a problem or")
          << QStringLiteral("could not finish, 2 when the command line is wrong.");
    return lines.join(u'\n') + u'\n';
}

// The command that runs under this name somewhere below group, by its full name.
QString fullNameOf(const Command &group, const QString &name, const QString &prefix = {})
{
    for (const Command &c : group.commands) {
        QString full = prefix.isEmpty() ? c.name : prefix + u' ' + c.name;
        // Only a match inside a nested group counts (prefix not empty), because a direct child
        // with that name would already have been taken by runGroup's own loop.
        if (c.run && c.name == name && !prefix.isEmpty())
            return full;
        if (!c.run)
            if (QString found = fullNameOf(c, name, full); !found.isEmpty())
                return found;
    }
    return {};
}

// arguments: the program's name, then what follows the group's name.
int runGroup(const Command &group, const QString &path, const QStringList &arguments, const ToolIo &io)
{
    // value(1) yields empty text when only the program's name was given, so a bare call prints the
    // help to the error stream and ends with the usage status.
    const QString name = arguments.value(1);
    if (name.isEmpty()) {
        io.err << groupHelp(group, path);
        io.err.flush();
        return exitUsage;
    }
    if (name == u"--help" || name == u"-h" || name == u"help") {
        // "help catalogue import" reads as naturally as "catalogue import --help".
        if (name == u"help" && arguments.size() > 2)
            return runGroup(group, path, arguments.mid(0, 1) + arguments.mid(2) + QStringList { "--help" }, io);
        io.out << groupHelp(group, path);
        io.out.flush();
        return exitOk;
    }
    for (const Command &c : group.commands) {
        if (c.name != name)
            continue;
        // Drops the matched word but keeps the program's name in front: "prog catalogue validate
        // X" gives the catalogue group "prog validate X", and runValidate then receives "prog X".
        const QStringList rest = QStringList { arguments.value(0) } + arguments.mid(2);
        if (c.run)
            return c.run(rest, io);
        return runGroup(c, path.isEmpty() ? c.name : path + u' ' + c.name, rest, io);
    }
    // After the complaint, the groups nested below this one are searched for a command of that
    // name to suggest, and this group's help follows on the error stream.
    io.complain(QStringLiteral("Unknown command \"%1\".").arg(name));
    // The commands that once stood alone now sit under their group.
    if (const QString moved = fullNameOf(group, name); !moved.isEmpty())
        io.complain(QStringLiteral("Did you mean \"%1 %2\"?").arg(toolName, moved));
    io.err << groupHelp(group, path);
    io.err.flush();
    return exitUsage;
}

} // namespace

int runTool(const QStringList &arguments, const ToolIo &io)
{
    return runGroup(tool(), {}, arguments, io);
}

} // namespace hw::admintool
