#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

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
// translators edit. Every text the game shows is a key looked up here.
class Localization {
public:
    // The codes in catalogue order (the one list is languages.h).
    static const QStringList &languageCodes();

    // The process-wide catalogue, read from the application's resources on first use.
    static const Localization &instance();

    // Reads hookwarden_<code>.ts for each language from dir. Throws std::runtime_error
    // naming the file when one is missing or malformed.
    static Localization load(const QString &dir);
    // One id-based Linguist file: message id → translation, in file order.
    static LanguageTable parseTs(const QByteArray &xml, const QString &code);

    [[nodiscard]] const std::vector<LanguageTable> &keys() const { return tables_; }
    [[nodiscard]] const LanguageTable *table(const QString &code) const;

    // The text of key for locale: the table of language_COUNTRY, then of the language,
    // else the key itself. There is no fallback to another language.
    [[nodiscard]] QString lookup(const QString &key, const std::optional<QLocale> &locale) const;

private:
    std::vector<LanguageTable> tables_;
};

} // namespace hw
