#include "email_model.h"

#include "doc_json.h"
#include "document_reader.h"

#include <array>

namespace hw {
namespace {

std::vector<From> readFromList(const DocumentReader &r, QStringView key)
{
    std::vector<From> out;
    if (auto maps = r.optionalMapList(key))
        for (const DocMap &m : *maps)
            out.push_back(From::fromMap(m));
    return out;
}

// Clues only help to explain an answer, so one written wrongly is left out rather than
// costing the player the whole e-mail.
std::vector<EmailClue> readClues(const DocMap &map)
{
    std::vector<EmailClue> out;
    const DocValue *list = map.find(u"clues");
    if (!list || !list->isList())
        return out;
    for (const DocValue &entry : list->toList()) {
        if (!entry.isMap())
            continue;
        const DocMap &m = entry.toMap();
        const DocValue *zone = m.find(u"zone");
        const DocValue *reason = m.find(u"reason");
        const DocValue *text = m.find(u"text");
        if (!zone || !zone->isText() || (reason && !reason->isNull() && !reason->isText()) || !text || !text->isText()
            || text->toText().trimmed().isEmpty())
            continue;
        out.push_back({ zone->toText(), reason && reason->isText() ? reason->toText() : QString(), text->toText() });
    }
    return out;
}

} // namespace

From From::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("From"));
    return From { r.optionalText(u"email"), r.optionalText(u"name") };
}

QString From::text() const
{
    return name.value_or(QString()) + QStringLiteral(" (") + email.value_or(QString()) + u')';
}

Attachment Attachment::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("Attachment"));
    (void)r.optionalText(u"contentType"); // checked, not kept
    return Attachment { r.optionalText(u"name") };
}

EmailModel EmailModel::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("email"));
    // Checked for their kind, never kept.
    (void)r.optionalBool(u"isVerified");
    (void)r.optionalText(u"clientId");

    EmailModel e;
    if (auto maps = r.optionalMapList(u"attachments")) {
        e.attachments.emplace();
        for (const DocMap &m : *maps)
            e.attachments->push_back(Attachment::fromMap(m));
    }
    e.emailId = r.text(u"emailId");
    e.phishingTypes = r.textList(u"phishingTypes");
    e.reasons = r.textList(u"reasons");
    e.problemZones = r.textList(u"problemZones");
    e.date = r.optionalText(u"date");
    e.html = r.optionalText(u"html");
    e.language = r.optionalText(u"language");
    e.text = r.optionalText(u"text");
    e.subject = r.optionalText(u"subject");
    e.from = readFromList(r, u"from");
    e.to = readFromList(r, u"to");
    e.cc = readFromList(r, u"cc");
    e.clues = readClues(map);
    return e;
}

std::optional<EmailModel> EmailModel::fromJson(QByteArrayView json, docjson::KeyMemory *keys)
{
    static constexpr std::array<QStringView, 2> bodyKeys { u"html", u"text" };
    std::vector<docjson::EncodedString> bodies;
    bodies.reserve(bodyKeys.size());
    const DocValue doc = docjson::parse(json, bodyKeys, bodies, keys);
    if (!doc.isMap())
        return std::nullopt;
    // A body that is not a string stayed in the map, where fromMap refuses it as always.
    EmailModel e = fromMap(doc.toMap());
    for (docjson::EncodedString &body : bodies)
        (body.key == u"html" ? e.html : e.text) = DeferredText::fromJson(std::move(body.json));
    return e;
}

QString EmailModel::describe() const
{
    auto joined = [](const std::vector<From> &list) {
        QStringList parts;
        for (const From &f : list)
            parts << f.text();
        return parts.join(QStringLiteral(", "));
    };
    QStringList attachmentNames;
    if (attachments)
        for (const Attachment &a : *attachments)
            attachmentNames << a.name.value_or(QString());
    return QStringLiteral("EmailModel(emailId: %1, language: %2, subject: %3, from: [%4], to: [%5], cc: [%6], "
                          "date: %7, attachments: [%8], problemZones: [%9], reasons: [%10], phishingTypes: [%11])")
        .arg(emailId, language.value_or(QString()), subject.value_or(QString()), joined(from), joined(to), joined(cc),
            date.value_or(QString()), attachmentNames.join(QStringLiteral(", ")),
            problemZones.join(QStringLiteral(", ")))
        .arg(reasons.join(QStringLiteral(", ")), phishingTypes.join(QStringLiteral(", ")));
}

} // namespace hw
