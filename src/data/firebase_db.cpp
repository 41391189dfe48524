/*
 * Fronts the cloud document store for the rest of the program through one process-wide instance.
 * init hands it a backend, and every call then resolves that backend's document adapter and
 * forwards to it, adding log lines on the way. Calls that need the player's document, such as
 * answers without a given player or emails without a language, read it through the currentUser_
 * provider and throw until it has arrived. Each delivery of the player's document passes through
 * onNewUser, which announces it by signal. reset drops the backend, both providers and every
 * listener of that signal, so init must run again before the next use.
 */
#include "firebase_db.h"

#include "core/debug_log.h"
#include "core/number_text.h"
#include "core/utils.h"

namespace hw {
namespace {

const Log log(QStringLiteral("database"));

} // namespace

FirebaseDB &FirebaseDB::instance()
{
    // A function-local static, built on the first call and shared by every caller after it.
    static FirebaseDB db;
    return db;
}

void FirebaseDB::init(std::shared_ptr<Backend> backend)
{
    backend_ = std::move(backend);
}

void FirebaseDB::reset()
{
    backend_.reset();
    currentUser_ = {};
    toolboxJoin_ = {};
    // A null receiver and slot remove every connection to the signal, so listeners from the last
    // session never get the next player's document.
    disconnect(this, &FirebaseDB::currentUserDocumentArrived, nullptr, nullptr);
}

std::optional<StoreNotice> FirebaseDB::takeStoreNotice()
{
    // With no backend this gives nothing instead of throwing as adapter() does.
    return backend_ ? backend_->takeNotice() : std::nullopt;
}

FirestoreAdapter &FirebaseDB::adapter()
{
    // Checked in this order: NullValueError when init never ran, NotInitialisedError when the
    // backend carries no document store.
    if (!backend_)
        throw NullValueError("The database is used before it was initialised");
    if (!backend_->documents())
        throw NotInitialisedError("The cloud document store is not part of this build.");
    return *backend_->documents();
}

UserModel FirebaseDB::currentUserOrThrow(const char *operation) const
{
    // An unset provider counts the same as a document that has not arrived yet.
    std::optional<UserModel> user = currentUser_ ? currentUser_() : std::nullopt;
    if (!user)
        throw NullValueError(std::string(operation) + " needs the current user's document, which has not arrived yet");
    return std::move(*user);
}

QCoro::Task<QString> FirebaseDB::createUser(const QString &uid, const UserModel &user)
{
    return adapter().createUser(uid, user);
}

QCoro::Task<QString> FirebaseDB::deleteUser(const QString &uid)
{
    return adapter().deleteUser(uid);
}

QCoro::Task<> FirebaseDB::deleteAnswer(const QString &answerId)
{
    return adapter().deleteAnswer(answerId);
}

QCoro::Task<> FirebaseDB::deleteFeedback(const QString &feedbackId)
{
    return adapter().deleteFeedback(feedbackId);
}

Subscription FirebaseDB::currentUserStream(const QString &uid, StreamHandlers<UserModel> handlers)
{
    // Every delivery of the player's document goes through onNewUser, so the arrival signal fires
    // on each one.
    return adapter().currentUserStream(
        uid, [this](UserModel user) { return onNewUser(std::move(user)); }, std::move(handlers));
}

Subscription FirebaseDB::usersStream(StreamHandlers<std::vector<UserModel>> handlers)
{
    // The adapter is resolved before logging, so a missing store throws without writing a log
    // line.
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to streaming users"));
    return a.usersStream(std::move(handlers));
}

Subscription FirebaseDB::leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers)
{
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to streaming the %1 board, first %2 rows")
            .arg(query.board == BoardKind::Community ? QStringLiteral("community") : QStringLiteral("organisation"),
                numberText(double(query.limit), 0)));
    return a.leaderboardStream(query, std::move(handlers));
}

Subscription FirebaseDB::answersStream(StreamHandlers<std::vector<AnswerModel>> handlers)
{
    // Resolved first so that a missing store reports its own error before the missing-user error.
    adapter();
    return answersStream(currentUserOrThrow("answersStream"), std::move(handlers));
}

Subscription FirebaseDB::answersStream(const UserModel &player, StreamHandlers<std::vector<AnswerModel>> handlers)
{
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to streaming answers of %1 at level %2")
            .arg(player.uid, numberText(double(player.level), 0)));
    return a.answersStream(player.uid, player.level, std::move(handlers));
}

std::optional<UserModel> FirebaseDB::currentUser() const
{
    return currentUser_ ? currentUser_() : std::nullopt;
}

Subscription FirebaseDB::emailsStream(
    const std::optional<QString> &language, StreamHandlers<std::vector<EmailModel>> handlers)
{
    FirestoreAdapter &a = adapter();
    // An explicit language wins; otherwise the player's own language is used, which throws until
    // their document has arrived.
    const QString lang = language ? *language : currentUserOrThrow("emailsStream").language;
    log(QStringLiteral("Language: ") + lang);
    log(QStringLiteral("Going to streaming emails with language ") + lang);
    return a.emailsStream(lang, std::move(handlers));
}

Subscription FirebaseDB::phishingReasonStream(StreamHandlers<std::vector<PhishingReason>> handlers)
{
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to streaming phishing reason"));
    return a.phishingReasonStream(std::move(handlers));
}

Subscription FirebaseDB::phishingTypeStream(StreamHandlers<std::vector<PhishingType>> handlers)
{
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to streaming phishing type"));
    return a.phishingTypeStream(std::move(handlers));
}

std::optional<QString> FirebaseDB::sendFeedback(const QString &content)
{
    // Each call passes a new id to the adapter.
    return adapter().sendFeedback(newUuid(), content);
}

std::optional<QString> FirebaseDB::submitAnAnswer(const AnswerModel &answer)
{
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to submit an answer"));
    return a.submitAnAnswer(answer);
}

QString FirebaseDB::updateUser(const QString &uid, const DocMap &fields)
{
    return adapter().updateUser(uid, fields);
}

void FirebaseDB::connectToTolvexToolbox(std::function<void()> onFailure)
{
    // With no join provider set this does nothing, and onFailure is never called.
    if (toolboxJoin_)
        toolboxJoin_(std::move(onFailure));
}

void FirebaseDB::joinToolboxIfShared(const UserModel &user)
{
    if (!user.tolvexSharing)
        return;
    // On failure sharing is switched off in the player's document; the uid is captured by value at
    // this moment.
    connectToTolvexToolbox([this, uid = user.uid] {
        try {
            // updateUser can throw, for example when the store is gone after reset; the catch
            // keeps the failure handler from throwing.
            updateUser(uid, DocMap { { QStringLiteral("tolvexSharing"), false } });
        } catch (const std::exception &e) {
            // The player can switch sharing off in the settings; the game goes on.
            log.error(QStringLiteral("Failed to switch off toolbox sharing"), QString::fromUtf8(e.what()));
        }
    });
}

// Runs on every delivery of the player's document, not only after sign-in; the steps
// connected to the announcement decide for themselves whether anything changed.
UserModel FirebaseDB::onNewUser(UserModel user)
{
    log(QStringLiteral("New user: ") + user.uid);
    emit currentUserDocumentArrived(user);
    // The document goes back to the adapter unchanged.
    return user;
}

} // namespace hw
