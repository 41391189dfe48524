#pragma once

#include "models/email_model.h"
#include "models/knowledge_models.h"

#include <QStringList>

#include <span>

namespace hw::scoring {

// Agreement over a universe of items: an item agrees when both lists hold it or neither
// does. Repeats count once; items outside the universe are ignored. 0 to 100.
double problemZoneScore(const QStringList &chosenZones, const EmailModel &email);
// An empty catalogue (0 / 0) agrees on nothing: the sub-score is 0.
double phishingReasonScore(
    std::span<const PhishingReason> allReasons, const QStringList &chosenReasons, const EmailModel &email);
double phishingTypeScore(
    std::span<const PhishingType> allTypes, const QStringList &chosenTypes, const EmailModel &email);

struct AnswerChoice {
    bool isPhishing = false;
    QStringList zones;
    QStringList reasons;
    QStringList types;
};

// The score of one answer, 0 to 100, two decimals.
double calculateScore(int level, const EmailModel &email, const AnswerChoice &choice,
    std::span<const PhishingReason> allReasons, std::span<const PhishingType> allTypes);

} // namespace hw::scoring
