#pragma once

#include "eml_message.h"
#include "host_rewriter.h"
#include "models/doc_value.h"

#include <optional>

namespace hw::admintool {

// How the person importing a message files it.
struct EmlFiling {
    QString language;
    bool phishing = false;
    QStringList zones;
    QStringList reasons;
    QStringList types;
    std::optional<qint64> difficulty;
    bool keepAddresses = false;
    QStringList allowedHosts;
};

// The message as a catalogue e-mail document under emailId: its headers, its HTML (or its
// text, escaped, as HTML), its attachments by name and its inline pictures as data in the
// HTML, every address and link host rewritten (see HostRewriter) unless the filing keeps
// them. rewriter, when given, hears of every host it rewrote.
DocMap catalogueEmail(
    const EmlMessage &message, const EmlFiling &filing, const QString &emailId, HostRewriter *rewriter = nullptr);

// The identifier an imported message gets: the language, then a digest of the message, so
// importing the same message twice is noticed.
QString importedEmailId(const QString &language, const QByteArray &bytes);

} // namespace hw::admintool
