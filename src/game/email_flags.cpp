/*
 * Builds the flags shown on an e-mail. For phishing there is one flag per catalogue reason, placed
 * in the reason's zone, one per named zone that has no reason, and one per phishing type in the
 * "Other" zone. For a safe e-mail there are fixed safe signs for sender, links and attachment. The
 * e-mail's clues become anchors of the flag whose reason they name, or else of the first flag of
 * their zone, which pinLooseClues makes when missing. Given an answer, foundBy marks each flag
 * with whether the player picked it, and emailFlags orders the flags by their zone's place in
 * problemZoneNames.
 */
#include "email_flags.h"

#include "levels.h"
#include "problem_zones.h"

#include <algorithm>

namespace hw {
namespace {

using Kind = EmailFlag::Kind;

// id is a predicate, not a key: the first record it accepts is returned, or null when none does.
template<typename Record, typename Id> const Record *findRecord(const std::vector<Record> &list, Id id)
{
    const auto it = std::find_if(list.begin(), list.end(), id);
    return it == list.end() ? nullptr : &*it;
}

// What the answer's level asked of a flag of this kind in this zone.
std::optional<bool> foundBy(const std::optional<AnswerModel> &answer, Kind kind, const QString &zone, const QString &id)
{
    // nullopt means "not asked": no answer, a safe flag, or an unknown level.
    if (!answer || kind == Kind::Safe || !isLevel(answer->level))
        return std::nullopt;
    const Level &level = levelAt(answer->level);
    const Answer &given = answer->answer;
    if (kind == Kind::Type)
        return level.asks(Question::Types) ? std::optional(given.phishingTypes.contains(id)) : std::nullopt;
    // A reason flag on a level that asks zones but not reasons falls through and is judged by its
    // zone.
    if (kind == Kind::Reason && level.asks(Question::Reasons))
        return given.phishingReasons.contains(id);
    if (level.asks(Question::Zones))
        return given.problemZones.contains(zone);
    return std::nullopt;
}

bool hasLinks(const EmailModel &email)
{
    return email.html && email.html->contains(QStringLiteral("href"), Qt::CaseInsensitive);
}

// Clues that name no reason, or one that has no flag, belong to the first flag of their
// zone; a zone with such clues and no flag gets one.
void pinLooseClues(const EmailModel &email, std::vector<EmailFlag> &flags, Kind kindForNewZone)
{
    for (const EmailClue &clue : email.clues) {
        const bool pinned = !clue.reason.isEmpty()
            && std::any_of(flags.begin(), flags.end(), [&](const EmailFlag &f) { return f.id == clue.reason; });
        // Clues already anchored on a flag of their reason, and clues of an unknown zone, are left
        // alone.
        if (pinned || !problemZoneNames().contains(clue.zone))
            continue;
        auto first = std::find_if(flags.begin(), flags.end(), [&](const EmailFlag &f) { return f.zone == clue.zone; });
        if (first == flags.end()) {
            // A new safe flag takes the safe title; a new zone flag takes the zone's name as its
            // title.
            EmailFlag flag { kindForNewZone, clue.zone, kindForNewZone == Kind::Safe ? safeSign::title : clue.zone,
                safeSign::zone, {}, {}, std::nullopt };
            first = flags.insert(flags.end(), flag);
        }
        // The same clue text is anchored only once per flag.
        if (!first->anchors.contains(clue.text))
            first->anchors << clue.text;
    }
}

std::vector<EmailFlag> phishingFlags(const EmailModel &email, const std::vector<PhishingReason> &reasons,
    const std::vector<PhishingType> &types, const std::optional<AnswerModel> &answer)
{
    std::vector<EmailFlag> flags;
    for (const QString &zone : problemZoneNames()) {
        const bool zoneNamed = email.problemZones.contains(zone);
        bool zoneHasReason = false;
        // Reasons missing from the catalogue or scoped to another zone are skipped on this pass;
        // walking the zones puts reason flags in zone order.
        for (const QString &id : email.reasons) {
            const PhishingReason *reason
                = findRecord(reasons, [&](const PhishingReason &r) { return r.phishingReasonId == id; });
            if (!reason || reason->scope != zone)
                continue;
            zoneHasReason = true;
            flags.push_back({ Kind::Reason, zone, reason->name, reason->description.value_or(QString()), id, {},
                foundBy(answer, Kind::Reason, zone, id) });
        }
        // "Other" is the types' zone: the types below stand for it.
        if (zoneNamed && !zoneHasReason && zone != otherZoneName())
            flags.push_back({ Kind::Zone, zone, zone, safeSign::zone, {}, {}, foundBy(answer, Kind::Zone, zone, {}) });
    }
    for (const QString &id : email.phishingTypes) {
        const PhishingType *type = findRecord(types, [&](const PhishingType &t) { return t.phishingTypeId == id; });
        // Types missing from the catalogue get no flag.
        if (type)
            flags.push_back({ Kind::Type, otherZoneName(), type->name, type->description, id, {},
                foundBy(answer, Kind::Type, otherZoneName(), id) });
    }
    // Type flags carry their type id, so a clue naming a type anchors there too; zone flags have
    // an empty id and take only loose clues.
    for (EmailFlag &flag : flags)
        for (const EmailClue &clue : email.clues)
            if (!flag.id.isEmpty() && clue.reason == flag.id && !flag.anchors.contains(clue.text))
                flag.anchors << clue.text;
    pinLooseClues(email, flags, Kind::Zone);
    return flags;
}

std::vector<EmailFlag> safeFlags(const EmailModel &email)
{
    // at() needs at least seven zone names.
    const QString sender = problemZoneNames().at(1);
    const QString body = problemZoneNames().at(4);
    const QString attachment = problemZoneNames().at(6);
    std::vector<EmailFlag> flags;
    const auto add = [&](const QString &zone, const QString &description) {
        flags.push_back({ Kind::Safe, zone, safeSign::title, description, {}, {}, std::nullopt });
    };
    add(sender, safeSign::sender);
    if (hasLinks(email))
        add(body, safeSign::links);
    const bool attached = email.attachments && !email.attachments->empty();
    // The attachment flag is always added, with one of two descriptions.
    add(attachment, attached ? safeSign::attachment : safeSign::noAttachment);
    pinLooseClues(email, flags, Kind::Safe);
    return flags;
}

} // namespace

std::vector<EmailFlag> emailFlags(const EmailModel &email, const std::vector<PhishingReason> &reasons,
    const std::vector<PhishingType> &types, const std::optional<AnswerModel> &answer)
{
    std::vector<EmailFlag> flags = email.isPhishing() ? phishingFlags(email, reasons, types, answer) : safeFlags(email);
    // Zones that clues added go to their place in the reader's order.
    std::stable_sort(flags.begin(), flags.end(), [](const EmailFlag &a, const EmailFlag &b) {
        // The stable sort keeps the flags of one zone in the order they were added.
        return problemZoneNames().indexOf(a.zone) < problemZoneNames().indexOf(b.zone);
    });
    return flags;
}

} // namespace hw
