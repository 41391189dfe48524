#pragma once

#include "tool_io.h"

#include <QStringList>

namespace hw::admintool {

// Runs the tool on its command line (the program's name first) and returns the exit status.
int runTool(const QStringList &arguments, const ToolIo &io);

// The commands; arguments are the program's name, then what follows the command's name.
int runValidate(const QStringList &arguments, const ToolIo &io);
int runImport(const QStringList &arguments, const ToolIo &io);
int runStats(const QStringList &arguments, const ToolIo &io);
int runResetPassword(const QStringList &arguments, const ToolIo &io);
int runReport(const QStringList &arguments, const ToolIo &io);
int runImportEml(const QStringList &arguments, const ToolIo &io);

} // namespace hw::admintool
