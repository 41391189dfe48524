#pragma once

#include "language_table.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace hw {

// The translation catalogue: ten language tables. Translators edit Qt Linguist files; the
// build compiles each into a table the game opens without reading XML. Every text the game
// shows is a key looked up here. The process-wide catalogue reads a table the first time it
// is asked for: a start reads only the player's language, and a language switch reads the
// new one then.
class Localization {
public:
    // The codes in catalogue order (the one list is languages.h).
    static const QStringList &languageCodes();

    // The process-wide catalogue, over the tables compiled into the application's
    // resources; reading is safe from any thread.
    static const Localization &instance();

    // Reads hookwarden_<code>.ts for each language from dir, all at once. Throws
    // std::runtime_error naming the file when one is missing or malformed.
    static Localization load(const QString &dir);
    // A catalogue over the compiled tables in dir (hookwarden_<code>.table), each read on
    // first use. A table that is missing or cannot be read is logged once and English is
    // shown in its place (the keys themselves when the English table is the one that fails).
    static Localization compiled(const QString &dir);

    Localization(Localization &&) noexcept = default;
    Localization &operator=(Localization &&) noexcept = default;
    // Copies would share the record of which tables were read but not the tables.
    Localization(const Localization &) = delete;
    Localization &operator=(const Localization &) = delete;
    ~Localization() = default;

    // Every table (reads those not read yet).
    [[nodiscard]] const std::vector<LanguageTable> &keys() const;
    // Null for a code the list does not have. The table stays where it is for the life of
    // the catalogue.
    [[nodiscard]] const LanguageTable *table(const QString &code) const;

    // The text of key for locale: the table of language_COUNTRY, then of the language,
    // else the key itself. There is no fallback to another language.
    [[nodiscard]] QString lookup(const QString &key, const std::optional<QLocale> &locale) const;

private:
    Localization() = default;

    struct Deferred;
    // Reads the table at index if it is still to be read.
    void ensureRead(size_t index) const;
    // The same, with the deferred catalogue's lock held.
    void readLocked(size_t index) const;

    // One slot per language code, in list order; a deferred catalogue fills a slot on first use.
    mutable std::vector<LanguageTable> tables_;
    std::shared_ptr<Deferred> deferred_;
};

} // namespace hw
