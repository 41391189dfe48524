#pragma once

#include "models/doc_value.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace hw {

class LocalFirestoreDB;

// The catalogue the game ships: its e-mails and its knowledge base of phishing types and
// reasons, as a folder of JSON files:
//   manifest.json                    {"kind": "catalogue", "version": N}
//   knowledge_base/*.json, emails/*.json   {"kind": K, "documents": [...]}
// with K one of "phishingTypes", "phishingReasons" (knowledge_base) or "emails" (emails,
// one file per language, named by its code). The version decides when a store takes it.

// Where the game finds the catalogue built into it.
QString bundledCatalogueFolder();

struct CatalogueFileError {
    QString file; // relative to the catalogue folder
    QString message;
};

struct CatalogueDocument {
    QString collection;
    QString key;
    DocMap body;
};

struct Catalogue {
    std::int64_t version = 0;
    // By collection (e-mails, types, reasons), each in the order of its files.
    std::vector<CatalogueDocument> documents;
    std::vector<CatalogueFileError> errors;

    [[nodiscard]] bool isValid() const { return errors.empty(); }
    [[nodiscard]] qsizetype count(const QString &collection) const;
};

// Reads and checks every file: each document must read as its kind of document and have a
// unique identifier, and an e-mail must be in the language its file is named after.
// Never throws: what is wrong is in errors, file by file.
Catalogue loadCatalogue(const QString &folder);

// The manifest's version alone, for a quick look at start-up; none with *error set when
// the manifest is missing or unreadable.
std::optional<std::int64_t> readCatalogueVersion(const QString &folder, QString *error = nullptr);

// What an import changes in one collection, by document key.
struct CatalogueChanges {
    QString collection;
    QStringList added;
    QStringList changed;
    QStringList removed;
    qsizetype unchanged = 0;
};

// Hears (done, total) as an import writes; throwing abandons the import, which leaves
// nothing written.
using ImportProgress = std::function<void(qsizetype done, qsizetype total)>;

struct ImportOptions {
    bool dryRun = false; // work out the changes, write nothing
    bool force = false; // import even when the store holds this version or a newer one
    ImportProgress progress;
};

struct ImportReport {
    enum class Outcome {
        Imported,
        WouldImport, // a dry run that would have imported
        UpToDate, // the store holds this version or a newer one; nothing done
        Invalid, // the catalogue has errors; nothing done
    };
    Outcome outcome = Outcome::UpToDate;
    std::optional<std::int64_t> storeVersion;
    std::int64_t catalogueVersion = 0;
    std::vector<CatalogueChanges> changes; // Imported and WouldImport only
};

// What a store holds of the catalogue, for working out an import into any store.
struct HeldCatalogue {
    std::optional<std::int64_t> version;
    // Every document of one collection as key and body; read only when the import goes on.
    std::function<std::vector<std::pair<QString, DocMap>>(const QString &collection)> documents;
};

// The collections a catalogue replaces, in the order an import writes them.
QStringList catalogueCollections();

// The import's decision and its changes, written nowhere: Invalid, UpToDate, or
// WouldImport with the changes per collection. Every store's import goes through it, so
// they refuse alike.
ImportReport planImport(const Catalogue &catalogue, const HeldCatalogue &held, bool force);

// Replaces the store's e-mails and knowledge base with the catalogue's, in one
// transaction, when the catalogue is newer than what the store holds. Users, answers and
// feedback are never touched. Throws StoreError when the store fails.
ImportReport importCatalogue(LocalFirestoreDB &store, const Catalogue &catalogue, const ImportOptions &options = {});

// At start-up: brings the store up to the folder's catalogue. Logs what it did or why it
// could not, so a broken catalogue never keeps the game from starting; throws SqliteError
// only when the store itself refuses the writes (a full disk, a read-only file).
void seedFromCatalogue(LocalFirestoreDB &store, const QString &folder);

// The same at a game's start, off the interface thread: when the store is older than the
// folder's catalogue (a quick look, here), the catalogue is read, checked and imported on a
// worker with a connection of its own, in one transaction, while the store holds back every
// read of the e-mails and the knowledge base until it has ended (see
// LocalFirestoreDB::writeInBackground), so those reads see the imported catalogue. It logs
// as seedFromCatalogue does; onStorageFailure hears, on this thread, the SqliteError of a
// store that refused the writes. The store closed before the import ended keeps what it
// held, and imports at the next start. True when an import was started.
bool seedFromCatalogueInBackground(LocalFirestoreDB &store, const QString &folder,
    std::function<void(std::exception_ptr)> onStorageFailure, ImportProgress progress = {});

} // namespace hw
