// The wiring point: what each delivery of the player's document sets off, in which order,
// and account flows whose controller is gone before the back end answers.
#include "auth/fire_auth_adapter.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/language_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "game_fixture.h"
#include "services/loading_overlay.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <qcoro/qcorosignal.h>

#include <QTest>

using namespace hw;
using hw::test::GameFixture;
using hw::test::waitFor;

namespace {

// Opens once, when the test lets the back end's reply arrive.
class Gate : public QObject {
    Q_OBJECT
public:
    void open() { emit opened(); }
signals:
    void opened();
};

// An accounts back end whose sign-in answers only when the gate opens, as a network reply
// does; nothing of it is touched after the wait, so it may go with its controller.
class SlowAuth final : public FireAuthAdapter {
public:
    explicit SlowAuth(Gate &gate)
        : gate_(gate)
    {
    }

    QCoro::Task<std::optional<FirebaseUser>> signInWithEmailAndPasswordAbstract(QString email, QString) override
    {
        co_await qCoro(&gate_, &Gate::opened);
        co_return FirebaseUser { QStringLiteral("slow-1"), email };
    }
    QCoro::Task<std::optional<FirebaseUser>> createUserWithEmailAndPasswordAbstract(QString, QString) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<FirebaseUser>> signInAnonymouslyAbstract() override { co_return std::nullopt; }
    QCoro::Task<> signOutAbstract(QString) override { co_return; }
    QCoro::Task<> sendPasswordResetEmailAbstract(QString) override { co_return; }
    QCoro::Task<> deleteUserAbstract(QString) override { co_return; }
    QCoro::Task<EmailChangeResult> updateEmailAbstract(QString, QString, OnEmailChanged) override
    {
        co_return EmailChangeResult {};
    }
    void bindAuthStateChange(AuthStateTarget) override { }

private:
    Gate &gate_;
};

AuthController::Collaborators registryCollaborators()
{
    return { FirebaseDB::instance(), service<NoticeQueue>(), service<LoadingOverlay>(), service<Navigation>(),
        service<UserController>(), service<LanguageController>(), service<PhishingReasonController>(),
        service<PhishingTypeController>() };
}

} // namespace

class TestWiring : public QObject {
    Q_OBJECT
private slots:
    void playerDocumentStepsRunInTheGamesOrder()
    {
        GameFixture game;
        game.addPlayer("p1", "en");
        game.signInAs("p1");
        service<EmailsController>(); // the mailbox was opened: it follows the language
        GameFixture::settle();

        // Each step marks itself; the database lines logged since the last mark come first.
        QStringList steps;
        LogCapture log;
        qsizetype seen = 0;
        auto mark = [&](const QString &step) {
            const QStringList lines = log.lines("database");
            for (; seen < lines.size(); ++seen)
                steps << lines.at(seen);
            steps << step;
        };
        QObject::connect(&service<ThemeController>(), &ThemeController::themeChanged, [&] { mark("theme"); });
        QObject::connect(
            &service<LanguageController>(), &LanguageController::languageChanged, [&] { mark("language"); });
        QObject::connect(&service<Navigation>(), &Navigation::rebuildRequested, [&] { mark("rebuild"); });

        FirebaseDB::instance().updateUser("p1", DocMap { { "theme", "dark" }, { "language", "fr" } });
        QVERIFY(waitFor([&] { return steps.contains("rebuild"); }));
        QCOMPARE(steps,
            (QStringList { "New user: p1", "theme", "language", "Language: fr",
                "Going to streaming emails with language fr", "rebuild" }));

        // Nothing changed: only the rebuild.
        steps.clear();
        FirebaseDB::instance().updateUser("p1", DocMap { { "score", 10.0 } });
        QVERIFY(waitFor([&] { return steps.contains("rebuild"); }));
        QCOMPARE(steps, (QStringList { "New user: p1", "rebuild" }));
    }

    void signInWhoseControllerIsGoneBeforeTheReply_data()
    {
        QTest::addColumn<bool>("ownerGone");
        QTest::newRow("owner kept") << false;
        QTest::newRow("owner gone") << true;
    }

    void signInWhoseControllerIsGoneBeforeTheReply()
    {
        QFETCH(bool, ownerGone);
        GameFixture game;
        localstore::remove("email");
        Gate gate;
        auto *auth = new AuthController(registryCollaborators(), [&] { return std::make_unique<SlowAuth>(gate); });
        auth->onInit();
        auth->setEmailField("slow@example.com");
        auth->setPasswordField("a password");

        LogCapture log;
        auth->startSignIn();
        QVERIFY(!log.contains("Login successfully")); // still waiting for the reply
        if (ownerGone)
            delete auth;
        gate.open();
        GameFixture::settle();

        // The flow ends without touching what is gone; a kept owner finishes the sign-in.
        QCOMPARE(log.contains("Login successfully"), !ownerGone);
        QCOMPARE(localstore::value("email").toString(), ownerGone ? QString() : QStringLiteral("slow@example.com"));
        if (!ownerGone) {
            QCOMPARE(auth->emailField(), QString());
            delete auth;
        }
    }
};

QTEST_GUILESS_MAIN(TestWiring)
#include "tst_wiring.moc"
