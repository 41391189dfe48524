#include "firebase_db.h"

#include "catalogue_import.h"
#include "core/app_paths.h"
#include "core/debug_log.h"
#include "core/number_text.h"
#include "core/utils.h"
#include "local_firestore_db.h"

#include <QDir>

namespace hw {
namespace {

const Log log(QStringLiteral("database"));

} // namespace

EmbeddedStoreLocation EmbeddedStoreLocation::standard()
{
    return { QDir(appDataDir()).filePath(QStringLiteral("store.sqlite")), bundledCatalogueFolder() };
}

FirebaseDB &FirebaseDB::instance()
{
    static FirebaseDB db;
    return db;
}

void FirebaseDB::init(StoreBackend backend, bool cloudClientsReady, const EmbeddedStoreLocation &location)
{
    if (backend == StoreBackend::Cloud && !cloudClientsReady)
        throw NotInitialisedError("The cloud document client has not been initialised.");
    // A store that fails to open leaves the facade uninitialised, not half made.
    adapter_.reset();
    initialised_ = false;
    if (backend == StoreBackend::Embedded) {
        auto store = std::make_unique<LocalFirestoreDB>(location.storePath);
        if (store->opening().outcome == StoreOpening::Outcome::Reset)
            // The title is a catalogue key; the message names a path, so it cannot be one.
            storeNotice_ = StoreNotice { QStringLiteral("snackbar_failed.title"),
                QStringLiteral("The saved game data could not be read. It was kept at %1 "
                               "and a new store was started.")
                    .arg(store->opening().movedTo) };
        seedFromCatalogue(*store, location.catalogueFolder);
        adapter_ = std::move(store);
    }
    // The cloud back end comes with the cloud clients; until then its operations raise
    // NotInitialisedError (see adapter()).
    backend_ = backend;
    initialised_ = true;
}

void FirebaseDB::initWith(std::unique_ptr<FirestoreAdapter> adapter)
{
    adapter_ = std::move(adapter);
    backend_ = StoreBackend::Embedded;
    initialised_ = true;
}

void FirebaseDB::reset()
{
    adapter_.reset();
    hooks_ = {};
    storeNotice_.reset();
    backend_ = StoreBackend::Embedded;
    initialised_ = false;
}

FirestoreAdapter &FirebaseDB::adapter()
{
    if (!initialised_)
        throw NullValueError("The database is used before it was initialised");
    if (!adapter_)
        throw NotInitialisedError("The cloud document store is not part of this build.");
    return *adapter_;
}

UserModel FirebaseDB::currentUserOrThrow(const char *operation) const
{
    std::optional<UserModel> user = hooks_.currentUser ? hooks_.currentUser() : std::nullopt;
    if (!user)
        throw NullValueError(std::string(operation) + " needs the current user's document, which has not arrived yet");
    return std::move(*user);
}

LocalFirestoreDB *FirebaseDB::embeddedStore() const
{
    return dynamic_cast<LocalFirestoreDB *>(adapter_.get());
}

QCoro::Task<QString> FirebaseDB::createUser(const QString &uid, const UserModel &user)
{
    return adapter().createUser(uid, user);
}

QCoro::Task<QString> FirebaseDB::deleteUser(const QString &uid)
{
    return adapter().deleteUser(uid);
}

Subscription FirebaseDB::currentUserStream(const QString &uid, StreamHandlers<UserModel> handlers)
{
    return adapter().currentUserStream(
        uid, [this](UserModel user) { return onNewUser(std::move(user)); }, std::move(handlers));
}

Subscription FirebaseDB::usersStream(StreamHandlers<std::vector<UserModel>> handlers)
{
    FirestoreAdapter &a = adapter();
    log(QStringLiteral("Going to streaming users"));
    return a.usersStream(std::move(handlers));
}

Subscription FirebaseDB::answersStream(StreamHandlers<std::vector<AnswerModel>> handlers)
{
    FirestoreAdapter &a = adapter();
    const UserModel user = currentUserOrThrow("answersStream");
    log(QStringLiteral("Going to streaming answers of %1 at level %2")
            .arg(user.uid, numberText(double(user.level), 0)));
    return a.answersStream(user.uid, user.level, std::move(handlers));
}

Subscription FirebaseDB::emailsStream(
    const std::optional<QString> &language, StreamHandlers<std::vector<EmailModel>> handlers)
{
    FirestoreAdapter &a = adapter();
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
    if (hooks_.joinToolbox)
        hooks_.joinToolbox(std::move(onFailure));
}

// Runs on every delivery of the player's document, not only after sign-in: the theme and
// language steps then do nothing unless the value changed.
UserModel FirebaseDB::onNewUser(UserModel user)
{
    log(QStringLiteral("New user: ") + user.uid);
    if (hooks_.setThemeMode && (!hooks_.currentTheme || hooks_.currentTheme() != user.theme))
        hooks_.setThemeMode(user.theme);
    if (!hooks_.currentLanguage || hooks_.currentLanguage() != user.language) {
        if (hooks_.updateLanguage)
            hooks_.updateLanguage(user.language);
        if (hooks_.updateEmailsLanguage)
            hooks_.updateEmailsLanguage(user.language);
    }
    if (user.tolvexSharing) {
        connectToTolvexToolbox([this, uid = user.uid] {
            try {
                updateUser(uid, DocMap { { QStringLiteral("tolvexSharing"), false } });
            } catch (const std::exception &e) {
                // The player can switch sharing off in the settings; the game goes on.
                log.error(QStringLiteral("Failed to switch off toolbox sharing"), QString::fromUtf8(e.what()));
            }
        });
    }
    if (hooks_.rebuildInterface)
        hooks_.rebuildInterface();
    return user;
}

} // namespace hw
