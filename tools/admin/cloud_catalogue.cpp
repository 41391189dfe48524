/*
 * Keeps a catalogue in a Firestore project through its REST interface. configuredCloudProject
 * picks the project and the token, and CloudCatalogue makes every request synchronous by waiting
 * on its client's coroutine. held reads the stored version and queries a collection only when the
 * import asks for it. push turns a plan's added, changed and removed keys into commit writes with
 * preconditions, appends the manifest, and sends them in batches. readBack uses the manifest to
 * rebuild the catalogue in its folder order. A failed request becomes CloudError, and a refused
 * batch becomes CloudPushError carrying how much was already written.
 */
#include "cloud_catalogue.h"

#include "core/env_file.h"
#include "data/firestore_rest_value.h"
#include "i18n/localization.h"
#include "models/doc_json.h"
#include "models/document_reader.h"
#include "report_text.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QProcessEnvironment>

#include <algorithm>

namespace hw::admintool {
namespace {

namespace fs = hw::firestorerest;

// The emulator lets its project's owner past the security rules with this token.
const QString emulatorOwnerToken = QStringLiteral("owner");

const QString manifestCollection = QStringLiteral("catalogue");
const QString manifestKey = QStringLiteral("manifest");
const QString emailsCollection = QStringLiteral("emails");

DocList textList(const QStringList &items)
{
    DocList out;
    for (const QString &item : items)
        out.push_back(item);
    return out;
}

// The manifest the cloud keeps beside the documents: what stats needs to print the
// catalogue as its folder prints, which the collections' own orders do not keep.
DocMap manifestOf(const Catalogue &catalogue)
{
    // Languages are kept in the order each first appears among the e-mails: e-mails in en, de, en
    // give ["en", "de"].
    QStringList languages;
    QHash<QString, QStringList> keys;
    qsizetype emails = 0;
    for (const CatalogueDocument &d : catalogue.documents) {
        keys[d.collection] << d.key;
        if (d.collection != emailsCollection)
            continue;
        ++emails;
        const QString language = DocumentReader(d.body).text(u"language");
        if (!languages.contains(language))
            languages << language;
    }
    // emailCount counts only e-mails; the other collections are recorded as key lists instead.
    DocMap m { { "version", catalogue.version }, { "emailCount", std::int64_t(emails) },
        { "languages", textList(languages) } };
    // Every collection except e-mails gets a key list in document order, and the list is empty
    // when the catalogue has none of that collection.
    for (const QString &collection : catalogueCollections())
        if (collection != emailsCollection)
            m.insert(collection, textList(keys.value(collection)));
    return m;
}

// With fields this builds an update write of the named document; with none it builds a delete.
// mustExist false makes the write a create that fails if the document exists, true requires the
// document to exist, and no value sets no precondition.
DocValue commitWrite(const FirestoreEndpoint &endpoint, const QString &collection, const QString &key,
    const DocMap *fields, std::optional<bool> mustExist)
{
    const QString name = endpoint.documentName(collection, key);
    DocMap write;
    if (fields)
        write.insert(QStringLiteral("update"), DocMap { { "name", name }, { "fields", fs::encodeFields(*fields) } });
    else
        write.insert(QStringLiteral("delete"), name);
    if (mustExist)
        write.insert(QStringLiteral("currentDocument"), DocMap { { "exists", *mustExist } });
    return write;
}

} // namespace

QString CloudProject::label() const
{
    const QString project = QStringLiteral("the cloud project ") + endpoint.projectId;
    // For example "the cloud project P on the emulator at H" when an emulator host is set,
    // otherwise just "the cloud project P".
    return endpoint.emulatorHost.isEmpty() ? project
                                           : project + QStringLiteral(" on the emulator at ") + endpoint.emulatorHost;
}

std::optional<CloudProject> configuredCloudProject(const ToolIo &io)
{
    const CloudConfig config = readCloudConfig();
    if (config.projectId.isEmpty()) {
        io.complain(QStringLiteral("No cloud project is configured: set %1 in the environment (or in the game's .env) "
                                   "to the project's id. Nothing was sent.")
                        .arg(CloudConfig::projectIdName));
        return std::nullopt;
    }
    CloudProject project { FirestoreEndpoint::forProject(config.projectId), {} };
    // When the endpoint names an emulator host, the fixed owner token is used and the
    // environment's token is not needed.
    if (!project.endpoint.emulatorHost.isEmpty()) {
        project.token = emulatorOwnerToken;
        return project;
    }
    // Trimmed so surrounding whitespace such as a trailing newline is not part of the token; a
    // blank value counts as unset.
    project.token = QProcessEnvironment::systemEnvironment().value(firestoreTokenVariable).trimmed();
    if (project.token.isEmpty()) {
        io.complain(QStringLiteral("%1 needs a service bearer token: set %2 to an access token of an account that may "
                                   "write the project's documents (or set FIRESTORE_EMULATOR_HOST to work on an "
                                   "emulator). Nothing was sent.")
                        .arg(project.label(), firestoreTokenVariable));
        return std::nullopt;
    }
    return project;
}

CloudCatalogue::CloudCatalogue(CloudProject project)
    : project_(std::move(project))
    , client_(project_.endpoint, network_, [token = project_.token]() -> QCoro::Task<QString> { co_return token; })
{
}

RestReply CloudCatalogue::request(const QByteArray &verb, const QString &pathAndQuery, const QByteArray &body)
{
    // waitFor blocks until the coroutine finishes, so each request completes before the caller
    // continues.
    return QCoro::waitFor(client_.send(verb, pathAndQuery, body));
}

std::optional<DocMap> CloudCatalogue::manifest()
{
    const RestReply reply = request("GET", FirestoreRestClient::documentPath(manifestCollection, manifestKey));
    // Only a 404 whose status name is NOT_FOUND means there is no manifest; any other 404 or
    // failure throws.
    if (reply.status == 404 && reply.statusName() == u"NOT_FOUND")
        return std::nullopt;
    if (!reply.ok())
        throw CloudError(QStringLiteral("Cannot read the catalogue's manifest: ") + reply.describe());
    try {
        return fs::decodeDocument(reply.body).fields;
    } catch (const DocumentError &e) {
        throw CloudError(QStringLiteral("The catalogue's manifest cannot be read: ") + QString::fromUtf8(e.what()));
    }
}

std::vector<DocValue> CloudCatalogue::query(const DocValue &structuredQuery)
{
    // The query is posted to the database's :runQuery endpoint, and every matching document is
    // collected from the answer.
    const RestReply reply = request("POST", QStringLiteral(":runQuery"), docjson::serialize(structuredQuery));
    if (!reply.ok())
        throw CloudError(QStringLiteral("Cannot run a query: ") + reply.describe());
    try {
        return queryAnswerDocuments(reply.body);
    } catch (const std::exception &e) {
        throw CloudError(QStringLiteral("Cannot read a query's answer: ") + QString::fromUtf8(e.what()));
    }
}

HeldCatalogue CloudCatalogue::held()
{
    HeldCatalogue held;
    // A missing manifest, or a version that is absent or not an integer, leaves held.version at
    // its default.
    if (const auto m = manifest()) {
        const DocValue *version = m->find(u"version");
        if (version && version->isInt())
            held.version = version->toInt();
    }
    // The lambda captures this, so it must only be called while this CloudCatalogue exists; no
    // query runs until it is called.
    held.documents = [this](const QString &collection) {
        std::vector<std::pair<QString, DocMap>> out;
        for (const DocValue &doc : query(structuredQuery(collection, {}, {}))) {
            try {
                fs::RestDocument rest = fs::decodeDocument(doc);
                out.emplace_back(rest.key(), std::move(rest.fields));
            } catch (const DocumentError &e) {
                // A document the tool cannot read is one the import replaces; its key is
                // all that is needed to remove or rewrite it.
                const DocValue *name = doc.isMap() ? doc.toMap().find(u"name") : nullptr;
                if (!name || !name->isText())
                    throw CloudError(QStringLiteral("A document of %1 has no name: %2")
                                         .arg(collection, QString::fromUtf8(e.what())));
                // section(u'/', -1) keeps the name's last path segment, so a name ending in
                // ".../emails/abc" yields key "abc" with an empty body.
                out.emplace_back(name->toText().section(u'/', -1), DocMap {});
            }
        }
        return out;
    };
    return held;
}

void CloudCatalogue::push(
    const Catalogue &catalogue, const ImportReport &plan, const std::function<void(qsizetype, qsizetype)> &progress)
{
    // Bodies are looked up by "collection/key" and point into catalogue.documents, which outlives
    // this call.
    QHash<QString, const DocMap *> bodies;
    for (const CatalogueDocument &d : catalogue.documents)
        bodies.insert(d.collection + u'/' + d.key, &d.body);

    // Preconditions make each write fail rather than overwrite what someone else changed
    // since the plan was read; the import can then simply run again.
    DocList writes;
    for (const CatalogueChanges &c : plan.changes) {
        for (const QString &key : c.added)
            writes.push_back(
                commitWrite(project_.endpoint, c.collection, key, bodies.value(c.collection + u'/' + key), false));
        for (const QString &key : c.changed)
            writes.push_back(
                commitWrite(project_.endpoint, c.collection, key, bodies.value(c.collection + u'/' + key), true));
        for (const QString &key : c.removed)
            writes.push_back(commitWrite(project_.endpoint, c.collection, key, nullptr, true));
    }
    const DocMap manifestFields = manifestOf(catalogue);
    // Appended after every document write, so it goes in the final batch and is sent only once all
    // earlier batches have committed.
    writes.push_back(commitWrite(project_.endpoint, manifestCollection, manifestKey, &manifestFields, std::nullopt));

    const auto total = qsizetype(writes.size());
    // Ceiling division: 1201 writes at 500 per commit give 3 batches of 500, 500 and 201.
    const qsizetype batches = (total + maxWritesPerCommit - 1) / maxWritesPerCommit;
    qsizetype written = 0;
    // Progress is reported as zero before any request, then again after each committed batch.
    if (progress)
        progress(0, total);
    for (qsizetype batch = 0; batch < batches; ++batch) {
        const qsizetype end = std::min(total, written + maxWritesPerCommit);
        DocList part(writes.begin() + written, writes.begin() + end);
        const RestReply reply = request(
            "POST", QStringLiteral(":commit"), docjson::serialize(DocValue(DocMap { { "writes", std::move(part) } })));
        if (!reply.ok())
            throw CloudPushError(QStringLiteral("%1 refused batch %2 of %3 (%4).")
                                     .arg(project_.label(), countText(batch + 1), countText(batches), reply.describe()),
                written, total);
        written = end;
        if (progress)
            progress(written, total);
    }
}

std::optional<CloudCatalogue::ReadBack> CloudCatalogue::readBack()
{
    // With no manifest the project counts as holding no catalogue, even if documents exist in its
    // collections.
    const auto m = manifest();
    if (!m)
        return std::nullopt;
    ReadBack out;
    const DocumentReader manifestReader(*m, QStringLiteral("the catalogue's manifest"));
    QStringList languages;
    QHash<QString, QStringList> orders;
    // A manifest field that is missing or of the wrong kind surfaces as DocumentError and is
    // rethrown as CloudError.
    try {
        out.catalogue.version = manifestReader.whole(u"version");
        out.pushedEmails = qsizetype(manifestReader.whole(u"emailCount"));
        languages = manifestReader.textList(u"languages");
        for (const QString &collection : catalogueCollections())
            if (collection != emailsCollection)
                orders.insert(collection, manifestReader.textList(collection));
    } catch (const DocumentError &e) {
        throw CloudError(QString::fromUtf8(e.what()));
    }

    // A document that cannot be decoded is recorded in out.unreadable with its reason and skipped,
    // instead of failing the whole read-back.
    auto readable = [&out](const DocValue &doc, const QString &collection) -> std::optional<fs::RestDocument> {
        try {
            return fs::decodeDocument(doc);
        } catch (const DocumentError &e) {
            out.unreadable << collection + QStringLiteral(": ") + QString::fromUtf8(e.what());
            return std::nullopt;
        }
    };

    // The languages the catalogue was pushed with, then any other the game offers: what a
    // player of each language is served.
    for (const QString &code : Localization::languageCodes())
        if (!languages.contains(code))
            languages << code;
    // E-mails are fetched one language at a time through emailsQuery, so e-mails of a language in
    // neither list are never read.
    for (const QString &language : languages)
        for (const DocValue &doc : query(emailsQuery(language)))
            if (auto rest = readable(doc, emailsCollection))
                out.catalogue.documents.push_back({ emailsCollection, rest->key(), std::move(rest->fields) });

    // The knowledge base in the catalogue's order; anything the manifest does not list follows
    // in key order.
    for (const QString &collection : catalogueCollections()) {
        if (collection == emailsCollection)
            continue;
        const QStringList order = orders.value(collection);
        std::vector<CatalogueDocument> docs;
        for (const DocValue &doc : query(structuredQuery(collection, {}, {})))
            if (auto rest = readable(doc, collection))
                docs.push_back({ collection, rest->key(), std::move(rest->fields) });
        // A key the manifest does not list ranks after every listed one: with order [a, b], key c
        // gets rank 2.
        auto rank = [&order](const CatalogueDocument &d) {
            const qsizetype i = order.indexOf(d.key);
            return i < 0 ? order.size() : i;
        };
        // The stable sort keeps unlisted documents in the order the query returned them.
        std::stable_sort(docs.begin(), docs.end(),
            [&](const CatalogueDocument &a, const CatalogueDocument &b) { return rank(a) < rank(b); });
        for (CatalogueDocument &d : docs)
            out.catalogue.documents.push_back(std::move(d));
    }
    return out;
}

} // namespace hw::admintool
