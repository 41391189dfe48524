/*
 * Turns a parsed message into a catalogue e-mail document. catalogueEmail rewrites the addresses
 * and link hosts through one HostRewriter, unless the filing keeps them. It falls back to the
 * escaped text as HTML when there is no HTML part, embeds the inline pictures the HTML refers to
 * and lists the rest as attachments. importedEmailId derives the document's id from the message's
 * bytes.
 */
#include "eml_import.h"

#include "models/date_time.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace hw::admintool {
namespace {

// The pictures the game's e-mail view shows; others would be dropped there anyway.
bool isShownPicture(const QString &contentType)
{
    // Compared exactly; readEml lowercases content types, so "IMAGE/PNG" arrives here as
    // "image/png".
    static const QStringList shown { QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
        QStringLiteral("image/jpg"), QStringLiteral("image/gif"), QStringLiteral("image/bmp"),
        QStringLiteral("image/webp") };
    return shown.contains(contentType);
}

DocList people(const std::vector<EmlAddress> &addresses, const std::function<QString(const QString &)> &name,
    const std::function<QString(const QString &)> &address)
{
    DocList out;
    // A person without a display name gets a null name rather than empty text; the address always
    // goes through address.
    for (const EmlAddress &a : addresses)
        out.emplace_back(DocMap { { QStringLiteral("name"), a.name.isEmpty() ? DocValue() : DocValue(name(a.name)) },
            { QStringLiteral("email"), DocValue(address(a.address)) } });
    return out;
}

DocList texts(const QStringList &list)
{
    DocList out;
    for (const QString &t : list)
        out.emplace_back(t);
    return out;
}

// "cid:" references become the pictures' data; the pictures used are returned.
QStringList embedPictures(QString &html, const std::vector<EmlPart> &pictures)
{
    QStringList used;
    for (const EmlPart &p : pictures) {
        if (!isShownPicture(p.contentType))
            continue;
        // The lookahead makes the id end at a quote, white space, ')' or '>', so "cid:logo" does
        // not also rewrite "cid:logo2"; escaping makes the dots and other characters of the id
        // match literally.
        const QRegularExpression reference(
            QStringLiteral("cid:") + QRegularExpression::escape(p.contentId) + QStringLiteral("(?=[\"'\\s)>])"),
            QRegularExpression::CaseInsensitiveOption);
        if (!html.contains(reference))
            continue;
        html.replace(reference,
            QStringLiteral("data:") + p.contentType + QStringLiteral(";base64,")
                + QString::fromLatin1(p.data.toBase64()));
        // Only the pictures actually referenced are reported; catalogueEmail attaches the rest.
        used << p.contentId;
    }
    return used;
}

} // namespace

QString importedEmailId(const QString &language, const QByteArray &bytes)
{
    // Twelve hex digits are the first six bytes of the SHA-256 digest; the same bytes under the
    // same language always give the same id, "en-own-" followed by those digits.
    return language + QStringLiteral("-own-")
        + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12));
}

DocMap catalogueEmail(
    const EmlMessage &message, const EmlFiling &filing, const QString &emailId, HostRewriter *rewriter)
{
    HostRewriter own(filing.allowedHosts);
    // A rewriter passed by the caller hears of every host; otherwise a local one seeded with the
    // filing's allowed hosts serves this one message.
    HostRewriter &hosts = rewriter ? *rewriter : own;
    auto inText = [&](const QString &t) { return filing.keepAddresses ? t : hosts.text(t); };
    auto inAddress = [&](const QString &a) { return filing.keepAddresses ? a : hosts.address(a); };

    // Every host is met before any text is rewritten, so a host reads the same wherever it
    // stands: addresses, then links of the bodies, then names and the subject.
    if (!filing.keepAddresses)
        for (const auto *list : { &message.from, &message.to, &message.cc })
            for (const EmlAddress &a : *list)
                (void)hosts.address(a.address);
    QString html;
    if (message.html)
        html = inText(*message.html);
    std::optional<QString> text;
    if (message.text)
        text = inText(*message.text);
    // Without an HTML part, the plain text is escaped and wrapped in a div that keeps its line
    // breaks; with neither part, the div is empty.
    if (!message.html)
        html = QStringLiteral("<div style=\"white-space:pre-wrap;font-family:sans-serif;\">")
            + text.value_or(QString()).toHtmlEscaped() + QStringLiteral("</div>");
    const DocList from = people(message.from, inText, inAddress);
    const DocList to = people(message.to, inText, inAddress);
    const DocList cc = people(message.cc, inText, inAddress);
    const QString subject = inText(message.subject);
    // Embedding comes after every rewrite, so the inserted base64 data never passes through the
    // rewriter.
    const QStringList shown = embedPictures(html, message.pictures);

    DocList attachments;
    auto attach = [&](const EmlPart &part) {
        attachments.emplace_back(DocMap {
            { QStringLiteral("name"), part.name.isEmpty() ? QStringLiteral("unnamed attachment") : inText(part.name) },
            { QStringLiteral("contentType"), part.contentType } });
    };
    for (const EmlPart &p : message.attachments)
        attach(p);
    // A picture the HTML did not embed is kept as an attachment only if it has a file name;
    // unnamed ones are dropped.
    for (const EmlPart &p : message.pictures)
        if (!shown.contains(p.contentId) && !p.name.isEmpty())
            attach(p); // a picture the HTML never shows was sent to be opened

    DocMap doc {
        { QStringLiteral("emailId"), emailId },
        { QStringLiteral("language"), filing.language },
        { QStringLiteral("isVerified"), true },
        { QStringLiteral("lastUpdated"), DocDateTime { QDateTime::currentDateTimeUtc(), 0 }.toIsoText() },
        { QStringLiteral("date"), message.date.isEmpty() ? DocValue() : DocValue(message.date) },
        { QStringLiteral("subject"), subject },
        { QStringLiteral("from"), from },
        { QStringLiteral("to"), to },
        { QStringLiteral("cc"), cc },
        { QStringLiteral("attachments"), attachments },
        { QStringLiteral("html"), html },
        { QStringLiteral("text"), text ? DocValue(*text) : DocValue() },
        { QStringLiteral("problemZones"), texts(filing.phishing ? filing.zones : QStringList {}) },
        { QStringLiteral("reasons"), texts(filing.phishing ? filing.reasons : QStringList {}) },
        { QStringLiteral("phishingTypes"), texts(filing.phishing ? filing.types : QStringList {}) },
    };
    // Written only when the filing gives one, and not range-checked here; checkDocumentRules
    // checks it later.
    if (filing.difficulty)
        doc.insert(QStringLiteral("difficulty"), *filing.difficulty);
    return doc;
}

} // namespace hw::admintool
