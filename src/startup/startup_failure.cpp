/*
 * Turns an exception raised while opening or seeding the embedded store into a StartupFailure the
 * player can be told about, and turns that failure into the failure window's text.
 * diagnoseStoreFailure checks the error's own type first. It then falls back to probeFolderWrite,
 * which writes a real block into the folder, and last to the store file's permissions.
 * startupFailureText and failureLanguage pick localized strings, and the language comes from the
 * local store rather than from any game object.
 */
#include "startup_failure.h"

#include "core/local_store.h"
#include "data/sqlite_connection.h"
#include "data/store_file.h"
#include "i18n/languages.h"
#include "i18n/localization.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace hw {
namespace {

// A page of the store: a folder that cannot take this cannot take an answer.
constexpr qsizetype probeSize = 4096;

// Only a SqliteError carries SQLite's codes; any other exception counts as not disk-full here, so
// the later folder probe decides.
bool isDiskFull(const std::exception &error)
{
    const auto *sqlite = dynamic_cast<const SqliteError *>(&error);
    return sqlite && sqlite->isDiskFull();
}

bool isStorageFailure(const std::exception &error)
{
    const auto *sqlite = dynamic_cast<const SqliteError *>(&error);
    return sqlite && sqlite->isStorageFailure();
}

} // namespace

// Each kind maps to one fixed string, and Other falls out of the switch to "other". DamagedStore's
// name records that the damaged store was not moved aside.
QString failureKindName(StartupFailure::Kind kind)
{
    switch (kind) {
    case StartupFailure::Kind::FolderNotWritable:
        return QStringLiteral("data-folder-not-writable");
    case StartupFailure::Kind::DiskFull:
        return QStringLiteral("disk-full");
    case StartupFailure::Kind::StoreNotWritable:
        return QStringLiteral("store-not-writable");
    case StartupFailure::Kind::DamagedStore:
        return QStringLiteral("damaged-store-not-moved");
    case StartupFailure::Kind::NewerStore:
        return QStringLiteral("newer-store");
    case StartupFailure::Kind::Other:
        break;
    }
    return QStringLiteral("other");
}

// Creates and fills a temporary file in dir, which is removed when probe leaves scope. A path that
// is not a directory, including one that does not exist, is Refused without any write being tried.
FolderWrite probeFolderWrite(const QString &dir)
{
    // A write that fails for want of room says so (Qt's resource error); the free space
    // settles the cases where the system only said no.
    const auto noRoom = [&dir] {
        // An invalid storage info, such as one for an unknown volume, never counts as full, so
        // that case stays Refused.
        const QStorageInfo disk(dir);
        return disk.isValid() && disk.bytesAvailable() < probeSize;
    };
    if (!QFileInfo(dir).isDir())
        return FolderWrite::Refused;
    // QTemporaryFile replaces the XXXXXX with a unique tail, so a leftover probe file or a second
    // probe at once does not collide.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write-probe-XXXXXX")));
    if (!probe.open())
        return noRoom() ? FolderWrite::NoSpace : FolderWrite::Refused;
    // Writing a full probeSize block and flushing it out of Qt's buffer makes a full disk show up
    // here even when creating the empty file succeeded. Example: with 1000 bytes free the open
    // works, the 4096-byte write fails, and 1000 < 4096 gives NoSpace.
    const QByteArray block(probeSize, '\0');
    if (probe.write(block) == block.size() && probe.flush())
        return FolderWrite::Ok;
    // The || binds before ?:, so either a resource error or too little free space gives NoSpace;
    // anything else is Refused.
    return probe.error() == QFileDevice::ResourceError || noRoom() ? FolderWrite::NoSpace : FolderWrite::Refused;
}

// The order matters. A newer or unmovable store is not a disk problem, so those types are checked
// first, then SQLite's disk-full code, then a live probe of the folder. The file itself is blamed
// only once the folder is writable. Example: a read-only store in a writable folder probes Ok,
// exists and is not writable, which gives StoreNotWritable with storePath as where.
StartupFailure diagnoseStoreFailure(const std::exception &error, const QString &storePath)
{
    const QString folder = QFileInfo(storePath).absolutePath();
    const QString detail = QString::fromUtf8(error.what());
    // NewerStore and StoreNotWritable name the file; the folder kinds name its absolute folder.
    if (dynamic_cast<const NewerStoreError *>(&error))
        return { StartupFailure::Kind::NewerStore, storePath, detail, {} };
    if (dynamic_cast<const UnmovableStoreError *>(&error))
        return { StartupFailure::Kind::DamagedStore, folder, detail, {} };
    if (isDiskFull(error))
        return { StartupFailure::Kind::DiskFull, folder, detail, {} };
    switch (probeFolderWrite(folder)) {
    case FolderWrite::NoSpace:
        return { StartupFailure::Kind::DiskFull, folder, detail, {} };
    case FolderWrite::Refused:
        return { StartupFailure::Kind::FolderNotWritable, folder, detail, {} };
    case FolderWrite::Ok:
        break;
    }
    const QFileInfo store(storePath);
    if (isStorageFailure(error) || (store.exists() && !store.isWritable()))
        return { StartupFailure::Kind::StoreNotWritable, storePath, detail, {} };
    // Other leaves where empty; the window shows its detail instead.
    return { StartupFailure::Kind::Other, {}, detail, {} };
}

// Each kind has its own catalogue key, with %1 filled from where. Other takes no argument and
// carries the raw detail instead. The report line is added only when a report file was kept.
StartupFailureText startupFailureText(const StartupFailure &failure, const QString &languageCode)
{
    const Localization &catalogue = Localization::instance();
    const QLocale locale(languageCode);
    const auto text = [&](const char *key) { return catalogue.lookup(QString::fromLatin1(key), locale); };

    StartupFailureText out;
    out.title = text("startup_failure.title");
    out.close = text("startup_failure.close");
    switch (failure.kind) {
    case StartupFailure::Kind::FolderNotWritable:
        out.message = text("startup_failure.folder_not_writable").arg(failure.where);
        break;
    case StartupFailure::Kind::DiskFull:
        out.message = text("startup_failure.disk_full").arg(failure.where);
        break;
    case StartupFailure::Kind::StoreNotWritable:
        out.message = text("startup_failure.store_not_writable").arg(failure.where);
        break;
    case StartupFailure::Kind::DamagedStore:
        out.message = text("startup_failure.damaged_store").arg(failure.where);
        break;
    case StartupFailure::Kind::NewerStore:
        out.message = text("startup_failure.newer_store").arg(failure.where);
        break;
    case StartupFailure::Kind::Other:
        out.message = text("startup_failure.other");
        out.detail = failure.detail;
        break;
    }
    if (!failure.reportFile.isEmpty())
        out.report = text("startup_failure.report").arg(failure.reportFile);
    return out;
}

// Both candidates are checked against languageCodes(), so a stored value not in that list, such as
// an unset one, falls through to the system locale.
QString failureLanguage()
{
    const QStringList &codes = languageCodes();
    QString chosen = localstore::value(QStringLiteral("language")).toString();
    if (codes.contains(chosen))
        return chosen;
    // Only the first two letters of the locale name count, so "de_AT" becomes "de"; a language the
    // game lacks gives English.
    const QString system = QLocale::system().name().left(2);
    return codes.contains(system) ? system : QStringLiteral("en");
}

} // namespace hw
