/*
 * Runs the catalogue validate command. It parses one PATH and hands it to checkCatalogueFor, then
 * prints each ValidationError's text to the error stream. Any problem ends with a count of
 * problems and exit status 1; otherwise one summary line goes to the output stream with status 0.
 * For a whole catalogue the summary counts e-mails, the distinct languages they use, phishing
 * types and phishing reasons; a lone file gets only "valid.".
 */
#include "catalogue_validation.h"
#include "command_line.h"
#include "commands.h"
#include "report_text.h"

#include <QSet>

namespace hw::admintool {
namespace {

QString summary(const QString &path, const CatalogueCheck &check)
{
    // A lone file gets the bare verdict and no counts.
    if (check.isLoneFile)
        return path + QStringLiteral(": valid.");
    // A set, so each language counts once however many e-mails use it; documents outside emails,
    // or whose language is missing or not text, add nothing.
    QSet<QString> languages;
    for (const CatalogueDocument &d : check.catalogue.documents)
        if (const DocValue *language = d.body.find(u"language");
            d.collection == u"emails" && language && language->isText())
            languages.insert(language->toText());
    const Catalogue &c = check.catalogue;
    return QStringLiteral("%1: valid catalogue version %2: %3 e-mails in %4 languages, %5 phishing types, "
                          "%6 phishing reasons.")
        .arg(path, countText(qsizetype(c.version)), countText(c.count(QStringLiteral("emails"))),
            countText(languages.size()), countText(c.count(QStringLiteral("phishingTypes"))),
            countText(c.count(QStringLiteral("phishingReasons"))));
}

} // namespace

int runValidate(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks a catalogue against every rule of the game: each file of the kind its folder holds, with the keys "
        "the game needs; identifiers used once; problem zones among the game's eight; every reason and phishing "
        "type of an e-mail in the knowledge base; every name and description of the knowledge base a translation "
        "key; e-mails in the game's ten languages. Each problem is printed as FILE: JSON PATH: what is wrong. The "
        "exit status is 0 only when there is no problem."));
    parser.addPositionalArgument(QStringLiteral("PATH"),
        QStringLiteral("A catalogue folder (manifest.json, emails/, knowledge_base/), or one "
                       "file of a catalogue, which is checked with the rest of the catalogue "
                       "built into the game."));
    if (const auto exit = parseCommandLine(
            parser, QStringLiteral("catalogue validate"), QStringLiteral("[options] PATH"), arguments, 1, io))
        return *exit;

    // Reached only when parseCommandLine returned no exit status; the PATH is then the first
    // positional argument.
    const QString path = parser.positionalArguments().constFirst();
    const auto checked = checkCatalogueFor(path, io);
    // An empty result means the check could not run at all, which counts as a failure rather than
    // a usage error.
    if (!checked)
        return exitFailed;
    const CatalogueCheck &check = *checked;
    for (const ValidationError &e : check.errors)
        io.complain(e.text());
    // The noun follows the count: one error gives "problem", any other number gives "problems".
    if (!check.isValid()) {
        const qsizetype n = qsizetype(check.errors.size());
        io.complain(QStringLiteral("%1: %2 %3; not valid.")
                        .arg(path, countText(n), n == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
        return exitFailed;
    }
    io.say(summary(path, check));
    return exitOk;
}

} // namespace hw::admintool
