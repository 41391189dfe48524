#include "catalogue_import.h"

#include "core/debug_log.h"
#include "core/number_text.h"
#include "local_firestore_db.h"
#include "models/doc_json.h"
#include "models/document_reader.h"
#include "models/email_model.h"
#include "models/knowledge_models.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <map>

namespace hw {
namespace {

const Log log(QStringLiteral("catalogue"));

const QString versionKey = QStringLiteral("catalogueVersion");

// The collections a catalogue replaces, in the order they are stored, with the folder that
// holds them and the field that names each document.
struct Kind {
    QString collection;
    QString folder;
    QString keyField;
    std::function<void(const DocMap &)> read;
};

const std::array<Kind, 3> &kinds()
{
    static const std::array<Kind, 3> all { {
        { QStringLiteral("emails"), QStringLiteral("emails"), QStringLiteral("emailId"),
            [](const DocMap &m) { (void)EmailModel::fromMap(m); } },
        { QStringLiteral("phishingTypes"), QStringLiteral("knowledge_base"), QStringLiteral("phishingTypeId"),
            [](const DocMap &m) { (void)PhishingType::fromMap(m); } },
        { QStringLiteral("phishingReasons"), QStringLiteral("knowledge_base"), QStringLiteral("phishingReasonId"),
            [](const DocMap &m) { (void)PhishingReason::fromMap(m); } },
    } };
    return all;
}

const Kind *kindNamed(const QString &collection)
{
    for (const Kind &k : kinds())
        if (k.collection == collection)
            return &k;
    return nullptr;
}

QString count(qsizetype n)
{
    return numberText(double(n), 0);
}

// The file as a JSON object; throws std::runtime_error with what is wrong.
DocMap readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot be read: " + file.errorString().toStdString());
    const DocValue value = docjson::parse(file.readAll());
    if (!value.isMap())
        throw std::runtime_error("is not a JSON object");
    return value.toMap();
}

class Loader {
public:
    explicit Loader(const QString &folder)
        : dir_(folder)
    {
    }

    Catalogue load()
    {
        QString error;
        if (auto version = readCatalogueVersion(dir_.path(), &error))
            out_.version = *version;
        else
            fail(QStringLiteral("manifest.json"), error);

        std::map<QString, std::vector<CatalogueDocument>> byCollection;
        for (const QString &folder : { QStringLiteral("emails"), QStringLiteral("knowledge_base") }) {
            if (!dir_.exists(folder)) {
                fail(folder, QStringLiteral("the folder is missing"));
                continue;
            }
            const QDir sub(dir_.filePath(folder));
            for (const QString &name : sub.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name))
                loadFile(folder + u'/' + name, byCollection);
        }
        for (const Kind &k : kinds()) {
            auto &docs = byCollection[k.collection];
            if (docs.empty())
                fail(k.folder, QStringLiteral("no %1 in the catalogue").arg(k.collection));
            for (auto &d : docs)
                out_.documents.push_back(std::move(d));
        }
        return std::move(out_);
    }

private:
    void fail(const QString &file, const QString &message) { out_.errors.push_back({ file, message }); }

    void loadFile(const QString &file, std::map<QString, std::vector<CatalogueDocument>> &byCollection)
    {
        DocMap object;
        try {
            object = readObject(dir_.filePath(file));
        } catch (const std::exception &e) {
            fail(file, QString::fromUtf8(e.what()));
            return;
        }
        const DocValue *kindValue = object.find(u"kind");
        const QString kindName = kindValue && kindValue->isText() ? kindValue->toText() : QString();
        const Kind *kind = kindNamed(kindName);
        if (!kind || !file.startsWith(kind->folder + u'/')) {
            fail(file, QStringLiteral("\"kind\" must name what the folder holds, found \"%1\"").arg(kindName));
            return;
        }
        const DocValue *documents = object.find(u"documents");
        if (!documents || !documents->isList()) {
            fail(file, QStringLiteral("\"documents\" must be a list"));
            return;
        }
        // An e-mail file is named after the language of its e-mails.
        const QString language = kind->collection == u"emails" ? QFileInfo(file).completeBaseName() : QString();
        qsizetype index = 0;
        for (const DocValue &value : documents->toList()) {
            ++index;
            const QString where = QStringLiteral("document ") + count(index);
            if (!value.isMap()) {
                fail(file, where + QStringLiteral(" is not an object"));
                continue;
            }
            const DocMap &doc = value.toMap();
            QString key;
            try {
                kind->read(doc);
                key = DocumentReader(doc).text(kind->keyField);
            } catch (const DocumentError &e) {
                fail(file, where + QStringLiteral(": ") + QString::fromUtf8(e.what()));
                continue;
            }
            if (key.isEmpty()) {
                fail(file, where + QStringLiteral(" has no \"%1\"").arg(kind->keyField));
                continue;
            }
            if (!language.isEmpty() && DocumentReader(doc).text(u"language") != language) {
                fail(file, QStringLiteral("%1 (%2) is not in the file's language \"%3\"").arg(where, key, language));
                continue;
            }
            const QString seenIn = firstFile_.value(kind->collection + u'/' + key);
            if (!seenIn.isEmpty()) {
                fail(file, QStringLiteral("%1: \"%2\" is already used in %3").arg(where, key, seenIn));
                continue;
            }
            firstFile_.insert(kind->collection + u'/' + key, file);
            byCollection[kind->collection].push_back({ kind->collection, key, doc });
        }
    }

    QDir dir_;
    Catalogue out_;
    QHash<QString, QString> firstFile_;
};

CatalogueChanges changesIn(const HeldCatalogue &held, const Kind &kind, const Catalogue &catalogue)
{
    CatalogueChanges changes { kind.collection, {}, {}, {}, 0 };
    QHash<QString, DocMap> stored;
    for (auto &[key, body] : held.documents(kind.collection))
        stored.emplace(key, std::move(body));
    for (const CatalogueDocument &d : catalogue.documents) {
        if (d.collection != kind.collection)
            continue;
        auto it = stored.find(d.key);
        if (it == stored.end())
            changes.added << d.key;
        else if (!(*it == d.body))
            changes.changed << d.key;
        else
            ++changes.unchanged;
        if (it != stored.end())
            stored.erase(it);
    }
    changes.removed = stored.keys();
    changes.removed.sort();
    return changes;
}

// What an import reads and writes of a store: the store's own calls on the interface
// thread, or those of a connection of its own on a worker.
struct StoreSide {
    std::function<std::optional<QString>(const QString &key)> meta;
    std::function<std::vector<std::pair<QString, DocMap>>(const QString &collection)> documents;
    std::function<void(const WriteBatch &, const ImportProgress &)> apply;
};

// The store was closed while a background import was under way.
class ImportStopped : public std::exception {
public:
    [[nodiscard]] const char *what() const noexcept override { return "the import was stopped"; }
};

ImportReport importInto(const StoreSide &store, const Catalogue &catalogue, const ImportOptions &options);

// The quick look first: a store that is up to date costs one read at start-up. The
// catalogue's version when the store is older; none, logged, without a manifest.
std::optional<std::int64_t> newerCatalogue(LocalFirestoreDB &store, const QString &folder)
{
    QString error;
    const auto version = readCatalogueVersion(folder, &error);
    if (!version) {
        log(QStringLiteral("No catalogue to import from %1: manifest.json %2").arg(folder, error));
        return std::nullopt;
    }
    const auto stored = store.meta(versionKey);
    if (stored && stored->toLongLong() >= *version)
        return std::nullopt;
    return version;
}

// Loads, checks and imports the folder's catalogue, logging what it did or why not.
// Throws what the store throws.
void importAndLog(const StoreSide &store, const QString &folder, const ImportProgress &progress)
{
    const Catalogue catalogue = loadCatalogue(folder);
    if (!catalogue.isValid()) {
        log(QStringLiteral("The catalogue in %1 has errors; the store keeps what it holds").arg(folder));
        for (const CatalogueFileError &e : catalogue.errors)
            log(e.file + QStringLiteral(": ") + e.message);
        return;
    }
    const ImportReport report = importInto(store, catalogue, ImportOptions { false, false, progress });
    if (report.outcome == ImportReport::Outcome::Imported)
        log(QStringLiteral("Imported catalogue version %1: %2 e-mails, %3 phishing types, %4 phishing reasons")
                .arg(count(qsizetype(catalogue.version)), count(catalogue.count(QStringLiteral("emails"))),
                    count(catalogue.count(QStringLiteral("phishingTypes"))),
                    count(catalogue.count(QStringLiteral("phishingReasons")))));
}

} // namespace

QString bundledCatalogueFolder()
{
    return QStringLiteral(":/hookwarden/catalogue");
}

qsizetype Catalogue::count(const QString &collection) const
{
    return qsizetype(std::count_if(
        documents.begin(), documents.end(), [&](const CatalogueDocument &d) { return d.collection == collection; }));
}

Catalogue loadCatalogue(const QString &folder)
{
    return Loader(folder).load();
}

std::optional<std::int64_t> readCatalogueVersion(const QString &folder, QString *error)
{
    try {
        const DocMap manifest = readObject(QDir(folder).filePath(QStringLiteral("manifest.json")));
        const DocValue *kind = manifest.find(u"kind");
        if (!kind || !kind->isText() || kind->toText() != u"catalogue")
            throw std::runtime_error("\"kind\" must be \"catalogue\"");
        const DocValue *version = manifest.find(u"version");
        if (!version || !version->isInt() || version->toInt() < 1)
            throw std::runtime_error("\"version\" must be a whole number from 1");
        return version->toInt();
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QStringList catalogueCollections()
{
    QStringList out;
    for (const Kind &k : kinds())
        out << k.collection;
    return out;
}

ImportReport planImport(const Catalogue &catalogue, const HeldCatalogue &held, bool force)
{
    ImportReport report;
    report.catalogueVersion = catalogue.version;
    report.storeVersion = held.version;
    if (!catalogue.isValid()) {
        report.outcome = ImportReport::Outcome::Invalid;
        return report;
    }
    if (!force && report.storeVersion && *report.storeVersion >= catalogue.version) {
        report.outcome = ImportReport::Outcome::UpToDate;
        return report;
    }
    for (const Kind &k : kinds())
        report.changes.push_back(changesIn(held, k, catalogue));
    report.outcome = ImportReport::Outcome::WouldImport;
    return report;
}

namespace {

ImportReport importInto(const StoreSide &store, const Catalogue &catalogue, const ImportOptions &options)
{
    HeldCatalogue held { std::nullopt, store.documents };
    if (auto stored = store.meta(versionKey)) {
        bool ok = false;
        const qlonglong v = stored->toLongLong(&ok);
        if (ok)
            held.version = v;
    }
    ImportReport report = planImport(catalogue, held, options.force);
    if (report.outcome != ImportReport::Outcome::WouldImport || options.dryRun)
        return report;

    // Replacing whole collections, rather than patching them, makes the store order of
    // the knowledge base the order of the files.
    WriteBatch batch;
    for (const Kind &k : kinds())
        batch.clearCollection(k.collection);
    for (const CatalogueDocument &d : catalogue.documents)
        batch.put(d.collection, d.key, d.body);
    batch.setMeta(versionKey, count(qsizetype(catalogue.version)));
    store.apply(batch, options.progress);
    report.outcome = ImportReport::Outcome::Imported;
    return report;
}

// Inside a catch: a failed import is logged and the store keeps what it holds, except a
// storage failure, which goes on. A store that cannot take the catalogue cannot keep answers
// either: without this, a full disk at the first start made a game with no e-mails.
void logFailedImport()
{
    try {
        throw;
    } catch (const SqliteError &e) {
        if (e.isStorageFailure())
            throw;
        log.error(QStringLiteral("Failed to import the catalogue"), e.text());
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to import the catalogue"), QString::fromUtf8(e.what()));
    }
}

} // namespace

ImportReport importCatalogue(LocalFirestoreDB &store, const Catalogue &catalogue, const ImportOptions &options)
{
    return importInto(
        { [&store](const QString &key) { return store.meta(key); },
            [&store](const QString &collection) { return store.documents(collection); },
            [&store](const WriteBatch &batch, const ImportProgress &progress) { store.apply(batch, progress); } },
        catalogue, options);
}

void seedFromCatalogue(LocalFirestoreDB &store, const QString &folder)
{
    try {
        const auto version = newerCatalogue(store, folder);
        if (!version)
            return;
        importAndLog(
            { [&store](const QString &key) { return store.meta(key); },
                [&store](const QString &collection) { return store.documents(collection); },
                [&store](const WriteBatch &batch, const ImportProgress &progress) { store.apply(batch, progress); } },
            folder, {});
    } catch (const std::exception &) {
        logFailedImport();
    }
}

bool seedFromCatalogueInBackground(LocalFirestoreDB &store, const QString &folder,
    std::function<void(std::exception_ptr)> onStorageFailure, ImportProgress progress)
{
    try {
        if (!newerCatalogue(store, folder))
            return false;
    } catch (const SqliteError &e) {
        // The quick look is a read: a store that cannot be read failed its opening already.
        log.error(QStringLiteral("Failed to import the catalogue"), e.text());
        return false;
    }
    store.writeInBackground(
        catalogueCollections(),
        [folder, progress = std::move(progress)](SqliteConnection &c, const std::atomic<bool> &stop) {
            try {
                importAndLog({ [&c](const QString &key) { return storedMeta(c, key); },
                                 [&c](const QString &collection) { return storedDocuments(c, collection); },
                                 [&c, &stop](const WriteBatch &batch, const ImportProgress &step) {
                                     if (stop)
                                         throw ImportStopped();
                                     try {
                                         (void)batch.applyTo(c, step);
                                     } catch (const SqliteError &e) {
                                         throw SqliteError(
                                             e.code(), QStringLiteral("Cannot apply a batch of writes: ") + e.text());
                                     }
                                 } },
                    folder, [&](qsizetype done, qsizetype total) {
                        if (progress)
                            progress(done, total);
                        if (stop)
                            throw ImportStopped();
                    });
            } catch (const ImportStopped &) {
                log(QStringLiteral("The catalogue import stopped with the game; it runs again at the next start"));
            } catch (const std::exception &) {
                logFailedImport();
            }
        },
        [onStorageFailure = std::move(onStorageFailure)](const std::exception_ptr &error) {
            if (error && onStorageFailure)
                onStorageFailure(error);
        });
    return true;
}

} // namespace hw
