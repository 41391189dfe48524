/*
 * Runs "catalogue import". It parses the options, refuses any path that is not a folder, and
 * validates the catalogue with checkCatalogue. It then either plans the changes and pushes them to
 * the configured cloud project, or imports into the embedded store. Every path that gets as far as
 * a decision ends in reportOutcome, which turns an ImportReport into messages and an exit code;
 * printChanges and listKeys format each collection's counts and keys beneath it. Store and cloud
 * exceptions are caught here and become exitFailed with a message that says how much, if anything,
 * was written.
 */
#include "catalogue_validation.h"
#include "cloud_catalogue.h"
#include "command_line.h"
#include "commands.h"
#include "data/local_firestore_db.h"
#include "import_progress.h"
#include "report_text.h"
#include "store_access.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace hw::admintool {
namespace {

// The heading shown for a collection; any name other than these three is shown as it is.
QString collectionLabel(const QString &collection)
{
    if (collection == u"emails")
        return QStringLiteral("E-mails");
    if (collection == u"phishingTypes")
        return QStringLiteral("Phishing types");
    if (collection == u"phishingReasons")
        return QStringLiteral("Phishing reasons");
    return collection;
}

// Keys after a heading, as many to a line as fit in a terminal's width.
void listKeys(const ToolIo &io, const QString &heading, const QStringList &keys)
{
    if (keys.isEmpty())
        return;
    // The width is counted in characters, not measured against the real terminal.
    constexpr qsizetype width = 100;
    const QString start = QStringLiteral("  ") + heading + QStringLiteral(": ");
    const qsizetype indent = start.size();
    QString line = start;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Every key but the last carries a trailing comma, and the comma counts toward the width
        // check below.
        const QString item = keys[i] + (i + 1 < keys.size() ? QStringLiteral(",") : QString());
        // A new line starts only when the current line already holds a key and the space plus this
        // item would pass the width. The first key of a line is always placed, however long, so no
        // key is dropped. Example: with "  added: " (9 characters), a line of 95 and the item
        // "abcdef," (7) give 95+1+7=103, which is over 100. The line is printed, and the item
        // starts a new one padded with 9 spaces so it lines up under the first key.
        if (line.size() > indent && line.size() + 1 + item.size() > width) {
            io.say(line);
            line = QString(indent, u' ');
        } else if (line.size() > indent) {
            line += u' ';
        }
        line += item;
    }
    // Never empty here: the early return above ensures at least one key was added.
    io.say(line);
}

void printChanges(const ToolIo &io, const ImportReport &report, bool dryRun)
{
    for (const CatalogueChanges &c : report.changes) {
        // The same four counts, worded as the future for a dry run and the past after a write. The
        // key lists below print only for non-empty lists.
        const QString counts = dryRun ? QStringLiteral("%1 to add, %2 to change, %3 to remove, %4 unchanged")
                                      : QStringLiteral("%1 added, %2 changed, %3 removed, %4 unchanged");
        io.say(collectionLabel(c.collection) + QStringLiteral(": ")
            + counts.arg(countText(c.added.size()), countText(c.changed.size()), countText(c.removed.size()),
                countText(c.unchanged)));
        listKeys(io, dryRun ? QStringLiteral("to add") : QStringLiteral("added"), c.added);
        listKeys(io, dryRun ? QStringLiteral("to change") : QStringLiteral("changed"), c.changed);
        listKeys(io, dryRun ? QStringLiteral("to remove") : QStringLiteral("removed"), c.removed);
    }
}

QString heldVersion(const ImportReport &report)
{
    // An empty storeVersion means the store holds no catalogue at all, which is reported
    // differently from any version number.
    return report.storeVersion ? QStringLiteral("catalogue version ") + countText(qsizetype(*report.storeVersion))
                               : QStringLiteral("no catalogue");
}

int reportOutcome(const ToolIo &io, const ImportReport &report, const QString &store)
{
    const QString version = countText(qsizetype(report.catalogueVersion));
    // Each handled outcome returns its own exit code. Invalid breaks out to the shared failure
    // message below, and so would any value outside these cases, since the switch has no default.
    switch (report.outcome) {
    case ImportReport::Outcome::Imported:
        io.say(QStringLiteral("Imported catalogue version %1 into %2, which held %3.")
                   .arg(version, store, heldVersion(report)));
        printChanges(io, report, false);
        io.say(QStringLiteral("Players, their answers and feedback were left as they were."));
        return exitOk;
    case ImportReport::Outcome::WouldImport:
        io.say(QStringLiteral("Dry run: importing catalogue version %1 into %2, which holds %3, would make these "
                              "changes. Nothing was written.")
                   .arg(version, store, heldVersion(report)));
        printChanges(io, report, true);
        return exitOk;
    // Not a failure: a store that already holds this version or a newer one exits with exitOk, and
    // the message points to --force.
    case ImportReport::Outcome::UpToDate:
        io.say(QStringLiteral("%1 already holds %2, and this catalogue is version %3: nothing was imported. Raise "
                              "\"version\" in manifest.json for a new catalogue, or use --force to import it anyway.")
                   .arg(store, heldVersion(report), version));
        return exitOk;
    case ImportReport::Outcome::Invalid:
        break;
    }
    io.complain(QStringLiteral("The catalogue has errors; nothing was imported."));
    return exitFailed;
}

// The same decision as an import into the embedded store, then the changes pushed in
// batches.
int importIntoCloud(const ToolIo &io, const CatalogueCheck &check, const ImportOptions &options)
{
    // With no project configured, the command fails here before anything is read from the cloud.
    const auto project = configuredCloudProject(io);
    if (!project)
        return exitFailed;
    CloudCatalogue cloud(*project);
    const QString target = project->label();
    ImportReport report;
    try {
        // planImport compares the catalogue with what the cloud holds. Only WouldImport leads to a
        // push, and a dry run stops even then. So UpToDate, Invalid and dry runs are all reported
        // without a write.
        report = planImport(check.catalogue, cloud.held(), options.force);
        if (report.outcome != ImportReport::Outcome::WouldImport || options.dryRun)
            return reportOutcome(io, report, target);
        ImportProgress progress(io.err, io.errIsTerminal);
        // The push is given the report, so it writes the changes planImport worked out rather than
        // deciding again.
        cloud.push(check.catalogue, report, progress.callback());
        progress.finish();
    } catch (const CloudPushError &e) {
        io.complain(e.text());
        io.complain(QStringLiteral("%1 of %2 documents were written before it; the catalogue's version was not "
                                   "recorded, so importing again finishes the job.")
                        .arg(countText(e.written), countText(e.total)));
        return exitFailed;
    } catch (const CloudError &e) {
        io.complain(QStringLiteral("Cannot import into %1: %2").arg(target, e.text()));
        io.complain(QStringLiteral("Nothing was imported."));
        return exitFailed;
    }
    // planImport said WouldImport. After a successful push the report is relabelled Imported, so
    // reportOutcome prints the past-tense wording.
    report.outcome = ImportReport::Outcome::Imported;
    return reportOutcome(io, report, target);
}

} // namespace

int runImport(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Replaces the e-mails and the knowledge base of the game's embedded store with those of a catalogue, in one "
        "transaction, when the catalogue's version is newer than the store's. Players, their answers and feedback "
        "are never touched. The catalogue must pass \"catalogue validate\" first; otherwise nothing is imported. "
        "With --firestore, the cloud project's e-mails and knowledge base are replaced instead, in commits of at most "
        "500 documents; the catalogue's version is written last, so an import cut short is finished by running it "
        "again."));
    parser.addPositionalArgument(
        QStringLiteral("PATH"), QStringLiteral("A catalogue folder (manifest.json, emails/, knowledge_base/)."));
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"), QStringLiteral("Print what would change and write nothing."));
    const QCommandLineOption force(QStringLiteral("force"),
        QStringLiteral("Import even when the store holds this catalogue version or a newer one."));
    const QCommandLineOption firestore(QStringLiteral("firestore"),
        QStringLiteral("Import into the configured cloud project (FIREBASE_PROJECT_ID) instead of the embedded "
                       "store, with the service bearer token in %1, or into the emulator named by "
                       "FIRESTORE_EMULATOR_HOST.")
            .arg(firestoreTokenVariable));
    parser.addOptions({ dryRun, force, storeOption(), firestore });
    // When parseCommandLine returns a value (help was asked for, or the arguments were wrong), the
    // command ends with that code and does nothing else.
    if (const auto exit = parseCommandLine(
            parser, QStringLiteral("catalogue import"), QStringLiteral("[options] PATH"), arguments, 1, io))
        return *exit;

    // Each of these options names the target store, so giving both is a usage error rather than a
    // silent choice.
    if (parser.isSet(firestore) && parser.isSet(storeOption())) {
        io.complain(QStringLiteral("--firestore and --store name two different stores; give one of them."));
        return exitUsage;
    }
    const QString path = parser.positionalArguments().constFirst();
    if (!QFileInfo(path).isDir()) {
        // One file alone would replace every e-mail of the store with its own few.
        io.complain(path
            + QStringLiteral(": not a catalogue folder; import takes a whole catalogue (manifest.json, "
                             "emails/, knowledge_base/). Nothing was imported."));
        return exitFailed;
    }
    // Every validation error is printed, followed by the count, before failing; nothing is opened
    // or written for an invalid catalogue.
    const CatalogueCheck check = checkCatalogue(path);
    if (!check.isValid()) {
        for (const ValidationError &e : check.errors)
            io.complain(e.text());
        io.complain(QStringLiteral("%1 has %2 problem(s). Nothing was imported.")
                        .arg(path, countText(qsizetype(check.errors.size()))));
        return exitFailed;
    }

    // The third member, the progress callback, stays empty here. The local write path fills in a
    // copy, and the cloud path hands its own callback to push instead.
    const ImportOptions options { parser.isSet(dryRun), parser.isSet(force), {} };
    if (parser.isSet(firestore))
        return importIntoCloud(io, check, options);
    const QString store = storePath(parser.value(storeOption()));
    try {
        if (options.dryRun && !storeExists(store)) {
            // What an import would do to a store it has yet to make, worked out on an
            // empty store of the tool's own: a dry run leaves no file behind.
            QTemporaryDir scratch;
            // empty is declared after scratch, so the database is destroyed before the temporary
            // folder is removed at the return. The report is computed before either happens.
            LocalFirestoreDB empty(QDir(scratch.path()).filePath(QStringLiteral("store.sqlite")));
            io.say(QStringLiteral("There is no store at %1 yet; an import would make one.").arg(store));
            return reportOutcome(io, importCatalogue(empty, check.catalogue, options), store);
        }
        // openStore may have made a new store or replaced an unusable one. A replacement goes to
        // the error stream because it moved the user's old file aside.
        const auto db = openStore(store);
        if (db->opening().outcome == StoreOpening::Outcome::Created)
            io.say(QStringLiteral("Made a new store at %1.").arg(store));
        else if (db->opening().outcome == StoreOpening::Outcome::Reset)
            io.complain(QStringLiteral("The store at %1 could not be used (%2); it was kept at %3 and a new one made.")
                            .arg(store, db->opening().problem, db->opening().movedTo));
        ImportProgress progress(io.err, io.errIsTerminal);
        ImportOptions withProgress = options;
        withProgress.progress = progress.callback();
        // Unlike the cloud path, a single importCatalogue call both decides and writes, and it
        // honours the dry-run flag in the options itself.
        const ImportReport report = importCatalogue(*db, check.catalogue, withProgress);
        progress.finish();
        return reportOutcome(io, report, store);
    } catch (const StoreError &e) {
        io.complain(QStringLiteral("Cannot import into %1: %2").arg(store, e.text()));
        io.complain(QStringLiteral("Nothing was imported."));
        return exitFailed;
    }
}

} // namespace hw::admintool
