#include "catalogue_stats.h"
#include "catalogue_validation.h"
#include "command_line.h"
#include "commands.h"
#include "report_text.h"

namespace hw::admintool {

int runStats(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Counts the e-mails of a catalogue per language, phishing and legitimate, and shows what they cover: how "
        "many English e-mails show each phishing type, which phishing reasons and which problem zones are used."));
    parser.addPositionalArgument(
        QStringLiteral("PATH"), QStringLiteral("A catalogue folder, or one e-mail file of a catalogue."));
    if (const auto exit = parseCommandLine(
            parser, QStringLiteral("catalogue stats"), QStringLiteral("[options] PATH"), arguments, 1, io))
        return *exit;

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
