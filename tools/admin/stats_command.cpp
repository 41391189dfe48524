#include "catalogue_stats.h"
#include "catalogue_validation.h"
#include "cloud_catalogue.h"
#include "command_line.h"
#include "commands.h"
#include "report_text.h"

namespace hw::admintool {
namespace {

// The catalogue a cloud project serves, read as the game reads it, counted as a folder is.
int statsOfCloud(const ToolIo &io)
{
    const auto project = configuredCloudProject(io);
    if (!project)
        return exitFailed;
    CloudCatalogue cloud(*project);
    std::optional<CloudCatalogue::ReadBack> read;
    try {
        read = cloud.readBack();
    } catch (const CloudError &e) {
        io.complain(QStringLiteral("Cannot read %1: %2").arg(project->label(), e.text()));
        return exitFailed;
    }
    if (!read) {
        io.complain(QStringLiteral("%1 holds no catalogue; push one with \"%2 catalogue import --firestore PATH\".")
                        .arg(project->label(), toolName));
        return exitFailed;
    }
    for (const QString &line : statsReport(catalogueStats(read->catalogue)))
        io.say(line);
    bool complete = true;
    for (const QString &problem : read->unreadable) {
        io.complain(QStringLiteral("Left out, cannot be read: ") + problem);
        complete = false;
    }
    // An e-mail the game's query does not serve (unverified, without "lastUpdated", or
    // damaged) is one no player will see.
    const qsizetype served = read->catalogue.count(QStringLiteral("emails"));
    if (served != read->pushedEmails) {
        io.complain(QStringLiteral("%1 serves %2 e-mails to players, but the catalogue pushed to it had %3.")
                        .arg(project->label(), countText(served), countText(read->pushedEmails)));
        complete = false;
    }
    return complete ? exitOk : exitFailed;
}

} // namespace

int runStats(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Counts the e-mails of a catalogue per language, phishing and legitimate, and shows what they cover: how "
        "many English e-mails show each phishing type, which phishing reasons and which problem zones are used."));
    parser.addPositionalArgument(QStringLiteral("PATH"),
        QStringLiteral("A catalogue folder, or one e-mail file of a catalogue; none with --firestore."));
    const QCommandLineOption firestore(QStringLiteral("firestore"),
        QStringLiteral("Count the catalogue the configured cloud project (FIREBASE_PROJECT_ID) serves, read with the "
                       "game's own e-mail query, with the service bearer token in %1, or on the emulator named by "
                       "FIRESTORE_EMULATOR_HOST.")
            .arg(firestoreTokenVariable));
    parser.addOption(firestore);
    // Whether a path is expected depends on the option, so the line is looked at first.
    const bool fromCloud = arguments.contains(QStringLiteral("--firestore"));
    if (const auto exit = parseCommandLine(parser, QStringLiteral("catalogue stats"),
            QStringLiteral("[options] PATH | --firestore"), arguments, fromCloud ? 0 : 1, io))
        return *exit;
    if (fromCloud)
        return statsOfCloud(io);

    const QString path = parser.positionalArguments().constFirst();
    const auto checked = checkCatalogueFor(path, io);
    if (!checked)
        return exitFailed;
    const CatalogueCheck &check = *checked;
    for (const QString &line : statsReport(catalogueStats(check.catalogue)))
        io.say(line);
    if (check.isValid())
        return exitOk;
    // Counts of a broken catalogue still help while it is being written, but they leave
    // out what could not be read, so they are not passed off as the whole truth.
    io.complain(QStringLiteral("%1 has %2 problem(s); these counts leave out what could not be read. Run \"%3 "
                               "catalogue validate %1\" for the list.")
                    .arg(path, countText(qsizetype(check.errors.size())), toolName));
    return exitFailed;
}

} // namespace hw::admintool
