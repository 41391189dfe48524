#pragma once

#include "data/catalogue_import.h"
#include "tool_io.h"
#include "validation_error.h"

#include <optional>

#include <vector>

namespace hw::admintool {

struct CatalogueCheck {
    Catalogue catalogue; // what could be read
    std::vector<ValidationError> errors; // by file, then by document
    bool isLoneFile = false; // the path named one file, checked against the built-in catalogue

    [[nodiscard]] bool isValid() const { return errors.empty(); }
};

// Reads the catalogue at path, a catalogue folder or one file of one, and checks it
// against every rule: the catalogue reader's and those of checkDocumentRules. Errors name
// files as path leads to them. Throws std::runtime_error only when path cannot be
// checked at all (it does not exist).
CatalogueCheck checkCatalogue(const QString &path);

// checkCatalogue for a command: none, with the reason told on io, when path cannot be
// checked at all.
std::optional<CatalogueCheck> checkCatalogueFor(const QString &path, const ToolIo &io);

} // namespace hw::admintool
