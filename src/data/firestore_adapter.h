#pragma once

#include "leaderboard.h"
#include "models/answer_model.h"
#include "models/doc_value.h"
#include "models/email_model.h"
#include "models/knowledge_models.h"
#include "models/user_model.h"
#include "store_error.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace hw {

// A subscriber's end of a stream. Deliveries stop when it is cancelled or destroyed;
// assigning another subscription to it cancels the one it held, so a new binding replaces
// the earlier one.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel)
        : cancel_(std::move(cancel))
    {
    }
    ~Subscription() { cancel(); }
    Subscription(Subscription &&other) noexcept
        : cancel_(std::exchange(other.cancel_, {}))
    {
    }
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;

    void cancel()
    {
        if (auto c = std::exchange(cancel_, {}))
            c();
    }
    [[nodiscard]] bool isActive() const { return bool(cancel_); }

private:
    std::function<void()> cancel_;
};

// What a stream delivers to, on the UI thread. onData receives a whole, fresh result each
// time; onError receives a failed delivery (an unreadable document, a missing user
// document, a store fault) and the stream stays open for later deliveries.
template<typename T> struct StreamHandlers {
    std::function<void(T)> onData;
    std::function<void(const std::exception &)> onError;
};

// Applied to every delivery of the player's user document before it is delivered.
using UserCallback = std::function<UserModel(UserModel)>;

// The game's documents in a document store: one implementation per back end, the same
// behaviour behind each. Every call is made on the UI thread's event loop.
class FirestoreAdapter {
public:
    virtual ~FirestoreAdapter() = default;

    // Writes the whole user document (replacing any under uid) and completes with uid once
    // the store has it; a failure is raised from the task.
    virtual QCoro::Task<QString> createUser(QString uid, UserModel user) = 0;
    // Deletes the user document and completes with uid once the store is done.
    virtual QCoro::Task<QString> deleteUser(QString uid) = 0;

    // The user document under uid, passed through onNewUser, on every change. A delivery
    // for a document that does not exist is an error.
    virtual Subscription currentUserStream(
        const QString &uid, UserCallback onNewUser, StreamHandlers<UserModel> handlers)
        = 0;
    // Every listed user, by level, then score, both descending.
    virtual Subscription usersStream(StreamHandlers<std::vector<UserModel>> handlers) = 0;
    // One leaderboard's first rows and the viewer's rank, delivered again when they change.
    // Unless a back end answers it itself, it is the users query filtered here: correct
    // everywhere, but it reads every player.
    virtual Subscription leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers);
    // The answers of one player at one level, in store order.
    virtual Subscription answersStream(
        const QString &uid, std::int64_t level, StreamHandlers<std::vector<AnswerModel>> handlers)
        = 0;
    // The verified e-mails of one language, newest "lastUpdated" first. An e-mail that
    // cannot be read is left out (and logged) rather than failing the delivery.
    virtual Subscription emailsStream(const QString &language, StreamHandlers<std::vector<EmailModel>> handlers) = 0;
    virtual Subscription phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers) = 0;
    virtual Subscription phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers) = 0;

    // Delete one answer or one feedback record and complete once the store is done; a check
    // of the back end clears what it wrote with them. A store that cannot delete them
    // raises StoreError.
    virtual QCoro::Task<> deleteAnswer(QString answerId);
    virtual QCoro::Task<> deleteFeedback(QString feedbackId);

    // The three writes below return without waiting for the store to confirm; the game
    // does not hear about failures that happen after they return.

    // Stores a feedback record; its identifier, or none when the write could not start.
    virtual std::optional<QString> sendFeedback(const QString &feedbackId, const QString &content) = 0;
    // Stores the answer under its answerId; that identifier, or none when the write could
    // not start.
    virtual std::optional<QString> submitAnAnswer(const AnswerModel &answer) = 0;
    // Writes only the given keys of the user document; throws StoreError when the write
    // cannot start.
    virtual QString updateUser(const QString &uid, const DocMap &fields) = 0;
};

inline QCoro::Task<> FirestoreAdapter::deleteAnswer(QString answerId)
{
    throw StoreError(QStringLiteral("This store cannot delete the answer ") + answerId);
    co_return;
}

inline QCoro::Task<> FirestoreAdapter::deleteFeedback(QString feedbackId)
{
    throw StoreError(QStringLiteral("This store cannot delete the feedback ") + feedbackId);
    co_return;
}

} // namespace hw
