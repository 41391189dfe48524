/*
 * Runs "import-eml". It checks the filing options (language, phishing or legitimate, zones,
 * reasons, types, difficulty, allowed hosts), then loads the target catalogue to confirm that the
 * given reason and type ids exist there and that the message's id is new. It then reads the .eml,
 * turns it into a catalogue e-mail through a HostRewriter, and appends it to
 * emails/<language>.json while raising the manifest's version by one. Each file is written through
 * QSaveFile, so it is replaced whole or not at all, and the manifest is written first. Option
 * mistakes exit with exitUsage, other problems with exitFailed; on success the host mapping is
 * printed, sorted.
 */
#include "command_line.h"
#include "commands.h"
#include "data/catalogue_import.h"
#include "document_rules.h"
#include "eml_import.h"
#include "game/problem_zones.h"
#include "i18n/localization.h"
#include "models/doc_json.h"
#include "report_text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace hw::admintool {
namespace {

// "a,b" and repeated options alike.
QStringList listOption(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // Example: "--zones a,b --zones ' b ,,c'" gives the values "a,b" and " b ,,c". Splitting skips
    // the empty piece, trimming turns " b " into "b", and removing duplicates leaves a, b, c in
    // their first-seen order.
    QStringList out;
    for (const QString &value : parser.values(option))
        for (const QString &item : value.split(u',', Qt::SkipEmptyParts))
            out << item.trimmed();
    // A piece made only of spaces trims to empty and is dropped here.
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

void save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // If open fails, write and commit are never tried. A short write or a failed commit leaves the
    // target file untouched, and the std::runtime_error is caught at the end of runImportEml.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

DocMap readObject(const QString &path)
{
    QFile file(path);
    // Both failures throw std::runtime_error with the path in the message, for the catch at the
    // end of runImportEml.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    const DocValue value = docjson::parse(file.readAll());
    if (!value.isMap())
        throw std::runtime_error(QStringLiteral("%1 is not a JSON object").arg(path).toStdString());
    return value.toMap();
}

// The ids of one collection of the catalogue, as its reader sees them.
QSet<QString> idsOf(const Catalogue &catalogue, const QString &collection)
{
    QSet<QString> ids;
    // Only the keys of documents in the named collection count, so a reason id never satisfies a
    // type check or the other way round.
    for (const CatalogueDocument &d : catalogue.documents)
        if (d.collection == collection)
            ids.insert(d.key);
    return ids;
}

// What of the filing the catalogue's knowledge base and the game do not know.
QStringList unknown(const QStringList &given, const QSet<QString> &known)
{
    // Keeps the order in which the ids were given, so the complaint lists them as the user wrote
    // them.
    QStringList out;
    for (const QString &id : given)
        if (!known.contains(id))
            out << id;
    return out;
}

} // namespace

int runImportEml(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Turns a real message (an .eml file, as mail programs save them) into an e-mail of a catalogue: its "
        "sender, recipients, date, subject, HTML (or text), attachment names and inline pictures. Every address and "
        "link host is rewritten to a reserved example domain that keeps its look (paypa1-secure.com becomes "
        "paypa1-secure.example), unless it is on the allow-list or --keep-addresses is given. The e-mail is added to "
        "emails/L.json of the catalogue and the catalogue's version goes up by one, so \"catalogue import\" takes it. "
        "Display names and the text are kept as they are: read the e-mail before you share the catalogue."));
    parser.addPositionalArgument(QStringLiteral("FILE.eml"), QStringLiteral("The message to import."));
    const QCommandLineOption language(
        QStringLiteral("language"), QStringLiteral("The language of the message (a game language code)."), "L");
    const QCommandLineOption phishing(
        QStringLiteral("phishing"), QStringLiteral("The message is phishing; give --zones, --reasons and --types."));
    const QCommandLineOption legitimate(QStringLiteral("legitimate"), QStringLiteral("The message is legitimate."));
    const QCommandLineOption zones(QStringLiteral("zones"),
        QStringLiteral("The problem zones that give the message away, separated by commas (%1).")
            .arg(problemZoneNames().join(QStringLiteral(", "))),
        QStringLiteral("LIST"));
    const QCommandLineOption reasons(QStringLiteral("reasons"),
        QStringLiteral("Phishing reason ids of the catalogue's knowledge base, separated by commas."),
        QStringLiteral("LIST"));
    const QCommandLineOption types(QStringLiteral("types"),
        QStringLiteral("Phishing type ids of the catalogue's knowledge base, separated by commas."),
        QStringLiteral("LIST"));
    const QCommandLineOption difficulty(QStringLiteral("difficulty"),
        QStringLiteral("How hard the message is to see through: 1 (easy) to 3 (hard)."), QStringLiteral("N"));
    const QCommandLineOption allowHost(QStringLiteral("allow-host"),
        QStringLiteral("A host (and its subdomains) to keep as it is; may be given more than once."),
        QStringLiteral("HOST"));
    const QCommandLineOption keepAddresses(
        QStringLiteral("keep-addresses"), QStringLiteral("Keep every address and link host as it is."));
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("The catalogue folder to add the e-mail to."), QStringLiteral("DIR"));
    parser.addOptions(
        { language, phishing, legitimate, zones, reasons, types, difficulty, allowHost, keepAddresses, out });
    const QString synopsis = QStringLiteral(
        "FILE.eml --language L (--phishing --zones LIST --reasons LIST --types LIST | --legitimate) --out DIR");
    if (const auto exit = parseCommandLine(parser, QStringLiteral("import-eml"), synopsis, arguments, 1, io))
        return *exit;

    // Prints the problem, the synopsis and a hint to run --help, and returns exitUsage so each
    // check below can return usage(...) directly.
    auto usage = [&](const QString &problem) {
        io.complain(problem);
        io.complain(QStringLiteral("Usage: %1 import-eml %2").arg(toolName, synopsis));
        io.complain(QStringLiteral("Run \"%1 import-eml --help\" for help.").arg(toolName));
        return exitUsage;
    };
    EmlFiling filing;
    filing.language = parser.value(language);
    // The language also picks the file the e-mail goes into, emails/L.json.
    if (!Localization::languageCodes().contains(filing.language))
        return usage(QStringLiteral("--language must be one of %1.")
                         .arg(Localization::languageCodes().join(QStringLiteral(", "))));
    // Exactly one of the two must be given: both or neither is a usage error.
    if (parser.isSet(phishing) == parser.isSet(legitimate))
        return usage(QStringLiteral("Say whether the message is phishing: --phishing or --legitimate."));
    filing.phishing = parser.isSet(phishing);
    filing.zones = listOption(parser, zones);
    filing.reasons = listOption(parser, reasons);
    filing.types = listOption(parser, types);
    // Emptiness is judged after listOption, so "--zones ," counts as no zones.
    if (filing.phishing && (filing.zones.isEmpty() || filing.reasons.isEmpty() || filing.types.isEmpty()))
        return usage(QStringLiteral("A phishing message needs --zones, --reasons and --types: players are asked "
                                    "for each at a level of the game."));
    // Here it is isSet, not emptiness, that counts: even an empty --zones is refused for a
    // legitimate message.
    if (!filing.phishing && (parser.isSet(zones) || parser.isSet(reasons) || parser.isSet(types)))
        return usage(QStringLiteral("A legitimate message has no --zones, --reasons or --types."));
    // Zones are checked against the game's own zone names before anything is read from disk;
    // reasons and types need the catalogue, so they are checked later.
    if (const QStringList bad
        = unknown(filing.zones, QSet<QString>(problemZoneNames().begin(), problemZoneNames().end()));
        !bad.isEmpty())
        return usage(QStringLiteral("Not a problem zone: %1 (the zones: %2).")
                         .arg(bad.join(QStringLiteral(", ")), problemZoneNames().join(QStringLiteral(", "))));
    if (parser.isSet(difficulty)) {
        bool ok = false;
        // Anything that is not a whole number, such as "2.5" or "two", fails toLongLong; values
        // outside minDifficulty..maxDifficulty fail the range check. Without the option,
        // filing.difficulty keeps its default.
        const qint64 n = parser.value(difficulty).toLongLong(&ok);
        if (!ok || n < minDifficulty || n > maxDifficulty)
            return usage(QStringLiteral("--difficulty must be 1, 2 or 3."));
        filing.difficulty = n;
    }
    filing.keepAddresses = parser.isSet(keepAddresses);
    // Unlike zones, the allow-list values are not split on commas. HostRewriter trims and
    // lowercases them and drops empty ones.
    filing.allowedHosts = parser.values(allowHost);
    if (parser.value(out).isEmpty())
        return usage(QStringLiteral("Say which catalogue folder to add the e-mail to with --out DIR."));

    const QString emlPath = parser.positionalArguments().constFirst();
    const QDir catalogue(parser.value(out));
    // The presence of manifest.json is the only test of the folder here; the other checks depend
    // on what loadCatalogue reads.
    if (!QFileInfo(catalogue.filePath(QStringLiteral("manifest.json"))).isFile()) {
        io.complain(QStringLiteral("%1 is not a catalogue folder: it has no manifest.json.").arg(catalogue.path()));
        return exitFailed;
    }
    // Reasons and types are checked against this catalogue's knowledge base, not against any
    // store.
    const Catalogue existing = loadCatalogue(catalogue.path());
    const QStringList badReasons = unknown(filing.reasons, idsOf(existing, QStringLiteral("phishingReasons")));
    const QStringList badTypes = unknown(filing.types, idsOf(existing, QStringLiteral("phishingTypes")));
    if (!badReasons.isEmpty() || !badTypes.isEmpty()) {
        if (!badReasons.isEmpty())
            io.complain(QStringLiteral("Not a phishing reason of %1: %2").arg(catalogue.path(), badReasons.join(", ")));
        if (!badTypes.isEmpty())
            io.complain(QStringLiteral("Not a phishing type of %1: %2").arg(catalogue.path(), badTypes.join(", ")));
        io.complain(QStringLiteral("Nothing was imported."));
        return exitFailed;
    }

    QFile file(emlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        io.complain(QStringLiteral("Cannot read %1: %2").arg(emlPath, file.errorString()));
        return exitFailed;
    }
    const QByteArray bytes = file.readAll();
    // The id is computed from the language and the file's bytes alone. An id already among the
    // catalogue's e-mails is refused before the message is parsed or any file is touched.
    const QString emailId = importedEmailId(filing.language, bytes);
    if (idsOf(existing, QStringLiteral("emails")).contains(emailId)) {
        io.complain(
            QStringLiteral("%1 is already in the catalogue as %2; nothing was imported.").arg(emlPath, emailId));
        return exitFailed;
    }

    try {
        const EmlMessage message = readEml(bytes);
        // A fresh rewriter for each message, so the mapping printed at the end covers this message
        // only.
        HostRewriter rewriter(filing.allowedHosts);
        const DocMap email = catalogueEmail(message, filing, emailId, &rewriter);

        const QString emailsFile = catalogue.filePath(QStringLiteral("emails/%1.json").arg(filing.language));
        // The default used when the language has no e-mail file yet. An existing file replaces
        // this default entirely and must itself hold a documents list.
        DocMap emails { { QStringLiteral("kind"), QStringLiteral("emails") },
            { QStringLiteral("documents"), DocList {} } };
        if (QFileInfo::exists(emailsFile))
            emails = readObject(emailsFile);
        const DocValue *documents = emails.find(u"documents");
        if (!documents || !documents->isList())
            throw std::runtime_error(QStringLiteral("%1 has no list of documents").arg(emailsFile).toStdString());
        // The list is copied, extended and stored back under the same key; existing documents keep
        // their order, and the new e-mail goes last.
        DocList list = documents->toList();
        list.emplace_back(email);
        emails.insert(QStringLiteral("documents"), list);

        DocMap manifest = readObject(catalogue.filePath(QStringLiteral("manifest.json")));
        const DocValue *version = manifest.find(u"version");
        // The version must be an integer. Example: 7 becomes 8, which makes "catalogue import" see
        // the catalogue as newer than a store that holds 7.
        if (!version || !version->isInt())
            throw std::runtime_error("the catalogue's manifest has no whole version number");
        const std::int64_t newVersion = version->toInt() + 1;
        manifest.insert(QStringLiteral("version"), newVersion);

        // mkpath also succeeds when the folder already exists; it matters only when this is the
        // first e-mail file.
        if (!QDir().mkpath(catalogue.filePath(QStringLiteral("emails"))))
            throw std::runtime_error("cannot make the catalogue's emails folder");
        // The version first: a version raised without its e-mail costs nothing, an e-mail
        // without a raised version would never reach a store that holds the catalogue.
        save(catalogue.filePath(QStringLiteral("manifest.json")), docjson::serialize(DocValue(manifest), true) + '\n');
        save(emailsFile, docjson::serialize(DocValue(emails), true) + '\n');

        io.say(QStringLiteral("Imported %1 as %2 into %3 (catalogue version %4).")
                   .arg(emlPath, emailId, QDir::toNativeSeparators(emailsFile), countText(qsizetype(newVersion))));
        // QHash keys come in no fixed order, so they are sorted to make the summary stable.
        QStringList hosts = rewriter.rewritten().keys();
        hosts.sort();
        for (const QString &h : hosts)
            io.say(QStringLiteral("  %1 -> %2").arg(h, rewriter.rewritten().value(h)));
    } catch (const EmlError &e) {
        io.complain(QStringLiteral("Cannot import %1: %2. Nothing was imported.").arg(emlPath, e.text()));
        return exitFailed;
    } catch (const std::runtime_error &e) {
        io.complain(QStringLiteral("Cannot add to %1: %2. Nothing was imported.")
                        .arg(catalogue.path(), QString::fromUtf8(e.what())));
        return exitFailed;
    }
    return exitOk;
}

} // namespace hw::admintool
