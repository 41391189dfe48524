#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace hw {

// One language's texts, in the catalogue's key order.
struct LanguageTable {
    QString code;
    QStringList keys;
    QHash<QString, QString> texts;
};

// The translation catalogue: ten language tables read from the Qt Linguist files that
// translators edit. Every text the game shows is a key looked up here. The process-wide
// catalogue reads a table the first time it is asked for: a start reads only the player's
// language, and a language switch reads the new one then.
class Localization {
public:
    // The codes in catalogue order (the one list is languages.h).
    static const QStringList &languageCodes();

    // The process-wide catalogue, read from the application's resources table by table,
    // each on first use; reading is safe from any thread.
    static const Localization &instance();

    // Reads hookwarden_<code>.ts for each language from dir. Throws std::runtime_error
    // naming the file when one is missing or malformed.
    static Localization load(const QString &dir);
    // One id-based Linguist file: message id → translation, in file order.
    static LanguageTable parseTs(const QByteArray &xml, const QString &code);

    // Every table (reads those not read yet).
    [[nodiscard]] const std::vector<LanguageTable> &keys() const;
    // Null for a code the list does not have. The table stays where it is for the life of
    // the catalogue.
    [[nodiscard]] const LanguageTable *table(const QString &code) const;

    // The text of key for locale: the table of language_COUNTRY, then of the language,
    // else the key itself. There is no fallback to another language.
    [[nodiscard]] QString lookup(const QString &key, const std::optional<QLocale> &locale) const;

private:
    struct Deferred;
    // Reads the table at index if it is still to be read.
    void ensureRead(size_t index) const;

    // One slot per language code, in list order; a deferred catalogue fills a slot on first use.
    mutable std::vector<LanguageTable> tables_;
    std::shared_ptr<Deferred> deferred_;
};

} // namespace hw
