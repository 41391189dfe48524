#pragma once

#include "data/catalogue_import.h"
#include "data/firestore_rest_client.h"
#include "tool_io.h"

#include <QNetworkAccessManager>

#include <optional>
#include <stdexcept>

namespace hw::admintool {

// The service bearer token of a cloud project is read from this variable alone: a token on
// the command line would sit in the shell's history and in every process listing.
inline const QString firestoreTokenVariable = QStringLiteral("HOOKWARDEN_FIRESTORE_TOKEN");

// The cloud project the game is configured for, and the token the tool acts with.
struct CloudProject {
    FirestoreEndpoint endpoint;
    QString token; // never printed

    // "the cloud project P", with the emulator named when one serves it.
    [[nodiscard]] QString label() const;
};

// The configured project, or none with the reason told on io. The emulator is the
// project's owner's to use; anywhere else the token must be set, and nothing is sent
// without one.
std::optional<CloudProject> configuredCloudProject(const ToolIo &io);

// A request the project did not answer with success; the text says what it said.
class CloudError : public std::runtime_error {
public:
    explicit CloudError(const QString &text)
        : std::runtime_error(text.toStdString())
    {
    }
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
};

// A push that stopped at a batch the project refused: the batches before it stay written.
class CloudPushError : public CloudError {
public:
    CloudPushError(const QString &text, qsizetype writtenBefore, qsizetype toWrite)
        : CloudError(text)
        , written(writtenBefore)
        , total(toWrite)
    {
    }
    qsizetype written;
    qsizetype total;
};

// The catalogue as a cloud project holds it: the e-mails and knowledge base in their
// collections, and its manifest (version, languages, the knowledge base's order) in a
// document of its own, written last, so a push cut short leaves the old version named and
// the next import finishes it. Every call waits for its requests; a failed one throws
// CloudError.
class CloudCatalogue {
public:
    // The service takes at most this many writes in one commit.
    static constexpr qsizetype maxWritesPerCommit = 500;

    explicit CloudCatalogue(CloudProject project);

    [[nodiscard]] const CloudProject &project() const { return project_; }

    // The held version, and the documents of a collection when the import asks for them.
    HeldCatalogue held();
    // Writes what plan says changes (a WouldImport report of planImport for this catalogue),
    // then the manifest, in commits of at most maxWritesPerCommit writes, each atomic.
    // progress hears (documents written, documents to write). Throws CloudPushError.
    void push(const Catalogue &catalogue, const ImportReport &plan,
        const std::function<void(qsizetype, qsizetype)> &progress);

    struct ReadBack {
        Catalogue catalogue; // e-mails as the game's query serves them, then the knowledge base
        qsizetype pushedEmails = 0; // how many the manifest says were pushed
        QStringList unreadable; // documents left out, with why
    };
    // None when the project holds no catalogue.
    std::optional<ReadBack> readBack();

private:
    RestReply request(const QByteArray &verb, const QString &pathAndQuery, const QByteArray &body = {});
    std::optional<DocMap> manifest();
    std::vector<DocValue> query(const DocValue &structuredQuery);

    CloudProject project_;
    QNetworkAccessManager network_;
    FirestoreRestClient client_;
};

} // namespace hw::admintool
