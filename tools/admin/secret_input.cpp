/*
 * Reads the new password from the tool's input. On a terminal, prompts go to the error stream,
 * echo is turned off around each read, and the password is asked for twice. readLine strips one
 * line ending and clears the raw bytes. readNewPassword turns a missing line, an empty line or a
 * mismatch into a reason in *problem.
 */
#include "secret_input.h"

#include <termios.h>
#include <unistd.h>

namespace hw::admintool {
namespace {

// Turns the terminal's echo off for its lifetime.
class HiddenTyping {
public:
    explicit HiddenTyping(bool terminal)
    {
        // When input is not a terminal, or its settings cannot be read, nothing changes and
        // active_ stays false, so the destructor restores nothing.
        if (!terminal || tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed before the change.
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~HiddenTyping()
    {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    HiddenTyping(const HiddenTyping &) = delete;
    HiddenTyping &operator=(const HiddenTyping &) = delete;

private:
    termios saved_ {};
    bool active_ = false;
};

std::optional<QString> readLine(const ToolIo &io, const QString &prompt)
{
    if (io.inIsTerminal) {
        io.err << prompt;
        io.err.flush();
    }
    QByteArray bytes;
    {
        const HiddenTyping hidden(io.inIsTerminal);
        bytes = io.in.readLine();
    }
    if (io.inIsTerminal)
        io.err << Qt::endl; // the Enter key was not echoed either
    // Empty bytes mean input ended before any line. A bare line ending gives an empty string,
    // which readNewPassword then rejects.
    if (bytes.isEmpty())
        return std::nullopt;
    qsizetype end = bytes.size();
    if (end > 0 && bytes[end - 1] == '\n')
        --end;
    if (end > 0 && bytes[end - 1] == '\r')
        --end;
    QString line = QString::fromUtf8(bytes.constData(), end);
    bytes.fill('\0'); // no copy of the password outlives its use longer than needed
    return line;
}

} // namespace

std::optional<QString> readNewPassword(const ToolIo &io, QString *problem)
{
    auto password = readLine(io, QStringLiteral("New password: "));
    if (!password || password->isEmpty()) {
        *problem = QStringLiteral(
            "No new password was given: write it as one line on standard input. The password was not changed.");
        return std::nullopt;
    }
    if (io.inIsTerminal) {
        const auto again = readLine(io, QStringLiteral("The same password again: "));
        // Also differs when the second read got nothing, since none is unequal to a password.
        if (again != password) {
            *problem = QStringLiteral("The two passwords differ. The password was not changed.");
            return std::nullopt;
        }
    }
    return password;
}

} // namespace hw::admintool
