#pragma once

#include "data/local_firestore_db.h"
#include "models/email_model.h"
#include "models/user_model.h"

#include <QTemporaryDir>

#include <functional>

namespace hw::test {

// A game without its interface: the registry filled as start-up fills it, on an embedded
// store in a temporary folder with a small knowledge base and catalogue of its own.
class GameFixture {
public:
    // englishEmails phishing and legitimate e-mails alternate, "en-001"…; two French ones.
    explicit GameFixture(int englishEmails = 12);
    ~GameFixture();
    GameFixture(const GameFixture &) = delete;
    GameFixture &operator=(const GameFixture &) = delete;

    LocalFirestoreDB &store() { return *store_; }
    [[nodiscard]] QString dataDir() const { return dir_.path(); }

    // A player document written straight into the store.
    UserModel addPlayer(const QString &uid, const QString &language = QStringLiteral("en"), qint64 level = 0);
    // Binds the player's document as sign-in does and waits for its first delivery.
    void signInAs(const QString &uid);
    // Lets queued deliveries arrive.
    static void settle();

private:
    QTemporaryDir dir_;
    LocalFirestoreDB *store_ = nullptr;
};

// The small knowledge base and catalogue of GameFixture, handed to put one document at a
// time, so that a back end other than the embedded store can hold the same game.
using PutDocument = std::function<void(const QString &collection, const QString &key, const DocMap &fields)>;
void putSmallCatalogue(const PutDocument &put, int englishEmails = 12);

// Lets the tests' Qt event loop run until condition holds or the time runs out.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace hw::test
