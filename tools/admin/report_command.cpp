/*
 * Runs the report command: it parses and checks the options and that a store exists, reads the
 * results through the embedded back end, summarises them for the chosen organisation, start date
 * and language, and writes two CSV tables and one HTML page into the output folder. Argument
 * problems return exitUsage with a hint to run help; a missing store, a store error or a failed
 * write return exitFailed.
 */
#include "command_line.h"
#include "commands.h"
#include "data/local_firestore_db.h"
#include "data/store_backend.h"
#include "i18n/localization.h"
#include "report_page.h"
#include "report_tables.h"
#include "report_text.h"
#include "results_reader.h"
#include "store_access.h"

#include <QDir>
#include <QSaveFile>

namespace hw::admintool {
namespace {

void writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and commit() moves it into place, so a failed or short
    // write leaves any earlier file as it was; a short write counts as a failure.
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()).toStdString());
}

} // namespace

int runReport(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the players' results to a folder: players.csv (one row per player), answers.csv (one row per "
        "answer) and report.html (one page of charts that needs nothing else, to open or print). Players who share "
        "their results with neither the community nor their organisation are counted but never named. Text that "
        "players chose is escaped, and CSV cells that a spreadsheet would read as a formula start with an "
        "apostrophe."));
    const QCommandLineOption organisation(QStringLiteral("organisation"),
        QStringLiteral("Only the players of organisation NAME (capitals and outer blanks do not matter)."),
        QStringLiteral("NAME"));
    const QCommandLineOption since(QStringLiteral("since"),
        QStringLiteral("Only the answers from DATE on (ISO 8601: 2026-11-30 or 2026-11-30T08:00:00Z)."),
        QStringLiteral("DATE"));
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("The folder to write to; made when missing."), QStringLiteral("DIR"));
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("The language of level and knowledge-base names (default: en)."), QStringLiteral("L"),
        QStringLiteral("en"));
    parser.addOption(organisation);
    parser.addOption(since);
    parser.addOption(out);
    parser.addOption(language);
    parser.addOption(storeOption());
    const QString synopsis = QStringLiteral("[--organisation NAME] [--since DATE] --out DIR");
    // A value from parseCommandLine means it has already dealt with the command line, and that
    // value is the exit code.
    if (const auto exit = parseCommandLine(parser, QStringLiteral("report"), synopsis, arguments, 0, io))
        return *exit;

    // Prints the problem and a pointer to the help text, and gives the usage exit code so each
    // check can return it directly.
    auto usage = [&](const QString &problem) {
        io.complain(problem);
        io.complain(QStringLiteral("Run \"%1 report --help\" for help.").arg(toolName));
        return exitUsage;
    };
    // --out has no default, so leaving it out also reads as empty here.
    if (parser.value(out).isEmpty())
        return usage(QStringLiteral("Say where to write the report with --out DIR."));
    ReportScope scope;
    if (parser.isSet(organisation))
        scope.organisation = parser.value(organisation);
    if (parser.isSet(since)) {
        const auto date = DocDateTime::parse(parser.value(since));
        if (!date)
            return usage(QStringLiteral("--since needs an ISO 8601 date, such as 2026-11-30; found \"%1\".")
                             .arg(parser.value(since)));
        // Only the dateTime part of the parsed value goes into the scope.
        scope.since = date->dateTime;
    }
    const QString lang = parser.value(language);
    // The default en passes only if it is among the known codes; any other value is refused, and
    // the list of valid codes is shown.
    if (!Localization::languageCodes().contains(lang))
        return usage(QStringLiteral("--language must be one of %1.")
                         .arg(Localization::languageCodes().join(QStringLiteral(", "))));

    const QString store = storePath(parser.value(storeOption()));
    // Checked before opening, so the user gets a plain message rather than a store error.
    if (!storeExists(store)) {
        io.complain(QStringLiteral("There is no store at %1, so there are no results to report.").arg(store));
        return exitFailed;
    }
    try {
        // Through the document-store interface: what the game's back end hands out.
        const std::shared_ptr<Backend> backend = Backend::embedded(openStore(store));
        const ResultsData data = readResults(*backend->documents());
        const ResultsSummary summary = summarise(data, scope, lang);
        const QDir dir(parser.value(out));
        // mkpath also succeeds when the folder already exists, and makes any missing parents.
        if (!QDir().mkpath(dir.path()))
            throw std::runtime_error(QStringLiteral("cannot make the folder %1").arg(dir.path()).toStdString());
        // The files are written one at a time, so a failure part-way leaves the earlier ones
        // written and the later ones not.
        writeFile(dir, QStringLiteral("players.csv"), playersTable(summary, lang).bytes());
        writeFile(dir, QStringLiteral("answers.csv"), answersTable(summary, lang).bytes());
        writeFile(dir, QStringLiteral("report.html"),
            reportPage(summary, PageHeading { scope, QDateTime::currentDateTimeUtc(), lang }));
        io.say(QStringLiteral("%1 players (%2 counted only, as they do not share) and %3 answers written to %4")
                   .arg(countText(qsizetype(summary.players.size())), countText(summary.unnamedPlayers),
                       countText(qsizetype(summary.answers.size())), QDir::toNativeSeparators(dir.path())));
    } catch (const StoreError &e) {
        // Store failures are told apart from other failures, and both end with exitFailed.
        io.complain(QStringLiteral("Cannot read the results from %1: %2").arg(store, e.text()));
        return exitFailed;
    } catch (const std::runtime_error &e) {
        io.complain(QStringLiteral("Cannot write the report: ") + QString::fromUtf8(e.what()));
        return exitFailed;
    }
    return exitOk;
}

} // namespace hw::admintool
