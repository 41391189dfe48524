// One player signs out and another signs in (or plays anonymously) in the same run: nothing
// of the first stays reachable. Written once over a back end, run on the embedded store and
// on the cloud (the real accounts emulator and our Firestore REST fake).
#include "auth_emulator.h"
#include "controllers/answers_controller.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/language_controller.h"
#include "controllers/user_controller.h"
#include "core/app_paths.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "core/utils.h"
#include "data/firebase_db.h"
#include "firestore_rest_fake.h"
#include "game_fixture.h"
#include "i18n/languages.h"
#include "startup/backend_check.h"
#include "startup/game_services.h"
#include "startup/startup.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>

using namespace hw;
using hw::test::waitFor;

namespace {

const QString password = QStringLiteral("Correct-Horse-7");

// A game on one back end: a fresh store with its small catalogue (twelve English e-mails,
// two French ones), and the accounts that go with it.
class SwitchBackend {
public:
    virtual ~SwitchBackend() = default;
    // Writes an answer of the player as an earlier session would have.
    virtual void putAnswer(const QString &uid, const QString &emailId) = 0;
};

// An answer of the player as an earlier session would have written it.
AnswerModel answerOf(const QString &uid, const QString &emailId)
{
    AnswerModel a;
    a.answerId = newUuid();
    a.emailId = emailId;
    a.userId = uid;
    a.score = 100.0;
    a.duration = 10;
    a.answer = Answer { true, {}, {}, {} };
    return a;
}

class EmbeddedSwitchBackend : public SwitchBackend {
public:
    EmbeddedSwitchBackend() { ServiceRegistry::instance().markReady(); }
    void putAnswer(const QString &uid, const QString &emailId) override
    {
        const AnswerModel a = answerOf(uid, emailId);
        game_.store().put(QStringLiteral("answers"), a.answerId, a.toMap());
    }

private:
    hw::test::GameFixture game_;
};

// The cloud as the game opens it, on a fresh project each time: no account, no document
// but the small catalogue, no write left waiting in the outbox from an earlier case.
class CloudSwitchBackend : public SwitchBackend {
public:
    explicit CloudSwitchBackend(hw::test::AuthEmulator &emulator)
        : fake_(emulator.projectId())
    {
        QStandardPaths::setTestModeEnabled(true);
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
        QFile::remove(localstore::path());
        QDir(appDataDir()).removeRecursively();
        if (!emulator.clearAccounts())
            qFatal("The accounts emulator did not clear its accounts");
        hw::test::putSmallCatalogue([this](const QString &collection, const QString &key, const DocMap &fields) {
            fake_.put(collection, key, fields);
        });
        qputenv("FIRESTORE_EMULATOR_HOST", fake_.hostAndPort().toLatin1());
        qputenv("FIREBASE_AUTH_EMULATOR_HOST", emulator.host().toLatin1());
        backend_ = openConfiguredBackend(CloudConfig { "demo-api-key", emulator.projectId() }, services_);
        registerGameServices(backend_);
        service<LanguageController>().updateLanguage(QStringLiteral("en"));
        ServiceRegistry::instance().markReady();
    }
    ~CloudSwitchBackend() override
    {
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
        backend_.reset();
        qunsetenv("FIRESTORE_EMULATOR_HOST");
        qunsetenv("FIREBASE_AUTH_EMULATOR_HOST");
    }
    CloudSwitchBackend(const CloudSwitchBackend &) = delete;
    CloudSwitchBackend &operator=(const CloudSwitchBackend &) = delete;

    void putAnswer(const QString &uid, const QString &emailId) override
    {
        fake_.put(QStringLiteral("answers"), newUuid(), answerOf(uid, emailId).toMap());
    }

private:
    hw::testing::FirestoreRestFake fake_;
    StartupServices services_;
    std::shared_ptr<Backend> backend_;
};

AuthController &auth()
{
    return service<AuthController>();
}

QString signUp(const QString &email)
{
    auth().setNameField(QStringLiteral("Alex Morgan"));
    auth().setOrganisationField(QStringLiteral("Fernwood Analytics"));
    auth().setEmailField(email);
    auth().setPasswordField(password);
    auth().setPolicyAccepted(true);
    hw::testing::await(auth().createUser());
    return auth().firebaseUser() ? auth().firebaseUser()->uid : QString();
}

void signOut()
{
    hw::testing::await(auth().signOut());
    QVERIFY(waitFor([] { return service<UserController>().account().isEmpty(); }));
}

// What nobody signed in reads: the device's language, as at a first start.
QString deviceLanguage()
{
    const QString device = QLocale::system().name().left(2);
    return languageCodes().contains(device) ? device : QStringLiteral("en");
}

} // namespace

class PlayerSwitch : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<SwitchBackend>()>;
    explicit PlayerSwitch(Factory factory)
        : factory_(std::move(factory))
    {
    }

private slots:
    void init() { backend_ = factory_(); }
    void cleanup() { backend_.reset(); }

    void nothingOfTheFirstPlayerIsReachable_data()
    {
        QTest::addColumn<bool>("anonymous");
        QTest::newRow("another account") << false;
        QTest::newRow("anonymous") << true;
    }

    void nothingOfTheFirstPlayerIsReachable()
    {
        QFETCH(bool, anonymous);
        auto &users = service<UserController>();
        // The second player's account exists before the first plays, as on a shared machine.
        const QString second = anonymous ? QString() : signUp(QStringLiteral("jo@example.com"));
        if (!anonymous)
            signOut();

        const QString first = signUp(QStringLiteral("alex@example.com"));
        QVERIFY(waitFor([&] { return users.currentUser() && users.currentUser()->uid == first; }));
        FirebaseDB::instance().updateUser(first, DocMap { { "language", "fr" } });
        backend_->putAnswer(first, QStringLiteral("fr-001"));
        auto &emails = service<EmailsController>();
        auto &answers = service<AnswersController>();
        answers.nextLevel();
        QVERIFY(waitFor([&] {
            return emails.allEmails().size() == 2 && answers.answeredEmails() == QStringList { "fr-001" }
            && service<LanguageController>().currentLanguage() == u"fr";
        }));
        emails.changeFilter();
        answers.setSelectedZones({ QStringLiteral("Body") });

        signOut();
        // Signed out: no player, no mailbox, no answers, no choice half made, the device's
        // language.
        QVERIFY(!users.currentUser());
        QVERIFY(emails.allEmails().empty());
        QCOMPARE(emails.model()->rowCount(), 0);
        QVERIFY(emails.showAll());
        QVERIFY(answers.answers().empty());
        QVERIFY(answers.selectedZones().isEmpty());
        QVERIFY(!answers.answerByEmailId(QStringLiteral("fr-001")).isValid());
        QVERIFY(users.allUsers().empty());
        QCOMPARE(service<LanguageController>().currentLanguage(), deviceLanguage());

        LogCapture log;
        QString next;
        if (anonymous) {
            hw::testing::await(auth().signInAnonymously());
            next = auth().firebaseUser()->uid;
        } else {
            auth().setEmailField(QStringLiteral("jo@example.com"));
            auth().setPasswordField(password);
            hw::testing::await(auth().signInWithEmailAndPassword());
            next = second;
        }
        QVERIFY(!next.isEmpty() && next != first);
        QVERIFY(waitFor([&] { return users.currentUser() && users.currentUser()->uid == next; }));
        // The new player's own mailbox in their own language, and their own answers.
        QVERIFY(waitFor([&] { return emails.allEmails().size() == 12; }));
        QCOMPARE(emails.allEmails().front().language, std::optional<QString>(deviceLanguage()));
        QVERIFY(log.contains(QStringLiteral("Going to streaming answers of %1 at level 0").arg(next)));
        QVERIFY(answers.answeredEmails().isEmpty());
        QVERIFY(!answers.answerByEmailId(QStringLiteral("fr-001")).isValid());
        QVERIFY(!log.contains(QStringLiteral("Going to streaming answers of ") + first));
    }

    void aPlayerComingBackFindsTheirOwn()
    {
        auto &users = service<UserController>();
        const QString first = signUp(QStringLiteral("alex@example.com"));
        QVERIFY(waitFor([&] { return users.currentUser() && users.currentUser()->uid == first; }));
        backend_->putAnswer(first, QStringLiteral("en-003"));
        auto &answers = service<AnswersController>();
        answers.nextLevel();
        QVERIFY(waitFor([&] { return answers.answeredEmails() == QStringList { "en-003" }; }));
        signOut();
        signUp(QStringLiteral("jo@example.com"));
        signOut();

        auth().setEmailField(QStringLiteral("alex@example.com"));
        auth().setPasswordField(password);
        hw::testing::await(auth().signInWithEmailAndPassword());
        QVERIFY(waitFor([&] { return answers.answeredEmails() == QStringList { "en-003" }; }));
        QVERIFY(waitFor([] { return service<EmailsController>().allEmails().size() == 12; }));
    }

private:
    Factory factory_;
    std::unique_ptr<SwitchBackend> backend_;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PlayerSwitch embedded([] { return std::make_unique<EmbeddedSwitchBackend>(); });
    int failed = QTest::qExec(&embedded, argc, argv);

    hw::test::AuthEmulator emulator;
    if (!emulator.start()) {
        qCritical("%s", qPrintable(emulator.why()));
        return failed + 1;
    }
    PlayerSwitch cloud([&emulator] { return std::make_unique<CloudSwitchBackend>(emulator); });
    failed += QTest::qExec(&cloud, argc, argv);
    return failed;
}

#include "tst_player_switch.moc"
