#pragma once

#include "models/answer_model.h"
#include "models/email_model.h"
#include "models/knowledge_models.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace hw {

// One thing "Show me" points out on an e-mail after an answer: a clue that gives a
// phishing e-mail away, or a sign that a legitimate one is safe, pinned to the zone of
// the reader it sits in.
struct EmailFlag {
    enum class Kind { Reason, Zone, Type, Safe };

    Kind kind = Kind::Reason;
    // A problem zone; "Other" (the phishing types) stands for the e-mail as a whole.
    QString zone;
    // Translation keys (the knowledge base's names and descriptions are keys too); an
    // empty description has none.
    QString title;
    QString description;
    // The id of the reason or type, when the flag is one.
    QString id;
    // Texts inside the zone that show the clue, from the catalogue's clues.
    QStringList anchors;
    // Whether the answer named it, when the answer's level asked for it.
    std::optional<bool> found;

    bool operator==(const EmailFlag &) const = default;
};

// The translation keys of the signs that an e-mail is safe, by zone.
namespace safeSign {
inline const QString title = QStringLiteral("show_me.safe_sign");
inline const QString sender = QStringLiteral("show_me.safe_sender");
inline const QString links = QStringLiteral("show_me.safe_links");
inline const QString attachment = QStringLiteral("show_me.safe_attachment");
inline const QString noAttachment = QStringLiteral("show_me.safe_no_attachment");
inline const QString zone = QStringLiteral("show_me.zone_flag");
} // namespace safeSign

// The flags of an e-mail in the order the reader shows its zones (types, which concern
// the whole e-mail, last). A phishing e-mail gets one flag per reason it names (each in
// the zone of the reason's scope), one per zone it names that none of its reasons sits
// in, and one per type; a legitimate e-mail gets its signs of safety. With an answer, each
// flag says whether the answer found it, as far as the answer's level asked: zones from
// level 1, reasons from level 2, types at level 3. Ids the knowledge base does not know
// are left out.
std::vector<EmailFlag> emailFlags(const EmailModel &email, const std::vector<PhishingReason> &reasons,
    const std::vector<PhishingType> &types, const std::optional<AnswerModel> &answer);

} // namespace hw
