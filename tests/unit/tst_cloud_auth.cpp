// The cloud accounts against the real Firebase Authentication emulator, started by the test
// on 127.0.0.1 with a demo project: every account flow, the refusals by code, the session
// kept, restored, renewed and ended, and no secret in the log.
#include "auth/auth_error.h"
#include "auth/desktop_fire_auth.h"
#include "auth/persist_token_store.h"
#include "auth_emulator.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "store_test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using hw::test::AuthEmulator;

namespace {

// Password given to every account these tests create, both through the emulator and through the
// code under test; the sign-up test also treats it as a secret that must never reach the log.
const QString password = QStringLiteral("Correct-Horse-7");

// Network access that notes the path of every request (never its query: it holds the key).
class RecordingNetwork : public QNetworkAccessManager {
public:
    // Paths of the requests, in the order they were made; QUrl::path() leaves out the query
    // string, so the key passed there is never kept.
    QStringList paths;
    // Counts the recorded paths that end with the suffix, so a path matches whatever host prefix
    // the emulator puts in front of it.
    int count(const QString &suffix) const
    {
        return int(std::count_if(paths.begin(), paths.end(), [&](const QString &p) { return p.endsWith(suffix); }));
    }

protected:
    // Every request goes through here: its path is noted first, then the base class builds the
    // reply, so the traffic itself is unchanged.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        paths << request.url().path();
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// Suffix of the token-renewal path; the renewal tests count requests by this suffix to tell
// whether a renewal took place.
const QString renewalPath = QStringLiteral("/securetoken.googleapis.com/v1/token");
// Matched against the end of paths such as ".../accounts:update", the request that changes an
// account's address.
const QString updatePath = QStringLiteral("accounts:update");

} // namespace

// Each test gets an emulator with no accounts, a fresh key directory and a fresh recording network
// from init(), so counts and kept sessions never carry over between tests.
class TestCloudAuth : public QObject {
    Q_OBJECT
private:
    // One emulator serves the whole run: it is started in initTestCase and stopped in
    // cleanupTestCase.
    AuthEmulator emulator_;
    // Replaced in init(), so each test gets its own key file; two makeAuth() calls within one test
    // share it, and keptSessionIsAnnouncedAtTheNextStart relies on that.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordingNetwork> network_;
    // Seconds added to the clock handed to the auth; raising it mid-test moves the auth past a
    // token's expiry without any waiting.
    qint64 skewSeconds_ = 0;
    // Uids handed to the document-deletion callback, in call order; the callback writes nothing to
    // a real store.
    QStringList deletedDocuments_;

    // Builds the auth over the recording network, the emulator's endpoints and a token store on
    // the test's key file, then waits until the kept session has been read. If that wait times out
    // it only warns, and the test goes on.
    std::unique_ptr<DesktopFireAuth> makeAuth()
    {
        DesktopFireAuth::Options options;
        // Reads skewSeconds_ on every call, so a change to the field also affects an auth that
        // already exists.
        options.clock = [this] { return QDateTime::currentDateTime().addSecs(skewSeconds_); };
        // Records the uid and yields it back, so tests can check which document was removed and in
        // what order.
        options.deleteUserDocument = [this](QString uid) -> QCoro::Task<QString> {
            deletedDocuments_ << uid;
            co_return uid;
        };
        auto auth = std::make_unique<DesktopFireAuth>(*network_, QStringLiteral("emulator-key"),
            AuthEndpoints::emulator(emulator_.host()), std::make_unique<PersistTokenStore>(nullptr, keyFile()),
            std::move(options));
        // QTest::qWaitFor keeps the event loop running until the condition holds or its default
        // timeout of five seconds passes.
        if (!QTest::qWaitFor([&] { return auth->isRestored(); }))
            qWarning("the kept session was not read in time");
        return auth;
    }

    QString keyFile() const { return dir_->filePath(QStringLiteral("auth-token.key")); }

    // Opens a second store on the same key file and waits for its read, so it sees what the auth
    // under test saved; it is empty when no session is kept.
    std::optional<AuthToken> kept() const { return hw::testing::await(PersistTokenStore(nullptr, keyFile()).read()); }

    // The account the emulator says a token belongs to: its uid and address.
    QStringList owner(const QString &idToken)
    {
        // Asks the emulator's lookup which account owns the token and takes the first user it
        // reports.
        const QJsonObject user = emulator_.call(QStringLiteral("lookup"), { { QStringLiteral("idToken"), idToken } })
                                     .value(QStringLiteral("users"))
                                     .toArray()
                                     .first()
                                     .toObject();
        // An anonymous account has no email, so the second entry comes back as an empty string;
        // anonymousSignIn expects exactly that.
        return { user.value(QStringLiteral("localId")).toString(), user.value(QStringLiteral("email")).toString() };
    }

    // Creates the account directly through the emulator, bypassing the auth under test, so no
    // session or key is kept; it returns the new uid.
    QString existingAccount(const QString &email)
    {
        const QJsonObject answer = emulator_.call(
            QStringLiteral("signUp"), { { QStringLiteral("email"), email }, { QStringLiteral("password"), password } });
        return answer.value(QStringLiteral("localId")).toString();
    }

    // Runs the call and returns the AuthError code it throws, or "no refusal" if it returns
    // normally; any other exception passes through.
    static QString codeOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const AuthError &e) {
            return e.code();
        }
        return QStringLiteral("no refusal");
    }

private slots:
    void initTestCase()
    {
        // Points QStandardPaths at test locations for the whole run.
        QStandardPaths::setTestModeEnabled(true);
        // If the emulator fails to start, every test is abandoned with the reason the emulator
        // gives.
        if (!emulator_.start())
            QFAIL(qPrintable(emulator_.why()));
    }

    void cleanupTestCase() { emulator_.stop(); }

    void init()
    {
        QVERIFY(emulator_.clearAccounts());
        // Removes any session an earlier test kept, so the auth built next starts signed out.
        localstore::remove(PersistTokenStore::storeKey);
        dir_ = std::make_unique<QTemporaryDir>();
        network_ = std::make_unique<RecordingNetwork>();
        // The clock starts unskewed in every test.
        skewSeconds_ = 0;
        deletedDocuments_.clear();
    }

    void cleanup() { localstore::remove(PersistTokenStore::storeKey); }

    void signUpKeepsAProtectedSessionAndLogsNoSecret()
    {
        // Created before the inner block, so it also holds what the auth logs while it is
        // destroyed at the block's end.
        LogCapture log;
        QStringList secrets { password };
        {
            auto auth = makeAuth();
            std::vector<std::optional<FirebaseUser>> states;
            auth->bindAuthStateChange([&](const std::optional<FirebaseUser> &u) { states.push_back(u); });
            // The first call reports the outcome of the restore; the test waits for exactly that
            // one call before signing up.
            QVERIFY(QTest::qWaitFor([&] { return states.size() == 1; }));
            QCOMPARE(states.back(), std::nullopt); // nobody was kept

            const auto user
                = hw::testing::await(auth->createUserWithEmailAndPasswordAbstract("ada@example.com", password));
            QVERIFY(user && !user->uid.isEmpty());
            QCOMPARE(user->email, QStringLiteral("ada@example.com"));
            QCOMPARE(states.back(), user);

            const auto stored = kept();
            QVERIFY(stored);
            QCOMPARE(stored->userId, user->uid);
            secrets << stored->idToken << stored->refreshToken;
            // The stored value must carry the secretbox: prefix rather than the token text itself.
            QVERIFY(localstore::value(PersistTokenStore::storeKey).toString().startsWith(QStringLiteral("secretbox:")));
            QCOMPARE(owner(hw::testing::await(auth->idToken())), (QStringList { user->uid, "ada@example.com" }));

            // A sign-in and a renewal: their tokens stay out of the log too.
            hw::testing::await(auth->signInWithEmailAndPasswordAbstract("ada@example.com", password));
            // kept() reads the store again, so these are the tokens the sign-in saved, which
            // replace those from the sign-up.
            secrets << kept()->idToken << kept()->refreshToken;
            // Two hours ahead is past the one-hour lifetime that renewalAfterExpiry checks, so
            // idToken() has to renew.
            skewSeconds_ = 2 * 3600;
            const QString renewed = hw::testing::await(auth->idToken());
            QCOMPARE(owner(renewed).first(), user->uid);
            secrets << renewed << kept()->refreshToken;
        }
        QVERIFY(log.contains(QStringLiteral("New state: true")));
        // The lines are joined once, and every secret is then searched for anywhere in the whole
        // text.
        const QString everything = log.lines().join(u'\n');
        for (const QString &secret : std::as_const(secrets))
            QVERIFY2(!everything.contains(secret), "a secret reached the log");
    }

    // Sign-in refusals give one code, whether the password is wrong, empty or the address unknown;
    // only sign-up separates weak, existing and malformed input.
    void refusals_data()
    {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        // The expected texts come from the AuthError factories, so the test follows whatever
        // wording they define.
        const QString credentials = AuthError::invalidCredentials().text();
        QTest::newRow("wrong password") << false << "bea@example.com"
                                        << "Wrong-Horse-7"
                                        << "INVALID_LOGIN_CREDENTIALS" << credentials;
        QTest::newRow("unknown e-mail") << false << "nobody@example.com" << password << "INVALID_LOGIN_CREDENTIALS"
                                        << credentials;
        QTest::newRow("empty password") << false << "bea@example.com"
                                        << ""
                                        << "INVALID_LOGIN_CREDENTIALS" << credentials;
        QTest::newRow("weak password") << true << "new@example.com"
                                       << "12345"
                                       << "WEAK_PASSWORD" << AuthError::weakPassword().text();
        QTest::newRow("existing e-mail") << true << "bea@example.com" << password << "EMAIL_EXISTS"
                                         << AuthError::emailExists().text();
        QTest::newRow("malformed address")
            << true << "bea-at-example.com" << password << "INVALID_EMAIL" << AuthError::invalidEmail().text();
    }

    void refusals()
    {
        QFETCH(bool, signUp);
        QFETCH(QString, email);
        QFETCH(QString, pass);
        QFETCH(QString, code);
        QFETCH(QString, text);
        existingAccount(QStringLiteral("bea@example.com"));
        auto auth = makeAuth();
        // Capture starts after makeAuth(), so restore lines are excluded and exactly two auth
        // lines are expected.
        LogCapture log;
        try {
            if (signUp)
                hw::testing::await(auth->createUserWithEmailAndPasswordAbstract(email, pass));
            else
                hw::testing::await(auth->signInWithEmailAndPasswordAbstract(email, pass));
            // Reached only if the await returned instead of throwing.
            QFAIL("not refused");
        } catch (const AuthError &e) {
            QCOMPARE(e.code(), code);
            QCOMPARE(e.text(), text);
        }
        // The lines the embedded accounts' callers know, the error's own text second.
        const QString line
            = signUp ? QStringLiteral("ERROR: Failed to login") : QStringLiteral("ERROR: Failed to sign in");
        QCOMPARE(log.lines(QStringLiteral("auth")), (QStringList { line, text }));
        QVERIFY(!auth->isSignedIn());
        // A refused attempt must keep nothing in the local store.
        QVERIFY(!localstore::contains(PersistTokenStore::storeKey));
    }

    void anonymousSignIn()
    {
        auto auth = makeAuth();
        const auto user = hw::testing::await(auth->signInAnonymouslyAbstract());
        QVERIFY(user && !user->uid.isEmpty());
        QCOMPARE(user->email, std::nullopt);
        QCOMPARE(owner(hw::testing::await(auth->idToken())), (QStringList { user->uid, "" }));
        QCOMPARE(kept()->userId, user->uid);
    }

    void passwordReset()
    {
        existingAccount(QStringLiteral("cy@example.com"));
        auto auth = makeAuth();
        hw::testing::await(auth->sendPasswordResetEmailAbstract("cy@example.com"));
        // oobCodes() lists the codes the emulator has issued; one reset request gives exactly one
        // code.
        const QJsonArray codes = emulator_.oobCodes();
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.first()[QStringLiteral("email")].toString(), QStringLiteral("cy@example.com"));
        QCOMPARE(codes.first()[QStringLiteral("requestType")].toString(), QStringLiteral("PASSWORD_RESET"));

        // A refused reset is logged, never raised: the player is told the same either way.
        LogCapture log;
        hw::testing::await(auth->sendPasswordResetEmailAbstract("nobody@example.com"));
        QVERIFY(log.contains(QStringLiteral("ERROR: Failed to send password reset")));
        // Still one code: the unknown address was given none.
        QCOMPARE(emulator_.oobCodes().size(), 1);
    }

    void deletionRemovesTheAccountThenItsDocument()
    {
        auto auth = makeAuth();
        const auto user = hw::testing::await(auth->createUserWithEmailAndPasswordAbstract("dee@example.com", password));
        // Starts as the signed-up user; the test only waits for the callback to clear it.
        std::optional<FirebaseUser> state = user;
        auth->bindAuthStateChange([&](std::optional<FirebaseUser> u) { state = std::move(u); });

        LogCapture log;
        // A uid that is not the current account's is refused by logging only, with nothing deleted
        // and the session kept.
        hw::testing::await(auth->deleteUserAbstract(QStringLiteral("someone-else")));
        QVERIFY(log.contains(QStringLiteral("ERROR: Failed to delete account. Incorrect user id")));
        QVERIFY(deletedDocuments_.isEmpty());
        QVERIFY(auth->isSignedIn());

        hw::testing::await(auth->deleteUserAbstract(user->uid));
        QCOMPARE(deletedDocuments_, QStringList { user->uid });
        QVERIFY(QTest::qWaitFor([&] { return !state; }));
        QVERIFY(!kept());
        // Once deleted, the account is unknown, so signing in is refused with the credentials
        // code.
        QCOMPARE(
            codeOf([&] { hw::testing::await(auth->signInWithEmailAndPasswordAbstract("dee@example.com", password)); }),
            QStringLiteral("INVALID_LOGIN_CREDENTIALS"));
    }

    void emailChange()
    {
        existingAccount(QStringLiteral("taken@example.com"));
        auto auth = makeAuth();
        const auto user = hw::testing::await(auth->createUserWithEmailAndPasswordAbstract("eve@example.com", password));
        QStringList written;
        // Stands in for the document write; updateEmailAbstract returns its string as value only
        // when the write runs.
        auto onSuccess = [&](QString uid) -> QCoro::Task<QString> {
            written << uid;
            co_return QStringLiteral("written");
        };

        // The same address: nothing asked of the service, the document still written.
        LogCapture log;
        auto same = hw::testing::await(auth->updateEmailAbstract(user->uid, "eve@example.com", onSuccess));
        QCOMPARE(same.value, QStringLiteral("written"));
        QVERIFY(log.contains(QStringLiteral("INFO: Email is not changed")));
        // Zero update requests: the unchanged address never reached the service.
        QCOMPARE(network_->count(updatePath), 0);

        // An address another account has: refused with its code, the document left alone.
        auto taken = hw::testing::await(auth->updateEmailAbstract(user->uid, "taken@example.com", onSuccess));
        QCOMPARE(taken.value, std::nullopt);
        QCOMPARE(taken.errorCode, QStringLiteral("EMAIL_EXISTS"));
        QVERIFY(log.contains(QStringLiteral("ERROR: Failed to update email")));
        // Still one entry, the write from the unchanged-address call; the refused change wrote
        // nothing.
        QCOMPARE(written.size(), 1);

        // A new address: the sign-in address changes, then the document.
        auto changed = hw::testing::await(auth->updateEmailAbstract(user->uid, "eve.new@example.com", onSuccess));
        QCOMPARE(changed.value, QStringLiteral("written"));
        QCOMPARE(written, (QStringList { user->uid, user->uid }));
        QCOMPARE(auth->currentAccount()->email, QStringLiteral("eve.new@example.com"));
        // The session goes on with the tokens the change handed out.
        QCOMPARE(owner(hw::testing::await(auth->idToken())), (QStringList { user->uid, "eve.new@example.com" }));
        QCOMPARE(owner(kept()->idToken).last(), QStringLiteral("eve.new@example.com"));
        // The old address no longer signs in, and the new one signs in to the same uid.
        QCOMPARE(
            codeOf([&] { hw::testing::await(auth->signInWithEmailAndPasswordAbstract("eve@example.com", password)); }),
            QStringLiteral("INVALID_LOGIN_CREDENTIALS"));
        QCOMPARE(hw::testing::await(auth->signInWithEmailAndPasswordAbstract("eve.new@example.com", password))->uid,
            user->uid);
    }

    void renewalAfterExpiry()
    {
        auto auth = makeAuth();
        const auto user = hw::testing::await(auth->signInAnonymouslyAbstract());
        // A copy of the token saved at sign-in, taken before anything can renew it.
        const AuthToken first = *kept();
        QCOMPARE(hw::testing::await(auth->idToken()), first.idToken); // fresh: no renewal
        QCOMPARE(network_->count(renewalPath), 0);

        // The clock passes the expiry: two requests at once share one renewal.
        skewSeconds_ = 3600;
        QString a, b;
        // Both tasks are started before either is awaited, so the second asks for a token while
        // the first one's renewal is still pending.
        auto askA = [&]() -> QCoro::Task<> { a = co_await auth->idToken(); };
        auto askB = [&]() -> QCoro::Task<> { b = co_await auth->idToken(); };
        auto runningA = askA();
        auto runningB = askB();
        // Allows up to 30 seconds for the renewal to come back.
        QVERIFY(QTest::qWaitFor([&] { return !a.isEmpty() && !b.isEmpty(); }, 30000));
        QCOMPARE(a, b);
        QCOMPARE(network_->count(renewalPath), 1);
        QCOMPARE(owner(a).first(), user->uid);
        const AuthToken renewed = *kept();
        QCOMPARE(renewed.idToken, a);
        // The new expiry should be about one hour after the skewed clock: with a skew of 3600
        // seconds, that is now plus 7200 seconds, within 120 seconds.
        QVERIFY(qAbs(renewed.expiry.secsTo(QDateTime::currentDateTime().addSecs(skewSeconds_ + 3600))) < 120);

        // A request refused with 401 renews once more; a stale refusal does not.
        const QString again = hw::testing::await(auth->refreshedIdToken(a));
        // Passing the current token as the refused one forces a second renewal.
        QCOMPARE(network_->count(renewalPath), 2);
        QCOMPARE(owner(again).first(), user->uid);
        // (The emulator's tokens of one second are alike: refuse one that differs for sure.)
        QCOMPARE(hw::testing::await(auth->refreshedIdToken(QStringLiteral("an-earlier-token"))), again);
        // A token that is no longer current returns the current one without another renewal.
        QCOMPARE(network_->count(renewalPath), 2);
    }

    void refusedRenewalEndsTheSession()
    {
        auto auth = makeAuth();
        hw::testing::await(auth->createUserWithEmailAndPasswordAbstract("fay@example.com", password));
        std::optional<FirebaseUser> state;
        auth->bindAuthStateChange([&](std::optional<FirebaseUser> u) { state = std::move(u); });
        QVERIFY(QTest::qWaitFor([&] { return state.has_value(); }));

        // With the account gone, the service refuses the kept refresh token.
        QVERIFY(emulator_.clearAccounts()); // the account is gone on the service's side
        skewSeconds_ = 2 * 3600;
        LogCapture log;
        // A refused renewal yields an empty token instead of throwing.
        QCOMPARE(hw::testing::await(auth->idToken()), QString());
        QVERIFY(log.contains(QStringLiteral("The service refused to renew the sign-in; signing out")));
        QVERIFY(QTest::qWaitFor([&] { return !state; }));
        QVERIFY(!auth->isSignedIn());
        QVERIFY(!kept());
    }

    void keptSessionIsAnnouncedAtTheNextStart()
    {
        std::optional<FirebaseUser> user;
        {
            // This auth is destroyed at the end of the block, but its session stays in the store
            // that the next makeAuth() reads.
            auto first = makeAuth();
            user = hw::testing::await(first->createUserWithEmailAndPasswordAbstract("gil@example.com", password));
        }
        auto auth = makeAuth();
        std::vector<std::optional<FirebaseUser>> states;
        auth->bindAuthStateChange([&](const std::optional<FirebaseUser> &u) { states.push_back(u); });
        // The first call reports the restored account.
        QVERIFY(QTest::qWaitFor([&] { return !states.empty(); }));
        QCOMPARE(states.front(), user); // uid and address, without signing in again
        QCOMPARE(owner(hw::testing::await(auth->idToken())).first(), user->uid);

        // The restored account is the current one: it can sign out.
        hw::testing::await(auth->signOutAbstract(user->uid));
        QCOMPARE(states.back(), std::nullopt);
        QVERIFY(!localstore::contains(PersistTokenStore::storeKey));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCloudAuth)
#include "tst_cloud_auth.moc"
