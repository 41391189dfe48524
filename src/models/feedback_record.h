#pragma once

#include "date_time.h"
#include "doc_value.h"

namespace hw {

// The feedback document: written once, never read back by the game.
DocMap feedbackRecord(const QString &feedbackId, const QString &content, const DocDateTime &createdDate);

} // namespace hw
