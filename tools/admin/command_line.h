#pragma once

#include "tool_io.h"

#include <QCommandLineParser>

#include <optional>

namespace hw::admintool {

inline const QString toolName = QStringLiteral("hookwarden-admin");

// The --store option of the commands that work on a store.
QCommandLineOption storeOption();

// Parses one command's arguments (the program's name first, then what follows the
// command's name). Help, or a command line that does not fit, ends the command: the exit
// status to end with is returned. command is the command's full name ("catalogue import"),
// synopsis what follows it ("[options] PATH").
std::optional<int> parseCommandLine(QCommandLineParser &parser, const QString &command, const QString &synopsis,
    const QStringList &arguments, qsizetype positionalCount, const ToolIo &io);

} // namespace hw::admintool
