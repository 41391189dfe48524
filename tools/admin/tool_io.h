#pragma once

#include <QIODevice>
#include <QTextStream>

namespace hw::admintool {

// Where a command reads and writes. The executable wires these to the standard streams;
// tests run the commands in-process on buffers.
struct ToolIo {
    QTextStream &out; // results: reports, tables, changes
    QTextStream &err; // problems, the progress bar, prompts
    QIODevice &in; // the new password of reset-password
    bool inIsTerminal = false;
    bool errIsTerminal = false;

    // Whole lines, flushed at once: the debug log writes to stderr on its own, and the two
    // must not interleave mid-line.
    void say(const QString &line) const { out << line << Qt::endl; }
    void complain(const QString &line) const { err << line << Qt::endl; }
};

// Exit statuses shared by every command.
inline constexpr int exitOk = 0;
inline constexpr int exitFailed = 1; // the command ran and found a problem or could not finish
inline constexpr int exitUsage = 2; // the command line itself was wrong

} // namespace hw::admintool
