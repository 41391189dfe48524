#pragma once

#include "data/firestore_adapter.h"

#include <chrono>
#include <vector>

namespace hw::admintool {

// Everything a results report reads, as one snapshot of the store.
struct ResultsData {
    std::vector<UserModel> players; // every player with a level and a score
    std::vector<AnswerModel> answers; // of those players, at every level
    std::vector<EmailModel> emails; // the verified e-mails of every language
    std::vector<PhishingType> types;
    std::vector<PhishingReason> reasons;
};

// Reads the snapshot through the document-store interface, so the report works on every
// back end the game has, waiting for each query's first delivery. Throws StoreError when
// a query fails or the store has not answered within patience.
ResultsData readResults(FirestoreAdapter &store, std::chrono::milliseconds patience = std::chrono::minutes(2));

} // namespace hw::admintool
