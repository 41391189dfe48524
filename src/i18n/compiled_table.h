#pragma once

#include "language_table.h"

#include <QByteArray>
#include <QByteArrayView>

namespace hw {

// The form in which the build carries each language's table, made from its Linguist file
// so that a start opens its language without reading XML:
//
//   "HWTT", format version, entry count, text pool size (32-bit little-endian each);
//   per entry in key order: offset and size of the key, offset and size of the text
//   (32-bit little-endian, into the pool);
//   the pool: UTF-8 texts.
//
// Nothing else may follow the pool.
QByteArray compileTable(const LanguageTable &table);

// Reads a compiled table. The table comes from the program's own resources, but a truncated
// or damaged one must not take the game down: every size and offset is checked against the
// bytes there are, and a table that does not add up throws std::runtime_error saying why.
LanguageTable readCompiledTable(QByteArrayView bytes, const QString &code);

} // namespace hw
