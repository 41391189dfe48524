#pragma once

#include "language_table.h"

#include <QByteArray>

namespace hw {

// Reads one id-based Qt Linguist file, the form translators edit: message id → translation,
// in file order. Throws std::runtime_error saying what is wrong (with the line for bad XML)
// when the file is malformed, a message has no id or an id appears twice.
LanguageTable parseTsFile(const QByteArray &xml, const QString &code);

} // namespace hw
