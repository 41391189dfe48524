#pragma once

#include "data/catalogue_import.h"

#include <QHash>

#include <array>
#include <vector>

namespace hw::admintool {

struct LanguageCount {
    QString language;
    qsizetype emails = 0;
    qsizetype phishing = 0;
    // E-mails by difficulty: [0] those that do not give one, then 1 (easy) to 3 (hard).
    std::array<qsizetype, 4> difficulty {};
    // How many of this language's e-mails show each type and reason, by id.
    QHash<QString, qsizetype> typeUses;
    QHash<QString, qsizetype> reasonUses;
    [[nodiscard]] qsizetype legitimate() const { return emails - phishing; }
};

// How many e-mails use one type, reason or zone.
struct UseCount {
    QString id;
    qsizetype english = 0;
    qsizetype all = 0;
};

struct CatalogueStats {
    std::int64_t version = 0;
    // The game's languages in its order, then any others the catalogue has.
    std::vector<LanguageCount> languages;
    LanguageCount total;
    // Knowledge-base order; zones in the game's order.
    std::vector<UseCount> types;
    std::vector<UseCount> reasons;
    std::vector<UseCount> zones;
};

// Players learn a type from seeing it more than once.
inline constexpr qsizetype wantedEnglishExamples = 2;
// What a language needs so its players meet every type and reason more than once before
// the last level.
inline constexpr qsizetype wantedTypeExamplesPerLanguage = 4;
inline constexpr qsizetype wantedReasonExamplesPerLanguage = 2;

CatalogueStats catalogueStats(const Catalogue &catalogue);

// The table of languages, then what the e-mails cover; lines without a final newline.
QStringList statsReport(const CatalogueStats &stats);

} // namespace hw::admintool
