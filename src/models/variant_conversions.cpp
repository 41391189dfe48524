#include "variant_conversions.h"

namespace hw {
namespace {

QVariant optional(const std::optional<QString> &v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariant optional(const DeferredText &v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariantList fromList(const std::vector<From> &list)
{
    QVariantList out;
    for (const From &f : list)
        out << toVariant(f);
    return out;
}

} // namespace

QVariantMap toVariant(const From &from)
{
    return { { "email", optional(from.email) }, { "name", optional(from.name) }, { "text", from.text() } };
}

QVariantMap toVariant(const EmailModel &e)
{
    QVariantMap map = toListRow(e);
    map.insert("html", optional(e.html));
    map.insert("text", optional(e.text));
    return map;
}

QVariantMap toListRow(const EmailModel &e)
{
    QVariant attachments;
    if (e.attachments) {
        QVariantList list;
        for (const Attachment &a : *e.attachments)
            list << QVariantMap { { "name", optional(a.name) } };
        attachments = list;
    }
    QVariantList clues;
    for (const EmailClue &c : e.clues)
        clues << QVariantMap { { "zone", c.zone }, { "reason", c.reason }, { "text", c.text } };
    return {
        { "emailId", e.emailId },
        { "clues", clues },
        { "attachments", attachments },
        { "phishingTypes", e.phishingTypes },
        { "reasons", e.reasons },
        { "problemZones", e.problemZones },
        { "isPhishing", e.isPhishing() },
        { "date", optional(e.date) },
        { "language", optional(e.language) },
        { "subject", optional(e.subject) },
        { "from", fromList(e.from) },
        { "to", fromList(e.to) },
        { "cc", fromList(e.cc) },
    };
}

QVariantMap toVariant(const AnswerModel &a)
{
    return {
        { "answerId", a.answerId },
        { "emailId", a.emailId },
        { "userId", a.userId },
        { "score", a.score },
        { "level", qlonglong(a.level) },
        { "duration", qlonglong(a.duration) },
        { "isPhishingEmail", a.answer.isPhishingEmail ? QVariant(*a.answer.isPhishingEmail) : QVariant() },
        { "problemZones", a.answer.problemZones },
        { "phishingReasons", a.answer.phishingReasons },
        { "phishingTypes", a.answer.phishingTypes },
        { "timestamp", a.timestamp ? QVariant(a.timestamp->toIsoText()) : QVariant() },
    };
}

QVariantMap toVariant(const UserModel &u)
{
    QVariantList scores;
    for (double s : u.allLevelScores)
        scores << s;
    return {
        { "uid", u.uid },
        { "email", u.email },
        { "name", u.name },
        { "organisation", u.organisation },
        { "theme", u.theme },
        { "language", u.language },
        { "frequency", u.frequency },
        { "allLevelScores", scores },
        { "score", u.score },
        { "level", qlonglong(u.level) },
        { "communitySharing", u.communitySharing },
        { "organisationSharing", u.organisationSharing },
        { "tolvexSharing", u.tolvexSharing },
        { "playerProfile", u.playerProfile },
        { "customProfile",
            u.customProfile
                ? QVariant(QVariantMap { { "name", u.customProfile->name }, { "email", u.customProfile->email } })
                : QVariant() },
        { "lastAnsweringTime", u.lastAnsweringTime ? QVariant(u.lastAnsweringTime->toIsoText()) : QVariant() },
    };
}

QVariantMap toVariant(const PhishingReason &r)
{
    return { { "phishingReasonId", r.phishingReasonId }, { "name", r.name }, { "description", optional(r.description) },
        { "example", optional(r.example) }, { "scope", r.scope } };
}

QVariantMap toVariant(const PhishingType &t)
{
    return { { "phishingTypeId", t.phishingTypeId }, { "name", t.name }, { "description", t.description },
        { "references", t.references } };
}

} // namespace hw
