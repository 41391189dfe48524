#pragma once

#include "models/email_model.h"
#include "models/user_model.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace hw {

// The identity a player's e-mails are addressed to, when it is not the stored one.
struct PlayerIdentity {
    QString name;
    QString email;
    bool operator==(const PlayerIdentity &) const = default;
};

// Shows a simulated e-mail as if it had been sent to the player: the first recipient's
// address, name and user name become the player's chosen identity.
class PlayerProfile {
public:
    static inline const QString emailTemplate = QStringLiteral("email_template");
    static inline const QString registeredEmail = QStringLiteral("registered_email");
    static inline const QString customProfile = QStringLiteral("custom_profile");

    // What the text is going to be: replacements put into HTML are escaped so that a name
    // such as "Lee <IT>" reads as written instead of becoming markup.
    enum class Target { PlainText, Html };

    // The player's name and address under "registered_email", the custom ones under
    // "custom_profile"; none when the e-mails are shown as stored, which is also the case
    // for a custom profile the player never filled in.
    static std::optional<PlayerIdentity> identityOf(const UserModel &user);

    // The text addressed to the player. Unchanged when the e-mail has no recipient, when the
    // first recipient has no address (nothing to recognise it by), or when the player reads
    // the e-mails as stored.
    static QString apply(
        const QString &text, const EmailModel &email, const UserModel &user, Target target = Target::PlainText);

    // from, its upper-case and its lower-case form replaced by to in the same form. An empty
    // from replaces nothing.
    static QString replaceAll(const QString &text, const QString &from, const QString &to);

    // The text before the first at sign, or the whole address when it has none.
    static QString localPart(const QString &address);

    using Replacement = std::pair<QString, QString>;
    // One left-to-right pass: at each position the first pattern that matches wins and its
    // replacement is never searched again, so a player's address that contains the stored
    // user name ("alex" → "alex.smith") is not rewritten a second time. Empty patterns are
    // skipped.
    static QString replaceInOnePass(const QString &text, const std::vector<Replacement> &replacements);
};

} // namespace hw
