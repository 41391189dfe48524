/*
 * Scores one answer from 0 to 100: a wrong verdict scores 0 and a right verdict on a safe e-mail
 * scores 100, while a right phishing verdict on a level of several questions earns equal shares,
 * one for the verdict and one per further question. A further question's share is weighted by its
 * agreement, the part of a catalogue (zone names, reasons or types) on which the player's choice
 * and the e-mail's expected list agree. chosen and expected pick the two lists of the level's
 * newest question, so calculateScore can treat that question apart.
 */
#include "answer_scoring.h"

#include "core/utils.h"
#include "levels.h"
#include "problem_zones.h"

#include <algorithm>

namespace hw::scoring {
namespace {

// Walks the universe, not the lists, so repeats and unknown ids change nothing; e.g. universe
// {A,B,C,D}, chosen {A}, expected {A,B}: A, C and D agree, B does not, giving 3 / 4 × 100 = 75.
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

const QStringList &chosen(Question q, const AnswerChoice &choice)
{
    switch (q) {
    case Question::Zones:
        return choice.zones;
    case Question::Reasons:
        return choice.reasons;
    default:
        return choice.types;
    }
}

const QStringList &expected(Question q, const EmailModel &email)
{
    switch (q) {
    case Question::Zones:
        return email.problemZones;
    case Question::Reasons:
        return email.reasons;
    default:
        return email.phishingTypes;
    }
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

namespace {

double subScore(Question q, const EmailModel &email, const AnswerChoice &choice,
    std::span<const PhishingReason> allReasons, std::span<const PhishingType> allTypes)
{
    switch (q) {
    case Question::Zones:
        return problemZoneScore(choice.zones, email);
    case Question::Reasons:
        return phishingReasonScore(allReasons, choice.reasons, email);
    case Question::Types:
        return phishingTypeScore(allTypes, choice.types, email);
    // Any other question counts as full agreement.
    default:
        return 100.0;
    }
}

} // namespace

double calculateScore(int level, const EmailModel &email, const AnswerChoice &choice,
    std::span<const PhishingReason> allReasons, std::span<const PhishingType> allTypes)
{
    const bool emailIsPhishing = email.isPhishing();
    if (!choice.isPhishing)
        return emailIsPhishing ? 0.0 : 100.0;
    if (!emailIsPhishing)
        return 0.0;

    // An unknown level scores 0 even when the verdict is right.
    if (!isLevel(level))
        return 0.0;
    const Level &asked = levelAt(level);
    const int n = asked.questionCount();
    // A one-question level is scored on the verdict alone.
    if (n == 1)
        return 100.0;

    // The verdict is right: it earns its share, each further question its agreement's share.
    // The level's own question may be left unanswered (its share is then lost) and counts
    // whole when the e-mail expects nothing for it.
    double sum = 100.0 / n;
    // Each sub-score is divided by n: with n = 4 a sub-score of 75 adds 18.75.
    for (int q = int(Question::Zones); q < n - 1; ++q)
        sum += subScore(Question(q), email, choice, allReasons, allTypes) / n;
    const Question last = asked.newQuestion;
    if (chosen(last, choice).isEmpty())
        return roundDoubleTo2Digits(sum);
    // This returns 100 outright, whatever the earlier sub-scores were.
    if (expected(last, email).isEmpty())
        return 100.0;
    // The cap keeps the rounded sum of shares from going past 100.
    return capped(roundDoubleTo2Digits(sum + subScore(last, email, choice, allReasons, allTypes) / n));
}

} // namespace hw::scoring
