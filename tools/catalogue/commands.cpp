/*
 * Dispatches the catalogue tool's command line. The word after the program name picks one entry of
 * a fixed table, and that entry's run function gets the program name followed by the remaining
 * arguments. With no command, or an unknown one, the general help goes to the error stream and the
 * status is exitUsage. Asking for help prints it to the output stream with exitOk, and "help NAME"
 * is rerun as "NAME --help".
 */
#include "commands.h"

#include "command_line.h"

#include <array>

namespace hw::cataloguetool {
namespace {

// One command: the word that selects it, the synopsis and one-sentence summary shown in the
// general help, and the function that runs it.
struct Command {
    QString name;
    QString synopsis;
    QString summary;
    int (*run)(const QStringList &, const ToolIo &);
};

const std::array<Command, 4> &commands()
{
    // Built once, on first call; the order here is the order of the help listing.
    static const std::array<Command, 4> all { {
        { QStringLiteral("validate"), QStringLiteral("validate PATH"),
            QStringLiteral("Check a catalogue folder, or one of its files, against the game's rules"), runValidate },
        { QStringLiteral("import"), QStringLiteral("import PATH"),
            QStringLiteral("Replace the store's e-mails and knowledge base with a catalogue's"), runImport },
        { QStringLiteral("stats"), QStringLiteral("stats PATH"),
            QStringLiteral("Count e-mails per language and what they cover"), runStats },
        { QStringLiteral("reset-password"), QStringLiteral("reset-password EMAIL CODE"),
            QStringLiteral("Set a player's new password with the code of a reset request"), runResetPassword },
    } };
    return all;
}

QString generalHelp()
{
    QStringList lines {
        QStringLiteral("Usage: %1 COMMAND [options] ARGUMENTS").arg(toolName),
        QStringLiteral("Looks after the catalogue of Hookwarden (its e-mails and its knowledge base of phishing"),
        QStringLiteral("types and reasons) and the accounts of its embedded store."),
        QString(),
        QStringLiteral("Commands:"),
    };
    for (const Command &c : commands())
        lines << QStringLiteral("  ") + c.synopsis.leftJustified(28) + c.summary;
    lines << QString() << QStringLiteral("Run \"%1 COMMAND --help\" for the options of a command.").arg(toolName)
          << QString() << QStringLiteral("Exit status: 0 when the command succeeded, 1 when it found a problem or")
          << QStringLiteral("could not finish, 2 when the command line is wrong.");
    return lines.join(u'\n') + u'\n';
}

} // namespace

int runTool(const QStringList &arguments, const ToolIo &io)
{
    const QString name = arguments.value(1);
    if (name.isEmpty()) {
        io.err << generalHelp();
        io.err.flush();
        return exitUsage;
    }
    if (name == u"--help" || name == u"-h" || name == u"help") {
        // "help validate" reads as naturally as "validate --help".
        if (const QString about = arguments.value(2); !about.isEmpty() && name == u"help")
            return runTool({ arguments.value(0), about, QStringLiteral("--help") }, io);
        io.out << generalHelp();
        io.out.flush();
        return exitOk;
    }
    for (const Command &c : commands())
        if (c.name == name)
            return c.run(QStringList { arguments.value(0) } + arguments.mid(2), io);
    io.complain(QStringLiteral("Unknown command \"%1\".").arg(name));
    io.err << generalHelp();
    io.err.flush();
    return exitUsage;
}

} // namespace hw::cataloguetool
