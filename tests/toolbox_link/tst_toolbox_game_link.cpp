// The game's side of the toolbox link, end to end on 127.0.0.1: the game as its wiring point
// makes it, the stand-in master in the same process.
#include "game_fixture.h"

#include "controllers/user_controller.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "services/loading_overlay.h"
#include "services/notice_queue.h"
#include "toolbox_link/tolvex_api_service.h"
#include "toolbox_link/toolbox_check.h"
#include "toolbox_master.h"

#include "communication/communication_api.h"
#include "storage/passthrough_controller.h"
#include "wire/serialized_exception.h"

#include <QCoro/QCoroTask>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using namespace std::chrono_literals;

namespace {

// Listening on port 0 lets the system choose a free port; the probe closes when it goes out of
// scope, and only the number is kept.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Built from the plugin id and the sensor's id under user u1, the same user that master() passes
// in its options.
const QString sensorPath
    = QStringLiteral(":Users:u1:%1:data:metrics:%2").arg(TolvexApiConnector::pluginId, hookwardenSensor().sensorId);

// Keeps only notices with this title, each as "message/seconds", so slots can compare lists such
// as "tolvex_api.connect/7".
QStringList messagesOf(const NoticeQueue &notices)
{
    QStringList out;
    for (const Notice &notice : notices.history()) {
        if (notice.title == QStringLiteral("tolvex_api.name"))
            out << QStringLiteral("%1/%2").arg(notice.message).arg(notice.seconds);
    }
    return out;
}

// A player who shares with the toolbox, at level 2 with a level score of 80 (overall 70).
void addSharingPlayer(test::GameFixture &game, const QString &uid)
{
    // Written back to the store so the signed-in game sees the score and the sharing flag.
    UserModel user = game.addPlayer(uid, QStringLiteral("en"), 2);
    user.score = 80;
    user.tolvexSharing = true;
    game.store().put("users", uid, user.toMap());
}

// Gives nullopt when the node or the key is missing, otherwise the value's default text.
std::optional<QString> storedValue(toolbox_master::ToolboxMaster &master, const QString &path, const QString &key)
{
    const auto node = master.table().get(path);
    if (!node)
        return std::nullopt;
    const auto value = node->getValue(key);
    return value ? std::optional<QString>(value->value()) : std::nullopt;
}

} // namespace

// Slots run in declaration order and share one master created on first use, so
// startFailsWithoutMaster runs before any master exists.
class TestToolboxGameLink : public QObject {
    Q_OBJECT

    QTemporaryDir m_state;
    // Created by the first call to master() and kept for every later slot.
    std::unique_ptr<toolbox_master::ToolboxMaster> m_master;

    // User u1 and device d1 reappear in the paths the slots check, such as sensorPath and
    // ":Devices:d1:".
    toolbox_master::ToolboxMaster &master()
    {
        if (!m_master) {
            toolbox_master::MasterOptions options;
            options.port = freePort();
            options.user = QStringLiteral("u1");
            options.device = QStringLiteral("d1");
            m_master = std::make_unique<toolbox_master::ToolboxMaster>(options);
            m_master->start();
        }
        return *m_master;
    }

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the real user directories, and the state
        // directory lives in the temporary one.
        QStandardPaths::setTestModeEnabled(true);
        tolvex::CommunicationApi::setStateDirectory(m_state.path());
        tolvex::CommunicationApi::Timing timing;
        // Short pauses and timeouts let the failing-start paths finish well within the waits
        // below.
        timing.refusedPause = 10ms;
        timing.replyTimeout = 1500ms;
        timing.startupTimeout = 500ms;
        tolvex::CommunicationApi::setDefaultTiming(timing);
    }

    // First, while no master has ever been reached: the API object is left half-started.
    void startFailsWithoutMaster()
    {
        // A free port where nothing listens, so the game's start cannot reach a master.
        tolvex::CommunicationApi::setMasterPort(freePort());
        test::GameFixture game;
        addSharingPlayer(game, QStringLiteral("p1"));
        game.signInAs(QStringLiteral("p1"));
        auto &notices = service<NoticeQueue>();
        // Waits up to 10 seconds for both the connect notice and its outcome.
        QVERIFY(test::waitFor([&] { return messagesOf(notices).size() == 2; }, 10'000));
        QCOMPARE(messagesOf(notices),
            QStringList({ QStringLiteral("tolvex_api.connect/7"), QStringLiteral("tolvex_api.connect_failed/7") }));
        // A failed start turns the player's sharing flag off again.
        QVERIFY(test::waitFor([&] { return !service<UserController>().currentUser()->tolvexSharing; }));
        QVERIFY(!service<LoadingOverlay>().isShown());
        QVERIFY(!service<TolvexApiService>().isReady());
        // Switched off once: the delivery of the switched-off document starts nothing.
        test::GameFixture::settle();
        // After the event loop settles, the count is still two, so no second start was made.
        QCOMPARE(messagesOf(notices).size(), 2);
        // After an answer with the link down the value is not sent, and nothing breaks.
        QVERIFY(!QCoro::waitFor(service<TolvexApiService>().sendUserScore(50)));
    }

    void startWritesThePluginAndTheSensor()
    {
        toolbox_master::ToolboxMaster &toolbox = master();
        test::GameFixture game;
        addSharingPlayer(game, QStringLiteral("p1"));
        game.signInAs(QStringLiteral("p1"));
        auto &notices = service<NoticeQueue>();
        QVERIFY(test::waitFor([&] { return messagesOf(notices).size() == 2; }, 10'000));
        QCOMPARE(messagesOf(notices),
            QStringList({ QStringLiteral("tolvex_api.connect/7"), QStringLiteral("tolvex_api.connect_successful/7") }));
        QVERIFY(service<TolvexApiService>().isReady());
        QVERIFY(!service<LoadingOverlay>().isShown());

        // Registered and activated, with the port the plugin listens on.
        const auto plugin = toolbox.api().plugin(TolvexApiConnector::pluginId);
        QVERIFY(plugin);
        // The port the master registered must equal the one the plugin's communicator listens on.
        QCOMPARE(quint16(plugin->port()), service<TolvexApiService>().connector().pluginApi()->communicator().port());

        const QString pluginNode = QStringLiteral(":Devices:d1:") + TolvexApiConnector::pluginId;
        QCOMPARE(storedValue(toolbox, pluginNode, QStringLiteral("name")), QStringLiteral("Hookwarden"));
        QCOMPARE(storedValue(toolbox, pluginNode, QStringLiteral("company_name")), QStringLiteral("Quellmark"));
        // The plugin node is white, while the sensor node checked below is red and owned by the
        // plugin.
        QCOMPARE(toolbox.table().get(pluginNode)->visibility(), tolvex::Visibility::white);
        const SensorDataModel sensor = hookwardenSensor();
        const std::pair<const char *, QString> expected[] = { { "name", sensor.name },
            { "description", sensor.description }, { "minValue", sensor.minValue }, { "maxValue", sensor.maxValue },
            { "valueType", sensor.valueType }, { "flag", sensor.flag }, { "threatsImpact", sensor.threatsImpact } };
        for (const auto &[key, text] : expected)
            QCOMPARE(storedValue(toolbox, sensorPath, QString::fromLatin1(key)), text);
        const auto sensorNode = toolbox.table().get(sensorPath);
        QCOMPARE(sensorNode->owner(), TolvexApiConnector::pluginId);
        QCOMPARE(sensorNode->visibility(), tolvex::Visibility::red);

        // Another delivery of the document with sharing on starts nothing.
        FirebaseDB::instance().updateUser(
            QStringLiteral("p1"), DocMap { { QStringLiteral("theme"), QStringLiteral("dark") } });
        QVERIFY(test::waitFor([] { return service<UserController>().currentUser()->theme == QStringLiteral("dark"); }));
        test::GameFixture::settle();
        QCOMPARE(messagesOf(notices).size(), 2);

        // An answer sends the new overall value: level 2, one score of 100 over ten.
        service<UserController>().updateUserScore(100, QDateTime::currentDateTimeUtc());
        // The new overall value reaches the master's table as text, so the wait compares strings.
        QVERIFY(test::waitFor(
            [&] { return storedValue(toolbox, sensorPath, QStringLiteral("TOLVEXvalue")) == QStringLiteral("52.5"); }));
    }

    void scanWritesTheValueAndCompletes()
    {
        toolbox_master::ToolboxMaster &toolbox = master();
        test::GameFixture game;
        addSharingPlayer(game, QStringLiteral("p2"));
        game.signInAs(QStringLiteral("p2"));
        QVERIFY(test::waitFor([] { return service<TolvexApiService>().isReady(); }, 10'000));
        // Collects every event the master receives while the connection below is active.
        QList<tolvex::Message> events;
        connect(&toolbox, &toolbox_master::ToolboxMaster::eventReceived, this,
            [&events](const tolvex::Message &m) { events << m; });
        // Asks the game for a scan; it must answer with exactly one SCAN_COMPLETED from the
        // plugin.
        toolbox.scan();
        QVERIFY(test::waitFor([&] { return !events.isEmpty(); }));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().type(), tolvex::MessageType::SCAN_COMPLETED);
        QCOMPARE(events.first().sourceId(), TolvexApiConnector::pluginId);
        // Written before the completion was sent.
        QCOMPARE(storedValue(toolbox, sensorPath, QStringLiteral("TOLVEXvalue")), QStringLiteral("70.0"));
        test::GameFixture::settle();
        // Settling brings no further events, so the scan was completed only once.
        QCOMPARE(events.size(), 1);
        // Disconnects so the lambda, which captures the local list, is not called after this slot
        // returns.
        disconnect(&toolbox, nullptr, this, nullptr);
    }

    void writeToAForeignNodeIsRefused()
    {
        master();
        test::GameFixture game;
        addSharingPlayer(game, QStringLiteral("p3"));
        game.signInAs(QStringLiteral("p3"));
        QVERIFY(test::waitFor([] { return service<TolvexApiService>().isReady(); }, 10'000));
        // The plugin's passthrough storage sends each request to the master's table.
        tolvex::PassthroughController &storage = *service<TolvexApiService>().connector().pluginApi()->storage();
        // waitFor needs a result it can default-construct.
        std::optional<tolvex::Node> read
            = QCoro::waitFor([](tolvex::PassthroughController &from) -> QCoro::Task<std::optional<tolvex::Node>> {
                  co_return co_await from.get(QStringLiteral(":Local"));
              }(storage));
        QVERIFY(read);
        tolvex::Node local = *read;
        // The ":Local" node belongs to the master, so a write from the plugin must be refused.
        QCOMPARE(local.owner(), tolvex::CommunicationApi::masterId);
        local.addOrUpdateValue(tolvex::NodeValue(QStringLiteral("currentUser"), QStringLiteral("mallory")));
        // A task that throws would leave waitFor waiting: the error comes back as a value.
        const std::optional<tolvex::StorageException> error
            = QCoro::waitFor([](tolvex::PassthroughController &to,
                                 tolvex::Node node) -> QCoro::Task<std::optional<tolvex::StorageException>> {
                  try {
                      co_await to.addOrUpdate(std::move(node));
                  } catch (const tolvex::StorageException &refused) {
                      co_return refused;
                  }
                  co_return std::nullopt;
              }(storage, local));
        // The refusal arrives as three nested exceptions: the remote call, the add or update, and
        // the access check.
        QVERIFY2(error, "a plugin overwrote the master's node");
        QCOMPARE(error->message(), QStringLiteral("Remote call failed"));
        QVERIFY(error->cause());
        QCOMPARE(error->cause()->message(), QStringLiteral("Could not add or update node"));
        QVERIFY(error->cause()->cause());
        QCOMPARE(error->cause()->cause()->message(), QStringLiteral("access denied"));
        // The master's value is still the user from MasterOptions.
        QCOMPARE(storedValue(master(), QStringLiteral(":Local"), QStringLiteral("currentUser")), QStringLiteral("u1"));
    }

    void connectorRefusesWhatItCannotDo()
    {
        master();
        QStringList errors;
        // Collects only the first argument of each reported error.
        TolvexApiConnector connector([&errors](const QString &error, const QString &) { errors << error; });
        // Without its storage the value cannot be written: false, and the error reported.
        QVERIFY(!QCoro::waitFor(connector.sendUserSensorData(QStringLiteral("1.0"))));
        QCOMPARE(errors.size(), 1);
        QVERIFY(QCoro::waitFor(connector.connectToTolvexAPI(masterExecutor, pluginExecutor)));
        QVERIFY(QCoro::waitFor(connector.connectToLocalStorage()));
        // Keys and values of different lengths: nothing is sent.
        const QString node = QStringLiteral(":Devices:d1:") + TolvexApiConnector::pluginId;
        // Takes lastModified, or 0 if the node is missing, to show below that the rejected call
        // wrote nothing.
        const qint64 before = master().table().get(node) ? master().table().get(node)->lastModified() : 0;
        QVERIFY(!QCoro::waitFor(connector.sendDataNode(QStringLiteral(":Devices:d1"),
            QStringList { QStringLiteral("a"), QStringLiteral("b") },
            QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") })));
        QCOMPARE(master().table().get(node) ? master().table().get(node)->lastModified() : 0, before);
        // The length mismatch returns false without reporting through the error callback, so the
        // count stays at one.
        QCOMPARE(errors.size(), 1);
        // A second registration only says so.
        QVERIFY(QCoro::waitFor(connector.registerPluginListener()));
        // Both registrations return true.
        QVERIFY(QCoro::waitFor(connector.registerPluginListener()));
        // An event without a handler is counted and dropped.
        connector.addPluginEventhandler(tolvex::MessageType::SCAN_COMPLETED, [](const tolvex::Message &) {});
        // pluginListener() returns a const pointer; events are fed to it directly, without the
        // network.
        auto *listener = const_cast<PluginEventListener *>(connector.pluginListener());
        // MENU_PRESSED has no handler and is dropped, while SCAN_COMPLETED is handled, which the
        // counts in toString show.
        listener->pluginEvent(tolvex::Message(tolvex::CommunicationApi::masterId, TolvexApiConnector::pluginId,
            tolvex::MessageType::MENU_PRESSED, std::nullopt));
        listener->pluginEvent(tolvex::Message(tolvex::CommunicationApi::masterId, TolvexApiConnector::pluginId,
            tolvex::MessageType::SCAN_COMPLETED, std::nullopt));
        const QString name = QStringLiteral("Eventlistener \"PluginListener-%1\"").arg(TolvexApiConnector::pluginId);
        QCOMPARE(listener->toString(),
            QStringLiteral("%1 has received 2 messages\n%1 has handled 1 messages\n%1 has dropped 1 messages")
                .arg(name));
    }

    void checkPassesEveryStep()
    {
        toolbox_master::ToolboxMaster &toolbox = master();
        QStringList lines;
        ToolboxCheckOptions options;
        options.value = 62.5;
        // The check waits up to 5 seconds for a scan request.
        options.waitScan = 5s;
        const bool passed = QCoro::waitFor(runToolboxCheck(options, [&](const QString &line) {
            lines << line;
            // Each WAIT line starts a scan from the master, which is what lets the check's scan
            // step pass.
            if (line.startsWith(QStringLiteral("WAIT")))
                toolbox.scan();
        }));
        QVERIFY2(passed, qPrintable(lines.join(QLatin1Char('\n'))));
        for (const QString &line : lines)
            QVERIFY2(
                line.startsWith(QStringLiteral("PASS")) || line.startsWith(QStringLiteral("WAIT")), qPrintable(line));
        // A full pass gives exactly 12 lines, each starting with PASS or WAIT.
        QCOMPARE(lines.size(), 12);
        // The value given in the options ends up stored on the sensor node.
        QCOMPARE(storedValue(toolbox, sensorPath, QStringLiteral("TOLVEXvalue")), QStringLiteral("62.5"));
    }

    void checkFailsWithoutAScan()
    {
        master();
        QStringList lines;
        ToolboxCheckOptions options;
        // Nothing calls scan here, so the check must give up after 200 ms and end on the scan
        // step.
        options.waitScan = 200ms;
        QVERIFY(!QCoro::waitFor(runToolboxCheck(options, [&](const QString &line) { lines << line; })));
        QCOMPARE(lines.last(), QStringLiteral("FAIL receive a scan request"));
    }
};

QTEST_GUILESS_MAIN(TestToolboxGameLink)
#include "tst_toolbox_game_link.moc"
