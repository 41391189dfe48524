// Accounts on the embedded store: the authentication back end and every account flow.
#include "auth/auth_backend.h"
#include "auth/auth_error.h"
#include "auth/local_fire_auth.h"
#include "controllers/auth_controller.h"
#include "controllers/language_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "controllers/validator.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "game_fixture.h"
#include "models/doc_json.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"
#include "store_test_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace hw;
using hw::test::GameFixture;
using hw::test::waitFor;

namespace {

const QString strongPassword = QStringLiteral("Correct-Horse-7");

AuthController &auth()
{
    return service<AuthController>();
}

LocalFireAuth &backend()
{
    // Reaches the LocalFireAuth behind the controller so that tests can call its uid-taking and
    // reset calls directly, skipping the controller's fields and notices.
    return *dynamic_cast<LocalFireAuth *>(auth().adapter());
}

// Signs up through the controller with the given fields and waits until the flow ended.
QString signUp(const QString &email, const QString &password = strongPassword)
{
    auth().setNameField("Alex Morgan");
    auth().setOrganisationField("Fernwood Analytics");
    auth().setEmailField(email);
    auth().setPasswordField(password);
    // Sign-up needs the policy accepted. Every field is set before createUser reads them.
    auth().setPolicyAccepted(true);
    // Runs the coroutine to its end, so the sign-up is finished when signUp returns.
    hw::testing::await(auth().createUser());
    // An empty string means the sign-up failed, which the failure tests rely on.
    return auth().firebaseUser() ? auth().firebaseUser()->uid : QString();
}

} // namespace

namespace QTest {
// Lets QCOMPARE print both Notice values when they differ. QTest releases the returned text with
// delete[], which matches qstrdup's allocation.
template<> char *toString(const hw::Notice &n)
{
    return qstrdup(QStringLiteral("Notice(%1 | %2 | %3)").arg(n.title, n.message).arg(n.seconds).toUtf8().constData());
}
} // namespace QTest

namespace {

// The code of the last message in the password-reset outbox.
QString outboxCode()
{
    QFile outbox(resetOutboxPath());
    // No outbox file means no code was ever written, and the empty result makes any later compare
    // fail.
    if (!outbox.open(QIODevice::ReadOnly))
        return {};
    const auto matches = QRegularExpression("Code: (\\S+)").globalMatch(QString::fromUtf8(outbox.readAll()));
    QString code;
    // The outbox can hold several messages, so the loop keeps the last match. After two requests,
    // the second code is returned.
    for (auto it = matches; it.hasNext();)
        code = it.next().captured(1);
    return code;
}

Notice lastNotice()
{
    const auto &h = service<NoticeQueue>().history();
    // Gives an empty Notice when nothing was shown, so comparisons fail cleanly instead of reading
    // past the history.
    return h.empty() ? Notice {} : h.back();
}

} // namespace

class TestAuth : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new fixture per test gives each test an empty store and fresh services.
        game_ = std::make_unique<GameFixture>(2);
        ServiceRegistry::instance().markReady(); // the account controller follows the state from here
        GameFixture::settle();
    }
    // Destroying the fixture after each test stops accounts and preferences from carrying over
    // into the next test.
    void cleanup() { game_.reset(); }

    void signUpWritesTheNewPlayersDocument()
    {
        QSignalSpy pushed(&service<Navigation>(), &Navigation::pushRequested);
        LogCapture log;
        // The blanks and capitals show that the stored address is trimmed and lowercased.
        const QString uid = signUp("  Alex.Morgan@Example.com ");
        QCOMPARE(uid.size(), LocalFireAuth::uidLength);
        // Checks the uid's form: exactly 28 ASCII letters and digits.
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{28}$").match(uid).hasMatch());

        const UserModel doc = UserModel::fromMap(*game_->store().document("users", uid));
        // The expected document is built by the same function with the trimmed, lowercased address
        // and the "en" language, so any field the controller writes differently fails the compare.
        UserModel expected = AuthController::signUpDocument(
            { uid, "alex.morgan@example.com" }, "Alex Morgan", "Fernwood Analytics", "en");
        QCOMPARE(doc, expected);
        QCOMPARE(doc.frequency, QStringLiteral("frequency.weekly.name"));
        QCOMPARE(doc.playerProfile, QStringLiteral("registered_email"));
        // The policy box is cleared after sign-up, so a later sign-up must accept it again.
        QVERIFY(!auth().policyAccepted());
        QVERIFY(log.contains("New user id: " + uid));
        QVERIFY(!service<LoadingOverlay>().isShown());
        // The move to the dashboard happens after createUser returns, hence the wait.
        QVERIFY(waitFor([&] { return pushed.count() == 1; }));
        QCOMPARE(pushed.at(0).at(0).toString(), QStringLiteral("/home"));
    }

    void signUpFailures_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("taken address") << "taken@example.com" << strongPassword << AuthError::emailExists().text();
        QTest::newRow("weak password") << "new@example.com"
                                       << "12345" << AuthError::weakPassword().text();
        QTest::newRow("not an address") << "new.example.com" << strongPassword << AuthError::invalidEmail().text();
    }

    void signUpFailures()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, message);
        signUp("taken@example.com");
        hw::testing::await(auth().signOut());
        signUp(email, password);
        // Sign-up failures stay on screen for 10 seconds, with the back end's error text as the
        // message.
        QCOMPARE(lastNotice(), (Notice { "auth.signUpErrorTitle", message, 10 }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        // Only the first account's document exists, so a failed sign-up writes no user document.
        QCOMPARE(game_->store().documents("users").size(), size_t(1));
    }

    void anonymousPlayer()
    {
        hw::testing::await(auth().signInAnonymously());
        const QString uid = auth().firebaseUser()->uid;
        QVERIFY(!auth().firebaseUser()->email);
        const UserModel doc = UserModel::fromMap(*game_->store().document("users", uid));
        // A friendly stand-in, the same for the account every time, at a short address of a
        // reserved example domain.
        const QString number = AuthController::guestNumber(uid);
        // guestNumber gives four digits with no leading zero, from 1000 to 9999.
        QVERIFY(QRegularExpression("^[1-9][0-9]{3}$").match(number).hasMatch());
        QCOMPARE(doc.name, "Guest " + number);
        QCOMPARE(doc.organisation, QStringLiteral("Anonymous Organisation"));
        QCOMPARE(doc.email, QStringLiteral("guest-%1@example.org").arg(number));
        QCOMPARE(doc.frequency, QStringLiteral("frequency.weekly.name"));
        QCOMPARE(doc.theme, QStringLiteral("light"));
    }

    void signIn()
    {
        signUp("alex@example.com");
        hw::testing::await(auth().signOut());

        // A wrong password: the 7-second failure notice, the overlay gone.
        auth().setEmailField("alex@example.com");
        auth().setPasswordField("wrong-password");
        // A failed sign-in is reported through a notice and leaves no one signed in.
        hw::testing::await(auth().signInWithEmailAndPassword());
        QCOMPARE(lastNotice(), (Notice { "auth.signInErrorTitle", "auth.signInError", 7 }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QVERIFY(!auth().isSignedIn());

        // Blanks around the address are trimmed, and the trimmed address is kept.
        LogCapture log;
        auth().setEmailField("  alex@example.com  ");
        auth().setPasswordField(strongPassword);
        hw::testing::await(auth().signInWithEmailAndPassword());
        QVERIFY(auth().isSignedIn());
        // The trimmed address is what ends up in local preferences.
        QCOMPARE(localstore::value("email").toString(), QStringLiteral("alex@example.com"));
        QVERIFY(log.contains("Login successfully"));
        // Both fields are emptied after a successful sign-in, so the password does not stay in the
        // controller.
        QVERIFY(auth().emailField().isEmpty() && auth().passwordField().isEmpty());
    }

    void repeatedFailuresLockTheAccount()
    {
        signUp("alex@example.com");
        hw::testing::await(auth().signOut());
        QDateTime now = QDateTime::currentDateTimeUtc();
        // A second back end on the same store with a clock that reads now by reference. Moving now
        // moves its time, so locks expire without waiting.
        LocalFireAuth lockable(game_->store().connection(), { resetOutboxPath(), {}, [&] { return now; } });

        auto attempt = [&](const QString &password) -> QString {
            try {
                hw::testing::await(lockable.signInWithEmailAndPasswordAbstract("alex@example.com", password));
                return "ok";
            } catch (const AuthError &e) {
                return e.code();
            }
        };
        // Five wrong passwords each give the ordinary invalid-credentials code.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(attempt("wrong"), QStringLiteral("INVALID_LOGIN_CREDENTIALS"));
        // Refused even with the right password while locked, for a growing delay.
        QCOMPARE(attempt(strongPassword), QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"));
        // Just past the lock for five failures, a wrong password is failure six. It is reported as
        // invalid and starts a longer lock.
        now = now.addMSecs(LocalFireAuth::lockMilliseconds(5) + 1);
        QCOMPARE(attempt("wrong"), QStringLiteral("INVALID_LOGIN_CREDENTIALS"));
        QVERIFY(LocalFireAuth::lockMilliseconds(6) > LocalFireAuth::lockMilliseconds(5));
        now = now.addMSecs(LocalFireAuth::lockMilliseconds(6) + 1);
        // The right password after the second lock signs in.
        QCOMPARE(attempt(strongPassword), QStringLiteral("ok"));
        // After the success one wrong password is only invalid, not a lock, which shows that the
        // failure count restarted at zero.
        QCOMPARE(attempt("wrong"), QStringLiteral("INVALID_LOGIN_CREDENTIALS")); // the count started again
        QCOMPARE(attempt(strongPassword), QStringLiteral("ok"));
    }

    void signOutClearsTheFieldsAndShowsSignIn()
    {
        signUp("alex@example.com");
        // The spy starts after sign-up, so it sees only the sign-out's navigation.
        QSignalSpy replaced(&service<Navigation>(), &Navigation::replaceAllRequested);
        // The box is ticked again before signing out, to show that sign-out clears it.
        auth().setPolicyAccepted(true);
        hw::testing::await(auth().signOut());
        QVERIFY(auth().nameField().isEmpty() && auth().emailField().isEmpty());
        QVERIFY(auth().passwordField().isEmpty() && auth().organisationField().isEmpty());
        QVERIFY(!auth().policyAccepted());
        QVERIFY(waitFor([&] { return !replaced.isEmpty(); }));
        QCOMPARE(replaced.last().at(0).toString(), QStringLiteral("/signin"));
        // The kept uid is cleared, so the next run does not restore this session.
        QVERIFY(localstore::value("signedInUid").toString().isEmpty());
    }

    void uidCheckedOperationsIgnoreOtherAccounts_data()
    {
        // The number picks the operation in the test: 0 signs out, 1 deletes and 2 changes the
        // e-mail.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("line");
        QTest::newRow("sign-out") << 0 << "ERROR: Failed sign out. Incorrect user id";
        QTest::newRow("deletion") << 1 << "ERROR: Cannot delete the user. Incorrect user id";
        QTest::newRow("e-mail change") << 2 << "ERROR: cannot update email. Incorrect user id";
    }

    void uidCheckedOperationsIgnoreOtherAccounts()
    {
        QFETCH(int, operation);
        QFETCH(QString, line);
        const QString uid = signUp("alex@example.com");
        LogCapture log;
        // Each operation is asked for a uid other than the signed-in one and must only log the
        // refusal.
        if (operation == 0)
            hw::testing::await(backend().signOutAbstract("someone-else"));
        else if (operation == 1)
            hw::testing::await(backend().deleteUserAbstract("someone-else"));
        else
            hw::testing::await(backend().updateEmailAbstract(
                "someone-else", "x@example.com", [](QString u) -> QCoro::Task<QString> { co_return u; }));
        // The refusal is logged with an operation-specific line.
        QVERIFY(log.contains(line));
        QCOMPARE(auth().firebaseUser()->uid, uid);
        // The signed-in account and its document are untouched by the refused operation.
        QVERIFY(game_->store().document("users", uid));
    }

    void profileUpdate()
    {
        const QString uid = signUp("alex@example.com");
        // Sam's account exists only so that its address is already in use. Signing out and back in
        // as alex makes alex the current player.
        signUp("sam@example.com");
        hw::testing::await(auth().signOut());
        auth().setEmailField("alex@example.com");
        auth().setPasswordField(strongPassword);
        hw::testing::await(auth().signInWithEmailAndPassword());
        // Kept so that each refused update can be shown to leave the document unchanged.
        const DocMap before = *game_->store().document("users", uid);

        // A wrong password leaves the document as it was.
        hw::testing::await(
            auth().updateUser({ { "name", "Alex M." }, { "email", "alex@example.com" }, { "organisation", "X" } },
                "alex@example.com", "wrong"));
        // A wrong password is caught before any change, with its own 5-second notice.
        QCOMPARE(lastNotice(), (Notice { "auth.wrongPasswordNoticeTitle", "auth.wrongPasswordNotice", 5 }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QCOMPARE(*game_->store().document("users", uid), before);

        // An address another account uses: the overlay goes and the player is told.
        hw::testing::await(
            auth().updateUser({ { "name", "Alex M." }, { "email", "sam@example.com" }, { "organisation", "X" } },
                "alex@example.com", strongPassword));
        // The in-use notice arrives after updateUser returns, hence the wait.
        QVERIFY(waitFor([] { return lastNotice().title == u"auth.updateUserEmailInUse"; }));
        QCOMPARE(lastNotice(), (Notice { "auth.updateUserEmailInUse", "auth.updateUserEmailInUse", 5 }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QCOMPARE(*game_->store().document("users", uid), before);

        // Refused for another reason after the password was confirmed: not a wrong password.
        hw::testing::await(auth().updateUser({ { "name", "Alex M." }, { "email", "alex@" }, { "organisation", "X" } },
            "alex@example.com", strongPassword));
        // "alex@" is refused after the password was accepted, so the general failure notice is
        // shown and not the wrong-password one.
        QVERIFY(waitFor([] { return lastNotice().title == u"auth.updateUserFailNotice"; }));
        QCOMPARE(lastNotice(), (Notice { "auth.updateUserFailNotice", "snackbar_failed.user_update", 5 }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QCOMPARE(*game_->store().document("users", uid), before);

        // A new address: the document and the sign-in address change, back to the dashboard.
        QSignalSpy pushed(&service<Navigation>(), &Navigation::pushRequested);
        hw::testing::await(
            auth().updateUser({ { "name", "Alex M." }, { "email", "alex.m@example.com" }, { "organisation", "Y" } },
                "alex@example.com", strongPassword));
        QVERIFY(waitFor([] { return lastNotice().title == u"auth.updateUserSuccessNoticeTitle"; }));
        const UserModel after = UserModel::fromMap(*game_->store().document("users", uid));
        QCOMPARE(after.name, QStringLiteral("Alex M."));
        QCOMPARE(after.email, QStringLiteral("alex.m@example.com"));
        QCOMPARE(after.organisation, QStringLiteral("Y"));
        QCOMPARE(pushed.last().at(0).toString(), QStringLiteral("/home"));
        // The account now signs in with the new address under the same uid, so the sign-in address
        // changed as well as the document.
        QCOMPARE(
            hw::testing::await(backend().signInWithEmailAndPasswordAbstract("alex.m@example.com", strongPassword))->uid,
            uid);
    }

    void deletion()
    {
        const QString uid = signUp("alex@example.com");
        QSignalSpy replaced(&service<Navigation>(), &Navigation::replaceAllRequested);

        hw::testing::await(auth().deleteUser("alex@example.com", "wrong"));
        // A wrong password keeps the account and its document.
        QCOMPARE(lastNotice(), (Notice { "auth.wrongPasswordNoticeTitle", "auth.wrongPasswordNotice", 5 }));
        QVERIFY(game_->store().document("users", uid));

        hw::testing::await(auth().deleteUser("alex@example.com", strongPassword));
        QCOMPARE(lastNotice(), (Notice { "auth.delete_user_success_title", "auth.delete_user_success_msg", 5 }));
        // The document is removed after deleteUser returns, hence the wait.
        QVERIFY(waitFor([&] { return !game_->store().document("users", uid); }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QVERIFY(waitFor([&] { return !replaced.isEmpty(); }));
        QCOMPARE(replaced.last().at(0).toString(), QStringLiteral("/signin"));
        try {
            hw::testing::await(backend().signInWithEmailAndPasswordAbstract("alex@example.com", strongPassword));
            QFAIL("the deleted account signed in");
        } catch (const AuthError &e) {
            // A deleted account gives the same code as a wrong password.
            QCOMPARE(e.code(), QStringLiteral("INVALID_LOGIN_CREDENTIALS"));
        }
    }

    void restoredSessionIsAnnounced()
    {
        const QString uid = signUp("alex@example.com");
        // The uid kept in local preferences is what the next run restores from.
        QCOMPARE(localstore::value("signedInUid").toString(), uid);

        // The next run of the game: a new back end on the same store and preferences.
        AuthController nextRun({ FirebaseDB::instance(), service<NoticeQueue>(), service<LoadingOverlay>(),
                                   service<Navigation>(), service<UserController>(), service<LanguageController>(),
                                   service<PhishingReasonController>(), service<PhishingTypeController>() },
            [this] {
                return std::make_unique<LocalFireAuth>(
                    game_->store().connection(), LocalFireAuth::Options { resetOutboxPath(), {} });
            });
        nextRun.onInit();
        QSignalSpy pushed(&service<Navigation>(), &Navigation::pushRequested);
        LogCapture log;
        // The session is restored and announced only after onReady, so the spy and log capture are
        // set up between onInit and onReady.
        nextRun.onReady();
        QVERIFY(waitFor([&] { return nextRun.isSignedIn(); }));
        QCOMPARE(nextRun.firebaseUser()->uid, uid);
        QVERIFY(log.contains("handleAuthChanged"));
        QVERIFY(waitFor([&] { return !pushed.isEmpty(); }));
        QCOMPARE(pushed.last().at(0).toString(), QStringLiteral("/home"));

        // Its uid-checked operations compare with the restored account.
        hw::testing::await(nextRun.signOut());
        // No uid error is logged, so the restored back end compares with the restored account's
        // uid.
        QVERIFY(!log.contains("ERROR: Failed sign out. Incorrect user id"));
        QVERIFY(waitFor([&] { return !nextRun.isSignedIn(); }));
    }

    // The next run knows a kept sign-in before its first frame, so its first screen is the
    // player's (waiting for the document) rather than a sign-in page replaced right after.
    // The document is followed once the state is announced.
    void aKeptSignInIsKnownBeforeTheFirstFrame_data()
    {
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("kept sign-in") << false;
        QTest::newRow("signed out") << true;
    }

    void aKeptSignInIsKnownBeforeTheFirstFrame()
    {
        QFETCH(bool, signedOut);
        const QString uid = signUp("alex@example.com");
        if (signedOut)
            hw::testing::await(auth().signOut());
        auto &users = service<UserController>();
        // Stops following the current document, so the new run starts with no player loaded.
        users.unbindUser(); // a new run follows nobody yet

        AuthController nextRun(
            { FirebaseDB::instance(), service<NoticeQueue>(), service<LoadingOverlay>(), service<Navigation>(), users,
                service<LanguageController>(), service<PhishingReasonController>(), service<PhishingTypeController>() },
            [this] {
                return std::make_unique<LocalFireAuth>(
                    game_->store().connection(), LocalFireAuth::Options { resetOutboxPath(), {} });
            });
        nextRun.onInit();
        // Right after onInit, the account is already known from the kept uid, or empty when signed
        // out, while the document is not loaded yet.
        QCOMPARE(users.account(), signedOut ? QString() : uid);
        QVERIFY(!users.currentUser());

        LogCapture log;
        nextRun.onReady();
        // The state is announced during onReady. Only after that is the player's document followed
        // and loaded.
        QVERIFY(waitFor([&] { return log.contains("handleAuthChanged"); }));
        QVERIFY(waitFor([&] { return signedOut || users.currentUser().has_value(); }));
        QCOMPARE(users.account(), signedOut ? QString() : uid);
        QCOMPARE(users.currentUser().has_value(), !signedOut);
    }

    void lockedAccountSaysSoAndForHowLong()
    {
        signUp("alex@example.com");
        hw::testing::await(auth().signOut());
        auto &notices = service<NoticeQueue>();
        // Clears notices left over from sign-up and sign-out, so the counts below reflect only the
        // sign-in attempts.
        while (notices.isShowing())
            notices.dismiss();
        auto tryPassword = [](const QString &password) {
            auth().setEmailField("alex@example.com");
            auth().setPasswordField(password);
            hw::testing::await(auth().signInWithEmailAndPassword());
        };
        // Up to the allowed number of failures, each wrong password gives the ordinary 7-second
        // failure notice.
        for (int i = 0; i < LocalFireAuth::freeSignInFailures; ++i)
            tryPassword("wrong-password");
        QCOMPARE(lastNotice(), (Notice { "auth.signInErrorTitle", "auth.signInError", 7 }));
        // The right password while locked: the lock and its time, not "incorrect".
        tryPassword(strongPassword);
        QVERIFY(!auth().isSignedIn());
        QCOMPARE(lastNotice(),
            (Notice { "auth.accountLockedTitle", "Too many failed attempts: this account is locked. Try again in 30 s.",
                7 }));
        // Six quick refusals leave one notice on screen, the latest, and none waiting.
        QCOMPARE(notices.current(), lastNotice());
        // Each new notice replaces the one on screen instead of queuing behind it.
        QCOMPARE(notices.waiting(), 0);
    }

    void lockedMessages_data()
    {
        // A negative number in the data stands for no retry time given by the back end.
        QTest::addColumn<qint64>("retryAfterMs");
        QTest::addColumn<QString>("message");
        QTest::newRow("back end gives no time") << qint64(-1) << "auth.accountLockedLater";
        // Partial times round up: 200 ms shows as 1 s. 59 001 ms rounds up to 60 s and is shown as
        // 1 min. 120 001 ms is just over 2 minutes and shows as 3 min.
        QTest::newRow("part of a second")
            << qint64(200) << "Too many failed attempts: this account is locked. Try again in 1 s.";
        QTest::newRow("a second short of a minute")
            << qint64(59'001) << "Too many failed attempts: this account is locked. Try again in 1 min.";
        QTest::newRow("minutes, rounded up")
            << qint64(120'001) << "Too many failed attempts: this account is locked. Try again in 3 min.";
    }

    void lockedMessages()
    {
        QFETCH(qint64, retryAfterMs);
        QFETCH(QString, message);
        QCOMPARE(AuthController::lockedMessage(retryAfterMs < 0 ? std::nullopt : std::optional(retryAfterMs)), message);
    }

    void passwordResetWithTheCodeInTheGame()
    {
        signUp("alex@example.com");
        hw::testing::await(auth().signOut());
        // Removing the outbox first means its existence afterwards shows whether a code was
        // written.
        QFile::remove(resetOutboxPath());
        // The test requires this setting to be on before the reset steps below.
        QVERIFY(auth().resetCodeFromAdministrator());

        LogCapture log;
        auth().setEmailField("nobody@example.com");
        hw::testing::await(auth().sendPasswordResetEmail());
        const QStringList unknownLines = log.lines("auth");
        // An unknown address writes no code at all.
        QVERIFY(!QFile::exists(resetOutboxPath()));
        log.clear();
        auth().setEmailField("alex@example.com");
        hw::testing::await(auth().sendPasswordResetEmail());
        // The same words whether or not the address has an account; no e-mail is promised.
        QCOMPARE(log.lines("auth"), unknownLines);
        QCOMPARE(lastNotice(), (Notice { "auth.resetCodeRequestedTitle", "auth.resetCodeRequested", 7 }));
        const QFile outbox(resetOutboxPath());
        // The user bits are masked out because they repeat the owner's bits for the file's owner.
        // What remains must be owner read and write only, with nothing for group or others.
        QCOMPARE(outbox.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
        const QString code = outboxCode();
        // Reset codes are 12 characters long.
        QCOMPARE(code.size(), 12);

        auto confirm = [](const QString &email, const QString &c, const QString &password) {
            return hw::testing::await(auth().confirmPasswordReset(email, c, password));
        };
        // A password the sign-up would refuse is refused before the code is even tried.
        QVERIFY(!confirm("alex@example.com", code, "short1A"));
        // The notice carries the validator's own message for the refused password.
        QCOMPARE(lastNotice().message, Validator::password("short1A"));
        QVERIFY(!confirm("alex@example.com", "WRONGCODE123", "Another-Pass-9"));
        QCOMPARE(lastNotice(), (Notice { "auth.resetCodeFailedTitle", "auth.resetCodeInvalid", 7 }));
        QVERIFY(!confirm("nobody@example.com", code, "Another-Pass-9"));
        // An address that never requested a code gets the same message as a wrong code.
        QCOMPARE(lastNotice(), (Notice { "auth.resetCodeFailedTitle", "auth.resetCodeInvalid", 7 }));

        QSignalSpy replaced(&service<Navigation>(), &Navigation::replaceAllRequested);
        // Blanks around the address and the code are trimmed before checking.
        QVERIFY(confirm(" alex@example.com ", " " + code + " ", "Another-Pass-9"));
        QCOMPARE(lastNotice(), (Notice { "auth.resetCodeDoneTitle", "auth.resetCodeDone", 5 }));
        QCOMPARE(replaced.last().at(0).toString(), QStringLiteral("/signin"));
        // The reset address is left in the sign-in field, ready for signing in with the new
        // password.
        QCOMPARE(auth().emailField(), QStringLiteral("alex@example.com"));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QVERIFY(hw::testing::await(backend().signInWithEmailAndPasswordAbstract("alex@example.com", "Another-Pass-9")));
        // A code works once, in the game as with the administrator's tool.
        QVERIFY(!confirm("alex@example.com", code, "Third-Pass-9"));
        // A used code is refused by the back end as well, which throws AuthError.
        QVERIFY_THROWS_EXCEPTION(AuthError, backend().resetPassword("alex@example.com", code, "Third-Pass-9"));
        // The new password never appears in any captured log line.
        QVERIFY(!log.lines().join(u'\n').contains("Another-Pass-9"));
    }

    void resetCodesExpireAndGuessingThemLocks()
    {
        signUp("alex@example.com");
        hw::testing::await(auth().signOut());
        QFile::remove(resetOutboxPath());
        QDateTime now = QDateTime::currentDateTimeUtc();
        // A separate back end with a movable clock, as in repeatedFailuresLockTheAccount, so
        // expiry and locks can be passed by changing now.
        LocalFireAuth accounts(game_->store().connection(), { resetOutboxPath(), {}, [&] { return now; } });
        auto confirm = [&](const QString &code) -> QString {
            try {
                hw::testing::await(accounts.confirmPasswordResetAbstract("alex@example.com", code, "Another-Pass-9"));
                return "ok";
            } catch (const AuthError &e) {
                return e.code();
            }
        };

        hw::testing::await(accounts.sendPasswordResetEmailAbstract("alex@example.com"));
        // One second past the code's lifetime it is refused with the same code as a wrong one.
        now = now.addSecs(LocalFireAuth::resetCodeMinutes * 60 + 1);
        QCOMPARE(confirm(outboxCode()), QStringLiteral("INVALID_OOB_CODE"));

        QFile::remove(resetOutboxPath());
        hw::testing::await(accounts.sendPasswordResetEmailAbstract("alex@example.com"));
        const QString code = outboxCode();
        // One fewer wrong code than the free failures. The wrong password below makes it exactly
        // the free number, which shows that codes and passwords share one count.
        for (int i = 1; i < LocalFireAuth::freeSignInFailures; ++i)
            QCOMPARE(confirm("WRONGCODE123"), QStringLiteral("INVALID_OOB_CODE"));
        // Wrong codes count with the wrong passwords: the account is locked, even for the
        // right code, until the lock ends.
        try {
            hw::testing::await(accounts.signInWithEmailAndPasswordAbstract("alex@example.com", "wrong"));
        } catch (const AuthError &) {
        }
        QCOMPARE(confirm(code), QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"));
        // Once the lock for that many failures has passed, the right code works and sets the new
        // password.
        now = now.addMSecs(LocalFireAuth::lockMilliseconds(LocalFireAuth::freeSignInFailures) + 1);
        QCOMPARE(confirm(code), QStringLiteral("ok"));
        QVERIFY(hw::testing::await(accounts.signInWithEmailAndPasswordAbstract("alex@example.com", "Another-Pass-9")));
    }

    void noSecretInTheLogOrAnyDocument()
    {
        LogCapture log;
        // Sign-up, a wrong sign-in, a reset request and a deletion with a wrong password fill the
        // log and the outbox with everything the check below looks for.
        signUp("alex@example.com");
        hw::testing::await(auth().signOut());
        auth().setEmailField("alex@example.com");
        auth().setPasswordField("wrong-" + strongPassword);
        hw::testing::await(auth().signInWithEmailAndPassword());
        hw::testing::await(auth().sendPasswordResetEmail());
        hw::testing::await(auth().deleteUser("alex@example.com", strongPassword + "x"));

        QFile outbox(resetOutboxPath());
        QVERIFY(outbox.open(QIODevice::ReadOnly));
        const QString code = QRegularExpression("Code: (\\S+)").match(QString::fromUtf8(outbox.readAll())).captured(1);
        const QByteArray hash = game_->store().connection().scalar("SELECT password_hash FROM auth_accounts").toUtf8();
        // The stored password is an Argon2id hash, not the password itself.
        QVERIFY(hash.startsWith("$argon2id$"));

        QStringList documents;
        // Every collection is serialized to text, so a secret in any field of any document would
        // be found.
        for (const char *collection : { "users", "answers", "feedbacks", "emails", "phishingTypes", "phishingReasons" })
            for (const auto &[key, body] : game_->store().documents(QString::fromLatin1(collection)))
                documents << QString::fromUtf8(docjson::serialize(DocValue(body)));
        const QString everything = log.lines().join(u'\n') + documents.join(u'\n');
        for (const QString &secret : { strongPassword, QString::fromUtf8(hash), code, QStringLiteral("$argon2") })
            QVERIFY2(!everything.contains(secret), qPrintable("found a secret: " + secret.left(3)));
    }

private:
    // Made in init and dropped in cleanup, so each test starts with a fresh store and fresh
    // services.
    std::unique_ptr<GameFixture> game_;
};

// Runs the tests without a GUI application. The moc include is needed because TestAuth is a
// Q_OBJECT class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestAuth)
#include "tst_auth.moc"
