#pragma once

#include "game_fixture.h"

#include "core/debug_log.h"

#include <QObject>
#include <QQmlNetworkAccessManagerFactory>
#include <QVariantMap>

#include <atomic>
#include <memory>

namespace hw {
class WriteQueue;
}

namespace hw::test {

// Counts every request that QML's network access managers are asked to make, so a test can
// prove that a page fetched nothing.
class CountingNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override;
    std::atomic<int> requests { 0 };
};

// What interface tests may do behind the pages' backs: a game on a temporary embedded store
// (the GameFixture's small catalogue), players and e-mails written straight into it, and
// what the game said (log lines, notices, network requests).
class QmlTestGame : public QObject {
    Q_OBJECT
    Q_PROPERTY(int networkRequests READ networkRequests NOTIFY networkRequestsChanged)
public:
    explicit QmlTestGame(CountingNetworkFactory &network, QObject *parent = nullptr);
    ~QmlTestGame() override;

    [[nodiscard]] int networkRequests() const { return network_.requests; }

    // A player document; fields override the defaults (uid "<uid>", e-mail
    // "<uid>@example.com", name "Player <uid>", organisation "Fernwood Analytics", level 0).
    // Whole numbers are stored as integers except "score", which is always a floating number.
    Q_INVOKABLE QString addPlayer(const QString &uid, const QVariantMap &fields = {});
    Q_INVOKABLE void updatePlayer(const QString &uid, const QVariantMap &fields);
    Q_INVOKABLE QVariantMap player(const QString &uid) const;
    // Binds the player's document as a sign-in does and waits for it to arrive.
    Q_INVOKABLE void signInAs(const QString &uid);
    // Binds the lists a real sign-in binds besides the player's document: every player (the
    // leaderboards) and the knowledge base.
    Q_INVOKABLE void bindSharedLists();
    // Signs out through the account controller when an account is signed in. As in the game,
    // the last player's document stays the current one until another is bound.
    Q_INVOKABLE void signOut();
    // A real account through the account controller's sign-up; returns its uid.
    Q_INVOKABLE QString signUp(const QString &name, const QString &email, const QString &password,
        const QString &organisation = QStringLiteral("Fernwood Analytics"));

    // An e-mail document; fields override those of a plain English phishing e-mail "<id>".
    Q_INVOKABLE void putEmail(const QString &id, const QVariantMap &fields = {});
    Q_INVOKABLE void removeEmails();
    // Every stored answer of a player, in no particular order.
    Q_INVOKABLE QVariantList answersOf(const QString &uid) const;
    // An answer of a player as the answer flow stores it (a "phishing" verdict, nothing picked,
    // 10 seconds); answers keep the order they were put in. Returns its id.
    Q_INVOKABLE QString putAnswer(const QString &uid, const QString &emailId, int level, double score);
    Q_INVOKABLE int documentCount(const QString &collection) const;
    // Any document, for collections without a helper of their own (the knowledge base).
    Q_INVOKABLE void putDocument(const QString &collection, const QString &id, const QVariantMap &fields);
    // While on, the store refuses every new document of the collection when its write starts.
    Q_INVOKABLE void refuseWrites(const QString &collection, bool refuse = true);
    // The dashboard's count of answers waiting in an outbox, as a cloud back end would have
    // it; 0 gives the controller back to the embedded store, which has no outbox.
    Q_INVOKABLE void setWaitingAnswers(int count);
    Q_INVOKABLE QVariantList documents(const QString &collection) const;

    Q_INVOKABLE QStringList logLines() const { return log_.lines(); }
    Q_INVOKABLE void clearLog() { log_.clear(); }
    // Every notice asked for so far, oldest first: {title, message, seconds}.
    Q_INVOKABLE QVariantList notices() const;
    Q_INVOKABLE QString preference(const QString &key) const;
    // The code of the last message in the password-reset outbox, as the administrator reads it.
    Q_INVOKABLE QString lastResetCode() const;
    Q_INVOKABLE void resetNetworkCount();
    // Starts the reminder service as start-up does on a phone, with the in-process facility.
    Q_INVOKABLE void startReminders();
    // Lets queued deliveries reach the controllers.
    Q_INVOKABLE void settle();

signals:
    void networkRequestsChanged();

private:
    CountingNetworkFactory &network_;
    std::unique_ptr<GameFixture> game_;
    LogCapture log_;
    std::unique_ptr<WriteQueue> outbox_;
};

} // namespace hw::test
