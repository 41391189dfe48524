/*
 * Turns the variant maps that pages hold into the game's e-mail, answer and user records, then
 * passes them to the player-profile substitution, HTML preparation, flag finding and size check,
 * and hands plain strings or variant lists back to QML. Every invokable converts its arguments
 * again on each call and keeps nothing between calls. Only flags reaches beyond its arguments: it
 * also reads the phishing reasons and types from the registered controllers.
 */
#include "email_reader.h"

#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "core/debug_log.h"
#include "core/service_registry.h"
#include "game/email_flags.h"
#include "game/email_html.h"
#include "game/player_profile.h"
#include "game/unbroken_addresses.h"

#include <QVariantList>
#include <QVariantMap>

namespace hw {
namespace {

// The category under which logRecord's lines appear in the debug log.
const Log log(QStringLiteral("email"));

// A missing key or a null value gives nullopt, so an absent field stays apart from an empty one:
// {"subject": null} gives nullopt, while {"subject": ""} gives an empty string.
std::optional<QString> optionalText(const QVariantMap &map, const QString &key)
{
    const QVariant v = map.value(key);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

// A value that is not a list converts to an empty list and so gives no entries; each entry's email
// and name are optional on their own.
std::vector<From> fromList(const QVariant &value)
{
    std::vector<From> out;
    for (const QVariant &item : value.toList()) {
        const QVariantMap m = item.toMap();
        out.push_back(From { optionalText(m, QStringLiteral("email")), optionalText(m, QStringLiteral("name")) });
    }
    return out;
}

// The maps come from the controllers' own records (variant_conversions), so only the
// fields the reader uses are read back.
EmailModel emailOf(const QVariant &value)
{
    const QVariantMap m = value.toMap();
    EmailModel e;
    e.emailId = m.value(QStringLiteral("emailId")).toString();
    e.language = optionalText(m, QStringLiteral("language"));
    e.subject = optionalText(m, QStringLiteral("subject"));
    e.date = optionalText(m, QStringLiteral("date"));
    e.html = optionalText(m, QStringLiteral("html"));
    e.text = optionalText(m, QStringLiteral("text"));
    e.from = fromList(m.value(QStringLiteral("from")));
    e.to = fromList(m.value(QStringLiteral("to")));
    e.cc = fromList(m.value(QStringLiteral("cc")));
    e.problemZones = m.value(QStringLiteral("problemZones")).toStringList();
    e.reasons = m.value(QStringLiteral("reasons")).toStringList();
    e.phishingTypes = m.value(QStringLiteral("phishingTypes")).toStringList();
    // A missing or null field leaves attachments unset, but an empty list sets it to an empty
    // vector, so "no field" and "no attachments" stay distinct.
    const QVariant attachments = m.value(QStringLiteral("attachments"));
    if (attachments.isValid() && !attachments.isNull()) {
        e.attachments.emplace();
        for (const QVariant &a : attachments.toList())
            e.attachments->push_back(Attachment { optionalText(a.toMap(), QStringLiteral("name")) });
    }
    // A clue missing its zone, reason or text gets an empty string there rather than being
    // skipped.
    for (const QVariant &c : m.value(QStringLiteral("clues")).toList()) {
        const QVariantMap clue = c.toMap();
        e.clues.push_back({ clue.value(QStringLiteral("zone")).toString(),
            clue.value(QStringLiteral("reason")).toString(), clue.value(QStringLiteral("text")).toString() });
    }
    return e;
}

// An undefined or non-map answer converts to an empty map, which gives nullopt, so flags treats it
// as no answer given.
std::optional<AnswerModel> answerOf(const QVariant &value)
{
    const QVariantMap m = value.toMap();
    if (m.isEmpty())
        return std::nullopt;
    AnswerModel a;
    a.emailId = m.value(QStringLiteral("emailId")).toString();
    // A missing level reads as 0.
    a.level = m.value(QStringLiteral("level")).toLongLong();
    // The verdict is set only when present and not null; otherwise the record's own default
    // stands.
    const QVariant verdict = m.value(QStringLiteral("isPhishingEmail"));
    if (verdict.isValid() && !verdict.isNull())
        a.answer.isPhishingEmail = verdict.toBool();
    a.answer.problemZones = m.value(QStringLiteral("problemZones")).toStringList();
    a.answer.phishingReasons = m.value(QStringLiteral("phishingReasons")).toStringList();
    a.answer.phishingTypes = m.value(QStringLiteral("phishingTypes")).toStringList();
    return a;
}

// Safe falls through to the return after the switch, which also catches any value outside the four
// enumerators.
QString kindName(EmailFlag::Kind kind)
{
    switch (kind) {
    case EmailFlag::Kind::Reason:
        return QStringLiteral("reason");
    case EmailFlag::Kind::Zone:
        return QStringLiteral("zone");
    case EmailFlag::Kind::Type:
        return QStringLiteral("type");
    case EmailFlag::Kind::Safe:
        break;
    }
    return QStringLiteral("safe");
}

// playerProfile is set whenever the key is present, even with a null value, which then gives an
// empty string; customProfile, by contrast, needs a non-null value.
UserModel userOf(const QVariant &value)
{
    const QVariantMap m = value.toMap();
    UserModel u;
    u.name = m.value(QStringLiteral("name")).toString();
    u.email = m.value(QStringLiteral("email")).toString();
    if (m.contains(QStringLiteral("playerProfile")))
        u.playerProfile = m.value(QStringLiteral("playerProfile")).toString();
    const QVariant custom = m.value(QStringLiteral("customProfile"));
    if (custom.isValid() && !custom.isNull()) {
        const QVariantMap c = custom.toMap();
        u.customProfile
            = CustomProfile { c.value(QStringLiteral("name")).toString(), c.value(QStringLiteral("email")).toString() };
    }
    return u;
}

} // namespace

// Uses apply's default target, as against bodyHtml, which asks for the HTML one.
QString EmailReader::personalise(const QString &text, const QVariant &email, const QVariant &user)
{
    return PlayerProfile::apply(text, emailOf(email), userOf(user));
}

QString EmailReader::bodyHtml(const QString &html, const QVariant &email, const QVariant &user, int width,
    const QVariant &marks, bool showLinkTargets)
{
    EmailHtml::Options options;
    // Narrow widths are raised to 120: a width of 0 or 80 gives 120, while 320 stays 320.
    options.fitWidth = std::max(width, 120);
    options.showLinkTargets = showLinkTargets;
    // A mark missing its fields gets empty text, an empty label and current false.
    for (const QVariant &item : marks.toList()) {
        const QVariantMap mark = item.toMap();
        options.marks.push_back({ mark.value(QStringLiteral("text")).toString(),
            mark.value(QStringLiteral("label")).toString(), mark.value(QStringLiteral("current")).toBool() });
    }
    // Substitution runs before preparation, so the player's details inserted into the HTML go
    // through the same preparation as the rest of the body.
    return EmailHtml::prepare(
        PlayerProfile::apply(html, emailOf(email), userOf(user), PlayerProfile::Target::Html), options);
}

QString EmailReader::wholeAddresses(const QString &text)
{
    return keepAddressesWhole(text);
}

QVariantList EmailReader::flags(const QVariant &email, const QVariant &answer)
{
    QVariantList out;
    // An undefined email returns an empty list before either controller is consulted.
    if (!email.isValid() || email.isNull())
        return out;
    const auto found = emailFlags(emailOf(email), service<PhishingReasonController>().phishingReasons(),
        service<PhishingTypeController>().phishingTypes(), answerOf(answer));
    for (const EmailFlag &flag : found) {
        out << QVariantMap { { QStringLiteral("zone"), flag.zone }, { QStringLiteral("kind"), kindName(flag.kind) },
            { QStringLiteral("title"), flag.title }, { QStringLiteral("description"), flag.description },
            { QStringLiteral("anchors"), flag.anchors },
            { QStringLiteral("found"), flag.found ? QVariant(*flag.found) : QVariant() } };
    }
    return out;
}

bool EmailReader::bodyTooLarge(const QString &body)
{
    return EmailHtml::isTooLarge(body);
}

QVariant EmailReader::playerIdentity(const QVariant &user)
{
    // With no identity, an invalid QVariant is returned, which pages read as undefined.
    const auto identity = PlayerProfile::identityOf(userOf(user));
    if (!identity)
        return {};
    return QVariantMap { { QStringLiteral("name"), identity->name }, { QStringLiteral("email"), identity->email } };
}

void EmailReader::logRecord(const QVariant &email)
{
    log(emailOf(email).describe());
}

} // namespace hw
