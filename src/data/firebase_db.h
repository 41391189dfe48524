#pragma once

#include "firestore_adapter.h"
#include "store_backend.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace hw {

// A value the operation needs is not there yet: the facade before init, or the current
// user's document before its first delivery.
class NullValueError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The one entry point of the controllers to their documents, and the one place that knows
// which back end holds them. It fills in what callers leave out (the current player, the
// language), traces the data traffic in the debug log, and applies each delivery of the
// player's user document to the running game: it announces each delivery, and the wiring
// point connects the game's steps (theme, language, toolbox, rebuild) in their order.
class FirebaseDB : public QObject {
    Q_OBJECT
public:
    using CurrentUserSource = std::function<std::optional<UserModel>()>;
    // Joins the Tolvex toolbox; calls onFailure when that fails. Started, not waited for.
    using ToolboxJoin = std::function<void(std::function<void()> onFailure)>;

    static FirebaseDB &instance();

    // Plays on the back end the wiring point chose.
    void init(std::shared_ptr<Backend> backend);
    [[nodiscard]] StoreBackend backend() const { return backend_ ? backend_->kind() : StoreBackend::Embedded; }
    [[nodiscard]] bool isInitialised() const { return backend_ != nullptr; }
    // Back to before init: the back end is let go, the sources and the toolbox join are
    // dropped.
    void reset();

    // Where the current player's document is read: UserController's, none before its first
    // delivery.
    void setCurrentUserSource(CurrentUserSource source) { currentUser_ = std::move(source); }
    // The toolbox service's join; without one, joining does nothing.
    void setToolboxJoin(ToolboxJoin join) { toolboxJoin_ = std::move(join); }
    // A notice about the store the player has not seen yet (a damaged store was replaced);
    // taking it clears it.
    std::optional<StoreNotice> takeStoreNotice();

    QCoro::Task<QString> createUser(const QString &uid, const UserModel &user);
    QCoro::Task<QString> deleteUser(const QString &uid);
    QCoro::Task<> deleteAnswer(const QString &answerId);
    QCoro::Task<> deleteFeedback(const QString &feedbackId);
    Subscription currentUserStream(const QString &uid, StreamHandlers<UserModel> handlers);
    Subscription usersStream(StreamHandlers<std::vector<UserModel>> handlers);
    Subscription leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers);
    // The current user's answers at the current user's level.
    Subscription answersStream(StreamHandlers<std::vector<AnswerModel>> handlers);
    // The answers of this player at their level: for a document that has just arrived and
    // is not the current one yet.
    Subscription answersStream(const UserModel &player, StreamHandlers<std::vector<AnswerModel>> handlers);
    // The current player's document as the current-user source has it; none before its
    // first delivery.
    [[nodiscard]] std::optional<UserModel> currentUser() const;
    // No language: the current user's.
    Subscription emailsStream(const std::optional<QString> &language, StreamHandlers<std::vector<EmailModel>> handlers);
    Subscription phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers);
    Subscription phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers);
    // Under a new identifier; that identifier, or none when the write could not start.
    std::optional<QString> sendFeedback(const QString &content);
    std::optional<QString> submitAnAnswer(const AnswerModel &answer);
    QString updateUser(const QString &uid, const DocMap &fields);
    // Joins the Tolvex toolbox (a no-op until the game has a toolbox link).
    void connectToTolvexToolbox(std::function<void()> onFailure);
    // The toolbox step of a delivery: joins when the player shares with the toolbox, and
    // switches sharing off in the player's document when joining fails.
    void joinToolboxIfShared(const UserModel &user);

signals:
    // Each delivery of the player's user document, before it reaches UserController.
    void currentUserDocumentArrived(const hw::UserModel &user);

private:
    FirestoreAdapter &adapter();
    UserModel currentUserOrThrow(const char *operation) const;
    UserModel onNewUser(UserModel user);

    std::shared_ptr<Backend> backend_;
    CurrentUserSource currentUser_;
    ToolboxJoin toolboxJoin_;
};

} // namespace hw
