#include "answer_scoring.h"

#include "core/utils.h"
#include "problem_zones.h"

#include <algorithm>

namespace hw::scoring {
namespace {

template<typename Universe, typename IdOf>
double agreement(const Universe &universe, IdOf idOf, const QStringList &chosen, const QStringList &expected)
{
    const auto n = std::size(universe);
    if (n == 0)
        return 0.0;
    int agreeing = 0;
    for (const auto &item : universe) {
        const QString &id = idOf(item);
        if (chosen.contains(id) == expected.contains(id))
            ++agreeing;
    }
    return double(agreeing) / double(n) * 100.0;
}

double capped(double score)
{
    return std::min(score, 100.0);
}

} // namespace

double problemZoneScore(const QStringList &chosenZones, const EmailModel &email)
{
    return agreement(
        problemZoneNames(), [](const QString &z) -> const QString & { return z; }, chosenZones, email.problemZones);
}

double phishingReasonScore(
    std::span<const PhishingReason> allReasons, const QStringList &chosenReasons, const EmailModel &email)
{
    return agreement(
        allReasons, [](const PhishingReason &r) -> const QString & { return r.phishingReasonId; }, chosenReasons,
        email.reasons);
}

double phishingTypeScore(
    std::span<const PhishingType> allTypes, const QStringList &chosenTypes, const EmailModel &email)
{
    return agreement(
        allTypes, [](const PhishingType &t) -> const QString & { return t.phishingTypeId; }, chosenTypes,
        email.phishingTypes);
}

double calculateScore(int level, const EmailModel &email, const AnswerChoice &choice,
    std::span<const PhishingReason> allReasons, std::span<const PhishingType> allTypes)
{
    const bool emailIsPhishing = email.isPhishing();
    if (!choice.isPhishing)
        return emailIsPhishing ? 0.0 : 100.0;
    if (!emailIsPhishing)
        return 0.0;

    switch (level) {
    case 0:
        return 100.0;
    case 1: {
        const double base = 100.0 / 2;
        if (choice.zones.isEmpty())
            return roundDoubleTo2Digits(base);
        return capped(roundDoubleTo2Digits(base + problemZoneScore(choice.zones, email) / 2));
    }
    case 2: {
        const double base = 100.0 / 3;
        const double zones = problemZoneScore(choice.zones, email);
        if (choice.reasons.isEmpty())
            return roundDoubleTo2Digits(base + zones / 3);
        if (email.reasons.isEmpty())
            return 100.0;
        const double reasons = phishingReasonScore(allReasons, choice.reasons, email);
        return capped(roundDoubleTo2Digits(base + zones / 3 + reasons / 3));
    }
    case 3: {
        const double base = 100.0 / 4;
        const double zones = problemZoneScore(choice.zones, email);
        const double reasons = phishingReasonScore(allReasons, choice.reasons, email);
        if (choice.types.isEmpty())
            return roundDoubleTo2Digits(base + zones / 4 + reasons / 4);
        if (email.phishingTypes.isEmpty())
            return 100.0;
        const double types = phishingTypeScore(allTypes, choice.types, email);
        return capped(roundDoubleTo2Digits(base + zones / 4 + reasons / 4 + types / 4));
    }
    default:
        return 0.0;
    }
}

} // namespace hw::scoring
