#pragma once

#include "firestore_adapter.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace hw {

class LocalFirestoreDB;

enum class StoreBackend { Embedded, Cloud };

// The cloud clients were asked for but never set up.
class NotInitialisedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value the operation needs is not there yet: the facade before init, or the current
// user's document before its first delivery.
class NullValueError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Where the embedded store lives and which catalogue seeds it.
struct EmbeddedStoreLocation {
    QString storePath;
    QString catalogueFolder;

    // store.sqlite in the application's data folder, seeded from the built-in catalogue.
    static EmbeddedStoreLocation standard();
};

// A notice about the store, for the interface to show once it is up.
struct StoreNotice {
    QString title; // translation key
    QString message; // shown as it is
};

// What the facade needs from the running game. The controllers fill these in when they
// are made; an empty hook is skipped.
struct GameHooks {
    // UserController's current user document, none before its first delivery.
    std::function<std::optional<UserModel>()> currentUser;
    // ThemeController.
    std::function<QString()> currentTheme;
    std::function<void(const QString &)> setThemeMode;
    // LanguageController, then EmailsController (which the lookup makes if need be).
    std::function<QString()> currentLanguage;
    std::function<void(const QString &)> updateLanguage;
    std::function<void(const QString &)> updateEmailsLanguage;
    // Joins the Tolvex toolbox; calls onFailure when that fails. Started, not waited for.
    std::function<void(std::function<void()> onFailure)> joinToolbox;
    // Every screen reads its texts and values again.
    std::function<void()> rebuildInterface;
};

// The one entry point of the controllers to their documents, and the one place that knows
// which back end holds them. It fills in what callers leave out (the current player, the
// language), traces the data traffic in the debug log, and applies each delivery of the
// player's user document to the running game.
class FirebaseDB {
public:
    static FirebaseDB &instance();

    // Chooses the back end. The embedded store opens (or makes) its file and takes the
    // catalogue when it is newer; the cloud back end needs the cloud clients that start-up
    // set up, and throws NotInitialisedError without them.
    void init(StoreBackend backend, bool cloudClientsReady,
        const EmbeddedStoreLocation &location = EmbeddedStoreLocation::standard());
    // Tests: runs on the given adapter.
    void initWith(std::unique_ptr<FirestoreAdapter> adapter);
    [[nodiscard]] StoreBackend backend() const { return backend_; }
    [[nodiscard]] bool isInitialised() const { return initialised_; }
    // Back to before init: the adapter closes, hooks and notices are dropped.
    void reset();

    GameHooks &hooks() { return hooks_; }
    // The embedded store when the game runs on it (its accounts live beside the documents),
    // else none.
    [[nodiscard]] LocalFirestoreDB *embeddedStore() const;
    // A notice about the store the player has not seen yet (a damaged store was replaced);
    // taking it clears it.
    std::optional<StoreNotice> takeStoreNotice() { return std::exchange(storeNotice_, std::nullopt); }

    QCoro::Task<QString> createUser(const QString &uid, const UserModel &user);
    QCoro::Task<QString> deleteUser(const QString &uid);
    Subscription currentUserStream(const QString &uid, StreamHandlers<UserModel> handlers);
    Subscription usersStream(StreamHandlers<std::vector<UserModel>> handlers);
    // The current user's answers at the current user's level.
    Subscription answersStream(StreamHandlers<std::vector<AnswerModel>> handlers);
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

private:
    FirestoreAdapter &adapter();
    UserModel currentUserOrThrow(const char *operation) const;
    UserModel onNewUser(UserModel user);

    StoreBackend backend_ = StoreBackend::Embedded;
    bool initialised_ = false;
    std::unique_ptr<FirestoreAdapter> adapter_;
    GameHooks hooks_;
    std::optional<StoreNotice> storeNotice_;
};

} // namespace hw
