#pragma once

#include "deferred_text.h"
#include "doc_value.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace hw {

namespace docjson {
class KeyMemory;
}

// A sender or recipient of a simulated e-mail.
struct From {
    std::optional<QString> email;
    std::optional<QString> name;

    static From fromMap(const DocMap &map);
    // "name (address)"; absent parts are empty.
    [[nodiscard]] QString text() const;
    bool operator==(const From &) const = default;
};

struct Attachment {
    std::optional<QString> name;

    static Attachment fromMap(const DocMap &map);
    bool operator==(const Attachment &) const = default;
};

// A place inside an e-mail that a clue points at, finer than its problem zone: a word of
// the subject or body, a link's text, an attachment's name. Optional in stored documents;
// readers that do not know the field pass over it.
struct EmailClue {
    QString zone;
    // The phishing reason it shows, or empty for a sign that the e-mail is safe (or a clue
    // of the zone as a whole).
    QString reason;
    QString text;

    bool operator==(const EmailClue &) const = default;
};

// One simulated e-mail. The game only reads these.
struct EmailModel {
    std::optional<std::vector<Attachment>> attachments;
    QString emailId;
    QStringList phishingTypes;
    QStringList reasons;
    QStringList problemZones;
    std::optional<QString> date;
    // The bodies: only an opened e-mail shows them (DeferredText).
    DeferredText html;
    std::optional<QString> language;
    DeferredText text;
    std::optional<QString> subject;
    std::vector<From> from;
    std::vector<From> to;
    std::vector<From> cc;
    std::vector<EmailClue> clues;

    static EmailModel fromMap(const DocMap &map);
    // The same reading from a document's JSON text, with the bodies checked but decoded only
    // when first read, so a list of e-mails costs about what their headers cost. None when
    // the JSON is not an object; throws JsonError or DocumentError as parse and fromMap do.
    // keys, when given, lends the texts of keys read before.
    static std::optional<EmailModel> fromJson(QByteArrayView json, docjson::KeyMemory *keys = nullptr);
    // The only phishing flag there is: an e-mail with problem zones is phishing.
    [[nodiscard]] bool isPhishing() const { return !problemZones.isEmpty(); }
    // The record's text form, for the debug log.
    [[nodiscard]] QString describe() const;
    bool operator==(const EmailModel &) const = default;
};

} // namespace hw
