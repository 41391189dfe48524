// The polling of the cloud's live reads: paused while the window is hidden or the machine
// offline, resumed with a read at once when both are back, as the wiring point connects it.
#include "core/service_registry.h"
#include "data/desktop_firestore_db.h"
#include "data/firebase_db.h"
#include "firestore_rest_fake.h"
#include "startup/game_services.h"
#include "startup/live_polling.h"
#include "store_test_support.h"

#include <QStandardPaths>
#include <QTest>

using namespace hw;
using namespace hw::testing;

namespace {

// A window or a network the test turns on and off.
class Switch final : public PollingCondition {
public:
    explicit Switch(QString whyNot)
        : whyNot_(std::move(whyNot))
    {
    }
    void set(bool on)
    {
        on_ = on;
        if (changed_)
            changed_();
    }
    [[nodiscard]] bool holds() const override { return on_; }
    [[nodiscard]] QString whyNot() const override { return whyNot_; }
    void watch(std::function<void()> changed) override { changed_ = std::move(changed); }

private:
    QString whyNot_;
    bool on_ = true;
    std::function<void()> changed_;
};

struct Switches {
    Switch *window = nullptr;
    Switch *network = nullptr;

    void add(LivePolling &polling)
    {
        auto w = std::make_unique<Switch>("the window is hidden");
        auto n = std::make_unique<Switch>("the machine is offline");
        window = w.get();
        network = n.get();
        polling.add(std::move(w));
        polling.add(std::move(n));
    }
    // "hide", "show", "offline", "online"
    void apply(const QString &event) const
    {
        if (event == "hide" || event == "show")
            window->set(event == "show");
        else
            network->set(event == "online");
    }
};

class PlayerToken final : public TokenProvider {
public:
    QCoro::Task<QString> idToken() override { co_return QStringLiteral("player-id-token"); }
};

} // namespace

class TestLivePolling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pausesWhileAnyConditionFails_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<bool>>("applied");

        QTest::newRow("window hidden, then shown") << QStringList { "hide", "show" } << QList<bool> { false, true };
        QTest::newRow("offline, then online") << QStringList { "offline", "online" } << QList<bool> { false, true };
        QTest::newRow("hidden and offline: shown is not enough")
            << QStringList { "hide", "offline", "show" } << QList<bool> { false };
        QTest::newRow("hidden and offline, both back")
            << QStringList { "offline", "hide", "online", "show" } << QList<bool> { false, true };
        QTest::newRow("the same state twice changes nothing")
            << QStringList { "show", "online", "hide", "hide" } << QList<bool> { false };
    }

    void pausesWhileAnyConditionFails()
    {
        QFETCH(QStringList, events);
        QFETCH(QList<bool>, applied);

        QList<bool> seen;
        LivePolling polling([&seen](bool allowed) { seen << allowed; });
        Switches switches;
        switches.add(polling);
        QVERIFY(seen.isEmpty()); // both hold at first: nothing to change
        for (const QString &event : events)
            switches.apply(event);
        QCOMPARE(seen, applied);
        QCOMPARE(polling.allowed(), applied.isEmpty() || applied.last());
    }

    // Through the wiring point, on a cloud back end: the player's live document stops being
    // polled while hidden and is read again at once when shown.
    void wiringPausesTheCloudStore()
    {
        FirestoreRestFake fake("demo-polling");
        fake.put("users", "u1", userDoc("u1", 0, 0.0));
        qputenv("FIRESTORE_EMULATOR_HOST", fake.hostAndPort().toLatin1());
        auto backend = Backend::cloud(CloudConfig { "demo-api-key", "demo-polling" }, true);
        qunsetenv("FIRESTORE_EMULATOR_HOST");
        auto *store = dynamic_cast<DesktopFirestoreDB *>(backend->documents());
        QVERIFY(store);
        registerGameServices(backend);
        PlayerToken token;
        backend->setTokenProvider(&token);

        Deliveries<UserModel> d;
        Subscription live = store->currentUserStream(
            "u1", [](UserModel u) { return u; }, d.handlers());
        QVERIFY(d.waitFor(1));
        QCOMPARE(d.values.size(), 1u);

        Switches switches;
        switches.add(service<LivePolling>());
        switches.apply("hide");
        QVERIFY(!store->pollingAllowed());
        fake.clearRequests();
        switches.apply("offline");
        switches.apply("show");
        QVERIFY(!store->pollingAllowed());
        switches.apply("online");
        QVERIFY(store->pollingAllowed());
        // At once, not after the next interval of a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(fake.requests().contains("GET /users/u1"), 1000);

        live = {};
        backend->setTokenProvider(nullptr);
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
    }
};

QTEST_GUILESS_MAIN(TestLivePolling)
#include "tst_live_polling.moc"
