#pragma once

#include "data/catalogue_import.h"
#include "validation_error.h"

namespace hw::admintool {

// The catalogue reader names a document by its position ("document 4: ..."); the people
// who fix the file look for a JSON path. The message keeps the reader's own words.
ValidationError locateLoaderError(const CatalogueFileError &error);

} // namespace hw::admintool
