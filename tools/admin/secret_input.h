#pragma once

#include "tool_io.h"

#include <optional>

namespace hw::admintool {

// The new password, one line of standard input; never an argument, where other users of
// the machine could read it in the process list. On a terminal the typing stays hidden
// and the password is asked twice, since no one sees a typing error. None, with the
// reason in *problem, when no usable password came.
std::optional<QString> readNewPassword(const ToolIo &io, QString *problem);

} // namespace hw::admintool
