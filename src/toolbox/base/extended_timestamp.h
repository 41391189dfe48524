// The toolbox clock: milliseconds since 1970, strictly increasing within the process, so that
// request ids and modification times never repeat.
#pragma once

#include <QtGlobal>

namespace tolvex::ExtendedTimestamp {

qint64 now();

} // namespace tolvex::ExtendedTimestamp
