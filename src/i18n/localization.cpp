/*
 * Builds the translation catalogue, either from Linguist files read all at once or over compiled
 * tables read lazily, with one slot per language code in list order. A compiled catalogue starts
 * with empty slots and a shared Deferred record. table() and keys(), and so lookup(), call
 * ensureRead, which takes the mutex and lets readLocked fill a slot the first time it is asked
 * for. When a table cannot be read, readLocked copies the English table into its slot, reading
 * English first if it has to. lookup tries language_COUNTRY, then the language, then gives back
 * the key.
 */
#include "localization.h"

#include "compiled_table.h"
#include "core/debug_log.h"
#include "core/resource_bytes.h"
#include "languages.h"
#include "ts_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace hw {

const QStringList &Localization::languageCodes()
{
    return hw::languageCodes();
}

namespace {

const Log log(QStringLiteral("language"));
const QString english = QStringLiteral("en");

LanguageTable readTsTable(const QString &dir, const QString &code)
{
    // For example, dir "tr" and code "de" give "tr/hookwarden_de.ts".
    const QString path = QDir(dir).filePath(QStringLiteral("hookwarden_%1.ts").arg(code));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the translation file " + path.toStdString());
    try {
        return parseTsFile(file.readAll(), code);
    } catch (const std::runtime_error &e) {
        // Parse errors are thrown again with the path in front, so the caller of load sees which
        // file is wrong.
        throw std::runtime_error(path.toStdString() + ": " + e.what());
    }
}

QString compiledTablePath(const QString &dir, const QString &code)
{
    // Plain concatenation, so a resource dir ":/hookwarden/i18n" with code "de" gives
    // ":/hookwarden/i18n/hookwarden_de.table" and keeps the ':' that compiledTableBytes tests.
    return dir + QStringLiteral("/hookwarden_") + code + QStringLiteral(".table");
}

// A table built into the program is read where it lies; one on disk (tests) is read in.
// Throws when there is no such table.
QByteArray compiledTableBytes(const QString &path)
{
    if (path.startsWith(u':')) {
        std::optional<QByteArray> bytes = resourceBytes(path);
        if (!bytes)
            throw std::runtime_error("there is no such table");
        return *std::move(bytes);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

// Where the tables still to be read come from, and which have been read.
struct Localization::Deferred {
    QString dir;
    std::mutex mutex;
    std::vector<bool> read;
};

const Localization &Localization::instance()
{
    // A function-local static is initialised once, even with threads racing; only the empty slots
    // are made here, and no table is read.
    static const Localization catalogue = compiled(QStringLiteral(":/hookwarden/i18n"));
    return catalogue;
}

Localization Localization::load(const QString &dir)
{
    Localization out;
    for (const QString &code : languageCodes())
        out.tables_.push_back(readTsTable(dir, code));
    return out;
}

Localization Localization::compiled(const QString &dir)
{
    Localization out;
    // std::mutex cannot be moved, so Deferred lives on the heap and the pointer keeps the
    // catalogue movable.
    out.deferred_ = std::make_shared<Deferred>();
    out.deferred_->dir = dir;
    for (const QString &code : languageCodes())
        out.tables_.push_back(LanguageTable { code, {}, {} });
    // One read flag per slot, at the same indices as tables_.
    out.deferred_->read.assign(out.tables_.size(), false);
    return out;
}

void Localization::ensureRead(size_t index) const
{
    // A catalogue from load has no Deferred, and every table in it is already full.
    if (!deferred_)
        return;
    // One lock covers every slot. readLocked reads English under the same lock and does not take
    // it again, since std::mutex is not recursive.
    const std::lock_guard lock(deferred_->mutex);
    readLocked(index);
}

void Localization::readLocked(size_t index) const
{
    if (deferred_->read[index])
        return;
    // Marked first: a table that fails is logged once, and English failing too ends here.
    deferred_->read[index] = true;
    // The code stays as it is: other threads compare it without the lock.
    LanguageTable &slot = tables_[index];
    const QString path = compiledTablePath(deferred_->dir, slot.code);
    try {
        // readCompiledTable builds a whole table, but only its keys and texts are moved into the
        // slot.
        LanguageTable read = readCompiledTable(compiledTableBytes(path), slot.code);
        slot.keys = std::move(read.keys);
        slot.texts = std::move(read.texts);
        return;
    } catch (const std::runtime_error &e) {
        // A failed English slot stays empty, so lookup falls through to the key.
        if (slot.code == english) {
            log.error(QStringLiteral("Cannot read the translation table %1; the texts' keys are shown").arg(path),
                QString::fromUtf8(e.what()));
            return;
        }
        log.error(QStringLiteral("Cannot read the translation table %1; English is shown instead").arg(path),
            QString::fromUtf8(e.what()));
    }
    // Fallback: find the English slot and copy its texts into the failed one.
    const auto found
        = std::find_if(tables_.begin(), tables_.end(), [](const LanguageTable &t) { return t.code == english; });
    if (found == tables_.end())
        return;
    // If English is already marked read, this returns at once, also when it failed; the copy is
    // then empty and lookup shows keys.
    readLocked(size_t(found - tables_.begin()));
    slot.keys = found->keys;
    slot.texts = found->texts;
}

const std::vector<LanguageTable> &Localization::keys() const
{
    // Forces every slot to be read, taking the lock once per slot.
    for (size_t i = 0; i < tables_.size(); ++i)
        ensureRead(i);
    return tables_;
}

const LanguageTable *Localization::table(const QString &code) const
{
    // Exact match on the code; only the matching slot is read.
    for (size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i].code == code) {
            ensureRead(i);
            return &tables_[i];
        }
    }
    return nullptr;
}

QString Localization::lookup(const QString &key, const std::optional<QLocale> &locale) const
{
    if (!locale)
        return key;
    // For example, "pt_BR" splits into "pt" and "BR": table "pt_BR" is tried first, then "pt" when
    // that table is missing or lacks the key.
    const QStringList parts = locale->name().split(u'_');
    const QString language = parts.value(0);
    if (parts.size() > 1) {
        if (const LanguageTable *t = table(language + u'_' + parts.value(1)); t && t->texts.contains(key))
            return t->texts.value(key);
    }
    if (const LanguageTable *t = table(language); t && t->texts.contains(key))
        return t->texts.value(key);
    return key;
}

} // namespace hw
