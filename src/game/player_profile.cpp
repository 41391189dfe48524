/*
 * Rewrites an e-mail's first recipient as the player's chosen identity. apply gets the identity
 * and builds replacement pairs in priority order: full address, then display name, then local
 * part, each in its given, upper and lower case. It hands these to replaceInOnePass, which walks
 * the text once, so text written by one replacement is never searched again.
 */
#include "player_profile.h"

#include "core/debug_log.h"

namespace hw {
namespace {

const Log log(QStringLiteral("email"));

// The three case forms of one pair, in the order they are tried.
void addCaseForms(
    std::vector<PlayerProfile::Replacement> &out, const QString &from, const QString &to, PlayerProfile::Target target)
{
    // Only the replacement side is escaped for HTML; the search patterns stay as given.
    const auto value
        = [target](const QString &text) { return target == PlayerProfile::Target::Html ? text.toHtmlEscaped() : text; };
    out.emplace_back(from, value(to));
    out.emplace_back(from.toUpper(), value(to.toUpper()));
    out.emplace_back(from.toLower(), value(to.toLower()));
}

} // namespace

std::optional<PlayerIdentity> PlayerProfile::identityOf(const UserModel &user)
{
    if (user.playerProfile == registeredEmail)
        return PlayerIdentity { user.name, user.email };
    // A custom profile counts only once customProfile holds a value; until then the e-mails are
    // shown as stored.
    if (user.playerProfile == customProfile && user.customProfile)
        return PlayerIdentity { user.customProfile->name, user.customProfile->email };
    return std::nullopt;
}

QString PlayerProfile::apply(const QString &text, const EmailModel &email, const UserModel &user, Target target)
{
    if (email.to.empty())
        return text;
    const std::optional<PlayerIdentity> player = identityOf(user);
    if (!player)
        return text;
    const From &recipient = email.to.front();
    const QString address = recipient.email.value_or(QString());
    if (address.isEmpty())
        return text;

    if (user.playerProfile == customProfile)
        log(player->email + QStringLiteral(", ") + player->name + QStringLiteral(", ") + localPart(player->email));

    std::vector<Replacement> replacements;
    addCaseForms(replacements, address, player->email, target);
    // A present but empty name matches nothing: replacing the empty text would put the
    // player's name between every two characters.
    if (recipient.name && !recipient.name->isEmpty())
        addCaseForms(replacements, *recipient.name, player->name, target);
    addCaseForms(replacements, localPart(address), localPart(player->email), target);
    return replaceInOnePass(text, replacements);
}

QString PlayerProfile::replaceAll(const QString &text, const QString &from, const QString &to)
{
    std::vector<Replacement> replacements;
    addCaseForms(replacements, from, to, Target::PlainText);
    return replaceInOnePass(text, replacements);
}

QString PlayerProfile::localPart(const QString &address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at < 0 ? address : address.left(at);
}

QString PlayerProfile::replaceInOnePass(const QString &text, const std::vector<Replacement> &replacements)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const Replacement *match = nullptr;
        for (const Replacement &r : replacements) {
            // Patterns are tried in list order and the first match wins, not the longest. An empty
            // pattern would match at every position and advance i by zero, looping forever, so it
            // is skipped.
            if (!r.first.isEmpty() && QStringView(text).sliced(i).startsWith(r.first)) {
                match = &r;
                break;
            }
        }
        if (match) {
            out += match->second;
            i += match->first.size();
        } else {
            // No pattern starts here, so one UTF-16 unit is copied unchanged and the scan moves on
            // by one.
            out += text.at(i);
            ++i;
        }
    }
    return out;
}

} // namespace hw
