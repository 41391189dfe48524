/*
 * Checks catalogue documents against the game's own rules, after reading each JSON file of the
 * knowledge_base and emails folders. readSources keeps only files whose kind belongs to their
 * folder. RuleCheck first gathers the phishing type and reason ids from all of them, so references
 * resolve whatever order the files come in. run then walks each object document and records every
 * broken rule as a ValidationError that names the file, the key path and the document's index. For
 * each document the required keys are checked first, then the e-mail or knowledge-base rules that
 * fit the file's kind.
 */
#include "document_rules.h"

#include "game/email_html.h"
#include "game/problem_zones.h"
#include "i18n/localization.h"
#include "models/doc_json.h"
#include "models/document_reader.h"
#include "report_text.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace hw::admintool {
namespace {

const QString emailsKind = QStringLiteral("emails");
const QString typesKind = QStringLiteral("phishingTypes");
const QString reasonsKind = QStringLiteral("phishingReasons");

// Keys the reader lets pass as empty text but the game cannot do without: the store lists
// only verified e-mails, newest first, and a reason is offered under the zone of its scope.
struct RequiredKey {
    QString kind;
    QString key;
    QString why;
};

// A function-local static, so the list and its shared reasons are built once; checkRequired
// matches entries by kind, so each key is demanded only of its own kind of document.
const std::vector<RequiredKey> &requiredKeys()
{
    static const QString unlisted = QStringLiteral("the game never shows an e-mail without it");
    static const QString unnamed = QStringLiteral("players would see nothing in its place");
    static const QString unoffered = QStringLiteral("the game offers a reason only under the zone of its scope");
    static const std::vector<RequiredKey> keys {
        { emailsKind, QStringLiteral("isVerified"), unlisted },
        { emailsKind, QStringLiteral("lastUpdated"), unlisted },
        { typesKind, QStringLiteral("name"), unnamed },
        { typesKind, QStringLiteral("description"), unnamed },
        { reasonsKind, QStringLiteral("name"), unnamed },
        { reasonsKind, QStringLiteral("scope"), unoffered },
    };
    return keys;
}

struct SourceFile {
    QString name; // relative to the catalogue folder
    QString kind;
    DocList documents;
};

// The files whose kind fits their folder, with their documents. Any other file is the
// catalogue reader's to report, so it is passed over here.
std::vector<SourceFile> readSources(const QDir &root)
{
    // Each folder with the kinds it may hold: a knowledge_base file may be phishingTypes or
    // phishingReasons, and an emails file only emails.
    const std::pair<QString, QStringList> folders[] = {
        { QStringLiteral("knowledge_base"), { typesKind, reasonsKind } },
        { QStringLiteral("emails"), { emailsKind } },
    };
    std::vector<SourceFile> out;
    for (const auto &[folder, kinds] : folders) {
        const QDir dir(root.filePath(folder));
        // Sorted by name, so the errors come out in the same order on every run.
        for (const QString &name : dir.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            try {
                const DocValue value = docjson::parse(file.readAll());
                if (!value.isMap())
                    continue;
                const DocValue *kind = value.toMap().find(u"kind");
                const DocValue *documents = value.toMap().find(u"documents");
                // A file that cannot be opened, fails to parse, is not an object, has a kind
                // outside its folder's or lacks a documents list is skipped here without a word.
                if (kind && kind->isText() && kinds.contains(kind->toText()) && documents && documents->isList())
                    out.push_back({ folder + u'/' + name, kind->toText(), documents->toList() });
            } catch (const JsonError &) {
            }
        }
    }
    return out;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

class RuleCheck {
public:
    // sources is held by reference, so it must outlive the check. The ids are collected before
    // run, so an e-mail may refer to a type defined in a file that comes after it.
    RuleCheck(const std::vector<SourceFile> &sources, bool checkReferences)
        : sources_(sources)
        , checkReferences_(checkReferences)
    {
        for (const SourceFile &f : sources_)
            for (const DocValue &doc : f.documents)
                if (doc.isMap())
                    rememberId(f.kind, doc.toMap());
    }

    std::vector<ValidationError> run()
    {
        for (const SourceFile &f : sources_) {
            // The index counts every entry of the documents list, objects or not, so it gives the
            // document's real position in the file.
            for (qsizetype i = 0; i < qsizetype(f.documents.size()); ++i) {
                const DocValue &doc = f.documents[size_t(i)];
                if (!doc.isMap())
                    continue;
                Place at { f.name, i };
                checkRequired(at, f.kind, doc.toMap());
                if (f.kind == emailsKind)
                    checkEmail(at, doc.toMap());
                else
                    checkKnowledge(at, doc.toMap());
            }
        }
        // Moves the collected errors out rather than copying them.
        return std::move(errors_);
    }

private:
    struct Place {
        QString file;
        qsizetype document;
    };

    void rememberId(const QString &kind, const DocMap &doc)
    {
        if (kind == emailsKind)
            return;
        const bool isType = kind == typesKind;
        // Types are known by phishingTypeId and reasons by phishingReasonId; a document without a
        // text id adds nothing, and the set keeps a repeated id once.
        const DocValue *id = doc.find(isType ? u"phishingTypeId" : u"phishingReasonId");
        if (id && id->isText())
            (isType ? typeIds_ : reasonIds_).insert(id->toText());
    }

    void fail(const Place &at, QStringView key, qsizetype item, const QString &message)
    {
        // item is the index of the offending list entry, or -1 when the fault lies with the key as
        // a whole.
        errors_.push_back({ at.file, documentPath(at.document, key, item), message, at.document });
    }

    // Each text entry of a list; entries of another kind are the reader's to report.
    template<typename Check> void eachText(const Place &at, const DocMap &doc, QStringView key, Check check)
    {
        const DocValue *list = doc.find(key);
        if (!list || !list->isList())
            return;
        // check returns an optional message, and only a present one is recorded, under the entry's
        // index.
        for (qsizetype i = 0; i < qsizetype(list->toList().size()); ++i) {
            const DocValue &entry = list->toList()[size_t(i)];
            if (entry.isText())
                if (auto problem = check(entry.toText()))
                    fail(at, key, i, *problem);
        }
    }

    void checkRequired(const Place &at, const QString &kind, const DocMap &doc)
    {
        const DocumentReader reader(doc);
        for (const RequiredKey &required : requiredKeys())
            if (required.kind == kind && reader.isAbsent(required.key))
                fail(at, required.key, -1, QStringLiteral("is missing; ") + required.why);
    }

    void checkEmail(const Place &at, const DocMap &doc)
    {
        // Only the throw matters here; the parsed value is discarded, and a missing lastUpdated is
        // left to checkRequired.
        try {
            (void)DocumentReader(doc).optionalDateTime(u"lastUpdated");
        } catch (const DocumentError &) {
            fail(at, u"lastUpdated", -1,
                QStringLiteral("must be an ISO-8601 date-time text, such as 2026-01-31T09:00:00.000Z"));
        }
        const DocValue *difficulty = doc.find(u"difficulty");
        // Absent or null passes; anything else must be an integer within the bounds, so 0, 4 or
        // the text "2" each fail.
        if (difficulty && !difficulty->isNull()
            && !(difficulty->isInt() && difficulty->toInt() >= minDifficulty && difficulty->toInt() <= maxDifficulty))
            fail(at, u"difficulty", -1,
                QStringLiteral("must be a whole number from %1 (easy) to %2 (hard) when given")
                    .arg(countText(minDifficulty), countText(maxDifficulty)));
        const DocValue *language = doc.find(u"language");
        // A language that is not text is not judged here.
        if (language && language->isText() && !Localization::languageCodes().contains(language->toText()))
            fail(at, u"language", -1,
                QStringLiteral("%1 is not one of the game's languages (%2)")
                    .arg(quoted(language->toText()), Localization::languageCodes().join(QStringLiteral(", "))));

        // The game shows a notice instead of a larger body, so an e-mail with one is of no use.
        for (const QStringView key : { u"html", u"text" }) {
            const DocValue *body = doc.find(key);
            // Each body is measured on its own, and the message reports its length in UTF-8 bytes.
            if (body && body->isText() && EmailHtml::isTooLarge(body->toText()))
                fail(at, key, -1,
                    QStringLiteral("is %1 bytes long; the game shows bodies of up to %2 bytes")
                        .arg(body->toText().toUtf8().size())
                        .arg(EmailHtml::maxBodyBytes));
        }
        eachText(at, doc, u"problemZones", [](const QString &zone) { return zoneProblem(zone); });
        checkClues(at, doc);
        // Without readable references the zone and clue checks above still run, but the reasons
        // and phishingTypes lists are not looked up.
        if (!checkReferences_)
            return;
        eachText(at, doc, u"reasons", [this](const QString &id) -> std::optional<QString> {
            if (reasonIds_.contains(id))
                return std::nullopt;
            return quoted(id) + QStringLiteral(" is not a phishing reason of the knowledge base");
        });
        eachText(at, doc, u"phishingTypes", [this](const QString &id) -> std::optional<QString> {
            if (typeIds_.contains(id))
                return std::nullopt;
            return quoted(id) + QStringLiteral(" is not a phishing type of the knowledge base");
        });
    }

    // The optional clues: each a place in the e-mail that shows one of its reasons (or, without
    // a reason, a sign in its zone), found where it says. The game passes over a clue that
    // breaks these rules; this says why it would.
    void checkClues(const Place &at, const DocMap &doc)
    {
        // Absent or null clues are allowed.
        const DocValue *clues = doc.find(u"clues");
        if (!clues || clues->isNull())
            return;
        if (!clues->isList()) {
            fail(at, u"clues", -1, QStringLiteral("must be a list of {zone, reason, text} when given"));
            return;
        }
        const auto textOf = [&doc](QStringView key) {
            const DocValue *v = doc.find(key);
            return v && v->isText() ? v->toText() : QString();
        };
        // The e-mail's own reason ids; each clue's reason is checked against these even when
        // checkReferences is false.
        QStringList reasons;
        if (const DocValue *list = doc.find(u"reasons"); list && list->isList())
            for (const DocValue &r : list->toList())
                if (r.isText())
                    reasons << r.toText();
        for (qsizetype i = 0; i < qsizetype(clues->toList().size()); ++i) {
            const DocValue &entry = clues->toList()[size_t(i)];
            const DocMap *clue = entry.isMap() ? &entry.toMap() : nullptr;
            const DocValue *zone = clue ? clue->find(u"zone") : nullptr;
            const DocValue *reason = clue ? clue->find(u"reason") : nullptr;
            const DocValue *text = clue ? clue->find(u"text") : nullptr;
            // Each clue stops at the first rule it breaks (shape, then zone, then reason, then
            // whether its text is found), so one clue yields at most one error.
            if (!zone || !zone->isText() || !text || !text->isText() || text->toText().trimmed().isEmpty()
                || (reason && !reason->isNull() && !reason->isText())) {
                fail(at, u"clues", i,
                    QStringLiteral("must be an object with a zone and a text that is not empty, and a reason id "
                                   "when given"));
                continue;
            }
            if (auto problem = zoneProblem(zone->toText())) {
                fail(at, u"clues", i, *problem);
                continue;
            }
            if (reason && reason->isText() && !reasons.contains(reason->toText())) {
                fail(at, u"clues", i, quoted(reason->toText()) + QStringLiteral(" is not one of the e-mail's reasons"));
                continue;
            }
            // A plain, case-sensitive substring search: a clue for the zone at index 0 with text
            // "Urgent" passes against the subject "Urgent: verify your account".
            if (!zoneText(doc, zone->toText(), textOf).contains(text->toText()))
                fail(at, u"clues", i,
                    quoted(text->toText()) + QStringLiteral(" does not appear in the e-mail's ") + zone->toText());
        }
    }

    // The text players see in a zone, as stored (before the player's name is put in).
    template<typename TextOf> static QString zoneText(const DocMap &doc, const QString &zone, TextOf textOf)
    {
        const auto addresses = [&doc](QStringView key) {
            QString out;
            if (const DocValue *list = doc.find(key); list && list->isList())
                for (const DocValue &a : list->toList())
                    if (a.isMap())
                        for (const QStringView part : { u"name", u"email" })
                            if (const DocValue *v = a.toMap().find(part); v && v->isText())
                                out += v->toText() + u'\n';
            return out;
        };
        const QStringList &zones = problemZoneNames();
        // The zone is chosen by its position in problemZoneNames, not by its spelling; positions
        // with no case of their own fall to the default and search both bodies. checkClues has
        // already rejected names outside the list.
        switch (zones.indexOf(zone)) {
        case 0:
            return textOf(u"subject");
        case 1:
            return addresses(u"from");
        case 2:
            // Recipients in to and cc are searched together.
            return addresses(u"to") + addresses(u"cc");
        case 3:
            return textOf(u"date");
        case 6: {
            QString names;
            if (const DocValue *list = doc.find(u"attachments"); list && list->isList())
                for (const DocValue &a : list->toList())
                    if (a.isMap())
                        if (const DocValue *v = a.toMap().find(u"name"); v && v->isText())
                            names += v->toText() + u'\n';
            return names;
        }
        default:
            // Both bodies joined by a newline, an absent one counting as empty text.
            return textOf(u"html") + u'\n' + textOf(u"text");
        }
    }

    void checkKnowledge(const Place &at, const DocMap &doc)
    {
        // Players see these through the translation tables; a text that is not a key shows
        // as it is, in every language.
        static const LanguageTable *const keys = Localization::instance().table(QStringLiteral("en"));
        for (const QStringView key : { u"name", u"description" }) {
            const DocValue *text = doc.find(key);
            if (text && text->isText() && !(keys && keys->texts.contains(text->toText())))
                fail(at, key, -1, quoted(text->toText()) + QStringLiteral(" is not a translation key of the game"));
        }
        const DocValue *scope = doc.find(u"scope");
        // A scope must be a problem zone name; a scope that is not text is not judged here.
        if (scope && scope->isText())
            if (auto problem = zoneProblem(scope->toText()))
                fail(at, u"scope", -1, *problem);
    }

    static std::optional<QString> zoneProblem(const QString &zone)
    {
        if (problemZoneNames().contains(zone))
            return std::nullopt;
        return QStringLiteral("%1 is not one of the eight problem zones (%2)")
            .arg(quoted(zone), problemZoneNames().join(QStringLiteral(", ")));
    }

    const std::vector<SourceFile> &sources_;
    bool checkReferences_;
    QSet<QString> typeIds_;
    QSet<QString> reasonIds_;
    std::vector<ValidationError> errors_;
};

} // namespace

std::vector<ValidationError> checkDocumentRules(const QString &folder, bool checkReferences)
{
    // sources stays alive until run returns, as RuleCheck holds it by reference.
    const std::vector<SourceFile> sources = readSources(QDir(folder));
    return RuleCheck(sources, checkReferences).run();
}

} // namespace hw::admintool
