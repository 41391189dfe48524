#pragma once

#include "validation_error.h"

#include <vector>

namespace hw::admintool {

// An e-mail may say how hard it is to see through, from 1 (easy) to 3 (hard); the key is
// optional, so catalogues written before it stay valid.
inline constexpr qsizetype minDifficulty = 1;
inline constexpr qsizetype maxDifficulty = 3;

// What a catalogue must meet beyond being readable, which the catalogue reader cannot know
// on its own: problem zones among the game's eight, reasons and types that the knowledge
// base holds, languages the game speaks, the keys without which the game never shows an
// e-mail, an e-mail's difficulty, and knowledge-base texts that are translation keys. Files are named relative
// to folder, as the catalogue reader names them.
//
// checkReferences is false when the knowledge base could not be read: every reference
// would then fail for that one cause, which the reader already reports.
std::vector<ValidationError> checkDocumentRules(const QString &folder, bool checkReferences);

} // namespace hw::admintool
