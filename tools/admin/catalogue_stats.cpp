/*
 * Counts the catalogue's e-mails per language: how many there are, the phishing share, difficulty,
 * and how many e-mails show each phishing type, reason and problem zone. It then lays these counts
 * out as aligned report lines. catalogueStats first seeds an entry for every known language,
 * problem zone, type document and reason document, so an id no e-mail uses still appears with
 * zero. Only after seeding does it walk the e-mail documents. statsReport only reads the result;
 * its column widths come from the longest label.
 */
#include "catalogue_stats.h"

#include "document_rules.h"
#include "game/problem_zones.h"
#include "i18n/localization.h"
#include "models/document_reader.h"
#include "models/email_model.h"
#include "report_text.h"

#include <QLocale>

#include <algorithm>

namespace hw::admintool {
namespace {

// An e-mail counts toward the English columns only when its language equals this code exactly.
const QString english = QStringLiteral("en");

// This is a linear search. It returns nullptr for an id that was not seeded, so countUses skips
// such ids.
UseCount *find(std::vector<UseCount> &counts, const QString &id)
{
    auto it = std::find_if(counts.begin(), counts.end(), [&](const UseCount &c) { return c.id == id; });
    return it == counts.end() ? nullptr : &*it;
}

// A language missing from the seeded list, including the empty code of an e-mail without one, gets
// a fresh zero entry at the end. The returned reference is used before the vector grows again.
LanguageCount &languageEntry(std::vector<LanguageCount> &languages, const QString &code)
{
    auto it
        = std::find_if(languages.begin(), languages.end(), [&](const LanguageCount &l) { return l.language == code; });
    if (it != languages.end())
        return *it;
    languages.push_back({ code, 0, 0, {} });
    return languages.back();
}

// Counts each id once per e-mail, however often the e-mail lists it.
void countUses(std::vector<UseCount> &counts, QStringList ids, bool isEnglish)
{
    ids.removeDuplicates();
    for (const QString &id : ids)
        if (UseCount *c = find(counts, id)) {
            ++c->all;
            if (isEnglish)
                ++c->english;
        }
}

// A known code gains its language name, so "fr" gives "fr  French". A code that QLocale does not
// recognise, or maps to another language, stays bare.
QString languageLabel(const QString &code)
{
    const QLocale locale(code);
    if (locale.language() == QLocale::C || !locale.name().startsWith(code))
        return code;
    return code + QStringLiteral("  ") + QLocale::languageToString(locale.language());
}

// Counts in a column of their own, so a short one stands out.
QString plural(qsizetype n, const QString &one, const QString &many)
{
    // The count is padded to three characters, so "1 e-mail" and "12 e-mails" line up.
    return countText(n).rightJustified(3) + u' ' + (n == 1 ? one : many);
}

QString row(const QString &label, int labelWidth, const QStringList &cells)
{
    // Callers pass at most four cells. Text wider than its column is not cut, so it pushes the
    // rest of the line right.
    static const int widths[] = { 8, 10, 12, 16 };
    QString line = label.leftJustified(labelWidth);
    for (qsizetype i = 0; i < cells.size(); ++i)
        line += cells[i].rightJustified(widths[i]);
    return line;
}

QStringList unused(const std::vector<UseCount> &counts)
{
    QStringList ids;
    for (const UseCount &c : counts)
        if (c.all == 0)
            ids << c.id;
    return ids;
}

qsizetype usedCount(const std::vector<UseCount> &counts)
{
    // The used count is every seeded id minus those with no use at all.
    return qsizetype(counts.size()) - qsizetype(unused(counts).size());
}

// 1 to 3, or 0 when the e-mail gives none (or one the rules refuse, which validate reports).
qsizetype difficultyOf(const DocMap &email)
{
    // A missing, non-integer or out-of-range value lands in slot 0, which the report prints as
    // "Not given".
    const DocValue *value = email.find(u"difficulty");
    if (!value || !value->isInt() || value->toInt() < minDifficulty || value->toInt() > maxDifficulty)
        return 0;
    return qsizetype(value->toInt());
}

} // namespace

CatalogueStats catalogueStats(const Catalogue &catalogue)
{
    CatalogueStats stats;
    stats.version = catalogue.version;
    for (const QString &code : Localization::languageCodes())
        stats.languages.push_back({ code, 0, 0, {} });
    for (const QString &zone : problemZoneNames())
        stats.zones.push_back({ zone, 0, 0 });
    // Types and reasons are identified by their document key.
    for (const CatalogueDocument &d : catalogue.documents) {
        if (d.collection == u"phishingTypes")
            stats.types.push_back({ d.key, 0, 0 });
        else if (d.collection == u"phishingReasons")
            stats.reasons.push_back({ d.key, 0, 0 });
    }

    for (const CatalogueDocument &d : catalogue.documents) {
        if (d.collection != u"emails")
            continue;
        EmailModel email;
        // An e-mail that fails to parse is left out of every count.
        try {
            email = EmailModel::fromMap(d.body);
        } catch (const DocumentError &) {
            continue; // the catalogue reader has reported it
        }
        const QString language = email.language.value_or(QString());
        const bool isEnglish = language == english;
        LanguageCount &entry = languageEntry(stats.languages, language);
        ++entry.emails;
        ++stats.total.emails;
        if (email.isPhishing()) {
            ++entry.phishing;
            ++stats.total.phishing;
        }
        // The level, from 0 to 3, indexes the difficulty counts directly.
        const qsizetype level = difficultyOf(d.body);
        ++entry.difficulty[size_t(level)];
        ++stats.total.difficulty[size_t(level)];
        // Per-language uses are keyed by id without checking the seeded lists. The coverage table
        // reads only seeded ids from them.
        QStringList types = email.phishingTypes;
        types.removeDuplicates();
        for (const QString &id : types)
            ++entry.typeUses[id];
        QStringList reasons = email.reasons;
        reasons.removeDuplicates();
        for (const QString &id : reasons)
            ++entry.reasonUses[id];
        countUses(stats.types, email.phishingTypes, isEnglish);
        countUses(stats.reasons, email.reasons, isEnglish);
        countUses(stats.zones, email.problemZones, isEnglish);
    }
    return stats;
}

QStringList statsReport(const CatalogueStats &stats)
{
    QStringList lines;
    lines << QStringLiteral("Catalogue version ") + countText(qsizetype(stats.version)) << QString();

    const QString totalLabel = QStringLiteral("All languages");
    // The label column is as wide as the longest label, plus two blanks.
    int labelWidth = int(totalLabel.size());
    for (const LanguageCount &l : stats.languages)
        labelWidth = std::max(labelWidth, int(languageLabel(l.language).size()));
    labelWidth += 2;
    lines << row(QStringLiteral("Language"), labelWidth,
        { QStringLiteral("E-mails"), QStringLiteral("Phishing"), QStringLiteral("Legitimate"),
            QStringLiteral("Phishing share") });
    auto languageRow = [&](const QString &label, const LanguageCount &l) {
        return row(label, labelWidth,
            { countText(l.emails), countText(l.phishing), countText(l.legitimate()), shareText(l.phishing, l.emails) });
    };
    for (const LanguageCount &l : stats.languages)
        lines << languageRow(languageLabel(l.language), l);
    lines << languageRow(totalLabel, stats.total) << QString();

    // Slot 0 is printed last, after the three levels.
    lines << row(QStringLiteral("Difficulty"), labelWidth,
        { QStringLiteral("1 easy"), QStringLiteral("2 medium"), QStringLiteral("3 hard"),
            QStringLiteral("Not given") });
    auto difficultyRow = [&](const QString &label, const LanguageCount &l) {
        return row(label, labelWidth,
            { countText(l.difficulty[1]), countText(l.difficulty[2]), countText(l.difficulty[3]),
                countText(l.difficulty[0]) });
    };
    for (const LanguageCount &l : stats.languages)
        lines << difficultyRow(languageLabel(l.language), l);
    lines << difficultyRow(totalLabel, stats.total) << QString();

    // Each language on its own: a player of that language sees only its e-mails.
    lines << QStringLiteral("Coverage per language: types shown by at least %1 e-mails, reasons by at least %2")
                 .arg(countText(wantedTypeExamplesPerLanguage), countText(wantedReasonExamplesPerLanguage));
    lines << row(QStringLiteral("Language"), labelWidth, { QStringLiteral("Types"), QStringLiteral("Reasons") });
    QStringList gaps;
    for (const LanguageCount &l : stats.languages) {
        QStringList languageGaps;
        // The lambda returns "enough of all", for example "4 of 6". A shortfall is listed as a gap
        // only when the language has e-mails, so an empty language shows only its row.
        auto covered = [&](const std::vector<UseCount> &ids, const QHash<QString, qsizetype> &uses, qsizetype wanted,
                           const QString &kind) {
            qsizetype enough = 0;
            for (const UseCount &c : ids) {
                const qsizetype n = uses.value(c.id);
                if (n >= wanted)
                    ++enough;
                else if (l.emails > 0)
                    languageGaps << QStringLiteral("  ") + l.language + QStringLiteral("  ") + kind + u' ' + c.id + u' '
                            + plural(n, QStringLiteral("e-mail"), QStringLiteral("e-mails")).trimmed();
            }
            return countText(enough) + QStringLiteral(" of ") + countText(qsizetype(ids.size()));
        };
        const QString types = covered(stats.types, l.typeUses, wantedTypeExamplesPerLanguage, QStringLiteral("type"));
        const QString reasons
            = covered(stats.reasons, l.reasonUses, wantedReasonExamplesPerLanguage, QStringLiteral("reason"));
        lines << row(languageLabel(l.language), labelWidth, { types, reasons });
        // A few per language show where to write next without burying the table.
        constexpr qsizetype shownGaps = 5;
        // With 8 gaps, the first 5 are kept and followed by a line "and 3 more".
        if (languageGaps.size() > shownGaps) {
            const qsizetype more = languageGaps.size() - shownGaps;
            languageGaps = languageGaps.mid(0, shownGaps);
            languageGaps << QStringLiteral("  ") + l.language + QStringLiteral("  and ") + countText(more)
                    + QStringLiteral(" more");
        }
        gaps << languageGaps;
    }
    // The gaps of every language follow the whole coverage table.
    lines << gaps << QString();

    // One id width serves types, reasons and zones alike, so all three lists align.
    int idWidth = 0;
    for (const auto *list : { &stats.types, &stats.reasons, &stats.zones })
        for (const UseCount &c : *list)
            idWidth = std::max(idWidth, int(c.id.size()));
    idWidth += 2;

    // A type is well shown when it has enough English e-mails; its uses in other languages do not
    // count here.
    const auto wellShown = std::count_if(
        stats.types.begin(), stats.types.end(), [](const UseCount &c) { return c.english >= wantedEnglishExamples; });
    lines << QStringLiteral("Phishing types: %1 of %2 shown by at least %3 English e-mails")
                 .arg(countText(wellShown), countText(qsizetype(stats.types.size())), countText(wantedEnglishExamples));
    for (const UseCount &c : stats.types)
        lines << QStringLiteral("  ") + c.id.leftJustified(idWidth)
                + plural(c.english, QStringLiteral("English e-mail"), QStringLiteral("English e-mails"))
                + QStringLiteral(", ") + countText(c.all) + QStringLiteral(" in all")
                + (c.english < wantedEnglishExamples ? QStringLiteral("  (too few)") : QString());

    lines << QStringLiteral("Phishing reasons: %1 of %2 used")
                 .arg(countText(usedCount(stats.reasons)), countText(qsizetype(stats.reasons.size())));
    if (const QStringList never = unused(stats.reasons); !never.isEmpty())
        lines << QStringLiteral("  never used: ") + never.join(QStringLiteral(", "));

    lines << QStringLiteral("Problem zones: %1 of %2 used")
                 .arg(countText(usedCount(stats.zones)), countText(qsizetype(stats.zones.size())));
    // Each zone is listed with its count over all languages, including zones never used.
    for (const UseCount &c : stats.zones)
        lines << QStringLiteral("  ") + c.id.leftJustified(idWidth)
                + plural(c.all, QStringLiteral("e-mail"), QStringLiteral("e-mails"));
    return lines;
}

} // namespace hw::admintool
