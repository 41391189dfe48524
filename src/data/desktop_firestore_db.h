#pragma once

#include "firestore_adapter.h"
#include "firestore_rest_client.h"
#include "write_queue.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

namespace hw {

// The cloud document store over Cloud Firestore's REST interface. The player's own user
// document is live: there is no REST listen, so it is read again every few seconds while
// polling is allowed and at once after each write this client makes to it, and delivered
// only when it changed. Every other query is read once and delivered once; a leaderboard is
// also read again after each write this client makes to its viewer's document. The three
// writes that return at once go through the write queue, which sends them in order.
class DesktopFirestoreDB final : public QObject, public FirestoreAdapter {
    Q_OBJECT
public:
    struct Options {
        std::chrono::milliseconds pollInterval = std::chrono::seconds(5);
    };

    DesktopFirestoreDB(
        FirestoreEndpoint endpoint, QNetworkAccessManager &network, BearerSource bearer, WriteQueue &writes);
    DesktopFirestoreDB(FirestoreEndpoint endpoint, QNetworkAccessManager &network, BearerSource bearer,
        WriteQueue &writes, Options options);
    ~DesktopFirestoreDB() override;

    // Polling stops while the window is hidden or the machine is offline, and reads at once
    // when it resumes. The application shell says which; the data layer knows neither.
    void setPollingAllowed(bool allowed);
    [[nodiscard]] bool pollingAllowed() const { return pollingAllowed_; }

    QCoro::Task<QString> createUser(QString uid, UserModel user) override;
    QCoro::Task<QString> deleteUser(QString uid) override;
    QCoro::Task<> deleteAnswer(QString answerId) override;
    QCoro::Task<> deleteFeedback(QString feedbackId) override;
    Subscription currentUserStream(
        const QString &uid, UserCallback onNewUser, StreamHandlers<UserModel> handlers) override;
    Subscription usersStream(StreamHandlers<std::vector<UserModel>> handlers) override;
    Subscription leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers) override;
    Subscription answersStream(
        const QString &uid, std::int64_t level, StreamHandlers<std::vector<AnswerModel>> handlers) override;
    Subscription emailsStream(const QString &language, StreamHandlers<std::vector<EmailModel>> handlers) override;
    Subscription phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers) override;
    Subscription phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers) override;
    std::optional<QString> sendFeedback(const QString &feedbackId, const QString &content) override;
    std::optional<QString> submitAnAnswer(const AnswerModel &answer) override;
    QString updateUser(const QString &uid, const DocMap &fields) override;

    // Sends one write the queue kept; public for the queue's sender and its tests.
    QCoro::Task<WriteResult> sendQueued(QueuedWrite write);

private:
    // Deletes one document; gone already counts as deleted. Raises StoreError otherwise.
    QCoro::Task<> deleteDocument(QString collection, QString key);

    struct UserWatch;
    struct BoardWatch;
    template<typename Model> struct ListRead;

    template<typename Model>
    Subscription readOnce(const QString &failureLine, const DocValue &query, bool leaveOutUnreadable,
        StreamHandlers<std::vector<Model>> handlers, const std::function<void(qsizetype)> &beforeMapping = {});
    template<typename Model> QCoro::Task<> runOnce(std::shared_ptr<ListRead<Model>> read);
    QCoro::Task<> poll(std::shared_ptr<UserWatch> watch);
    void pollNow(const std::shared_ptr<UserWatch> &watch);
    void readBoardNow(const std::shared_ptr<BoardWatch> &board);
    QCoro::Task<> readBoard(std::shared_ptr<BoardWatch> board);
    // Where the viewer stands on the board; none when not on it or when it cannot be counted.
    QCoro::Task<std::optional<qint64>> countViewerRank(BoardQuery query);
    // Reads the user's document again in every live query that watches it, and the boards
    // it is the viewer of.
    void userWritten(const QString &uid);
    bool enqueue(QueuedWrite::Kind kind, const QString &collection, const QString &key, const DocMap &fields,
        const QStringList &mask);

    FirestoreRestClient client_;
    WriteQueue &writes_;
    Options options_;
    bool pollingAllowed_ = true;
    std::vector<std::weak_ptr<UserWatch>> watches_;
    std::vector<std::weak_ptr<BoardWatch>> boards_;
};

} // namespace hw
