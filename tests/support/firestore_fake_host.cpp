// hookwarden-firestore-fake: the tests' Firestore REST fake as a program of its own, so that
// the game (hookwarden --check-backend, or a whole session) can play on a local cloud back end
// beside the Firebase Authentication emulator:
//   hookwarden-firestore-fake [--port N] [--project ID] [--catalogue FOLDER | --no-catalogue]
// It prints "127.0.0.1:PORT" (what FIRESTORE_EMULATOR_HOST takes) as its first line and
// serves until it is terminated. It is as strict as in the tests: values must be encoded as
// the service encodes them, and a request without a player's token is refused.
#include "data/catalogue_import.h"
#include "firestore_rest_fake.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hookwarden-firestore-fake"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A local stand-in for Cloud Firestore's REST interface, for trying the game's cloud back end."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("The port on 127.0.0.1 (default: a free one; the first line printed says which)."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption project(QStringLiteral("project"),
        QStringLiteral("The project id, as FIREBASE_PROJECT_ID gives it (default demo-hookwarden)."),
        QStringLiteral("id"), QStringLiteral("demo-hookwarden"));
    const QCommandLineOption catalogue(QStringLiteral("catalogue"),
        QStringLiteral("The catalogue folder the documents start from (default: the one built into the game)."),
        QStringLiteral("folder"), hw::bundledCatalogueFolder());
    const QCommandLineOption empty(
        QStringLiteral("no-catalogue"), QStringLiteral("Start without documents, for an import to fill."));
    parser.addOptions({ port, project, catalogue, empty });
    parser.process(app);

    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535)
        return fail(QStringLiteral("--port takes a number from 0 to 65535"));
    if (parser.value(project).isEmpty())
        return fail(QStringLiteral("--project takes a project id"));

    hw::testing::FirestoreRestFake fake(parser.value(project), quint16(portNumber));
    qsizetype seeded = 0;
    if (!parser.isSet(empty)) {
        const hw::Catalogue documents = hw::loadCatalogue(parser.value(catalogue));
        if (!documents.isValid()) {
            for (const hw::CatalogueFileError &error : documents.errors)
                std::fprintf(stderr, "%s: %s\n", qPrintable(error.file), qPrintable(error.message));
            return fail(QStringLiteral("The catalogue in %1 cannot be served").arg(parser.value(catalogue)));
        }
        for (const hw::CatalogueDocument &doc : documents.documents)
            fake.put(doc.collection, doc.key, doc.body);
        seeded = qsizetype(documents.documents.size());
    }

    // Whoever started it reads the address from the first line.
    std::fprintf(stdout, "%s\n", qPrintable(fake.hostAndPort()));
    std::fflush(stdout);
    std::fprintf(stderr, "Serving project %s with %lld catalogue documents; stop with Ctrl+C\n",
        qPrintable(fake.projectId()), static_cast<long long>(seeded));
    // The documents live in memory only: a signal that ends the process loses nothing else.
    return QCoreApplication::exec();
}
