// The plugin link on 127.0.0.1 against a master played by the same library: registration,
// request and reply, events, pass-through storage, the state file and hostile peers.
#include "communication/communication_api.h"
#include "communication/send_and_wait.h"
#include "communication/signal_latch.h"
#include "storage/passthrough_controller.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tolvex;
using namespace std::chrono_literals;
namespace SH = tolvex::SerializerHelper;

namespace {

// The id the plugin API under test runs under; the master addresses it with this id and looks it
// up in its registry by it.
const QString pluginId = QStringLiteral("hookwarden.test");

// Listens on port 0 so the system picks an unused local port, then reads it back; the probe closes
// on return, so the port is only likely to still be free when used.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Runs a serializer callback against a fresh sink and closes the sink before taking its bytes, so
// the returned data is complete.
template<typename F> QByteArray written(F &&write)
{
    ByteSink sink;
    write(sink);
    sink.close();
    return sink.bytes();
}

// Runs a task to its end on a nested event loop and rethrows its failure (a failing task
// would otherwise leave QCoro::waitFor waiting).
template<typename T> T await(QCoro::Task<T> task)
{
    std::optional<T> out;
    std::exception_ptr failure;
    // The task and both slots are passed as coroutine parameters, so they live in the coroutine
    // frame rather than in the captures of a lambda object that ends before the coroutine does.
    QCoro::waitFor([](QCoro::Task<T> inner, std::optional<T> &slot, std::exception_ptr &error) -> QCoro::Task<void> {
        try {
            slot.emplace(co_await std::move(inner));
        } catch (...) {
            error = std::current_exception();
        }
    }(std::move(task), out, failure));
    if (failure)
        std::rethrow_exception(failure);
    // Without a failure the wrapper has emplaced the slot, so dereferencing it is defined.
    return std::move(*out);
}

// Overload for tasks without a result: only the failure is carried out.
void await(QCoro::Task<void> task)
{
    std::exception_ptr failure;
    QCoro::waitFor([](QCoro::Task<void> inner, std::exception_ptr &error) -> QCoro::Task<void> {
        try {
            co_await std::move(inner);
        } catch (...) {
            error = std::current_exception();
        }
    }(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
}

// What the master's storage answers: a reply type and payload per request name.
struct StorageAnswer {
    // An empty STORAGE_SUCCESS is the default answer; PONG is read by the storage handler in init
    // as "send no reply at all".
    MessageType type = MessageType::STORAGE_SUCCESS;
    QByteArray payload;
};

} // namespace

class TestToolboxLink : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_stateDir;
    std::unique_ptr<CommunicationApi> m_master;
    std::unique_ptr<CommunicationApi> m_plugin;
    // Receives the master's STORAGE_EVENT messages, records them in m_storageRequests and answers
    // each one from m_answer; a test may swap m_answer before issuing calls.
    std::unique_ptr<FunctionListener> m_storageHandler;
    std::function<StorageAnswer(const Message &)> m_answer;
    // Every storage request the master received during the current test, in arrival order; cleared
    // in init.
    QList<Message> m_storageRequests;

    // Addresses the reply to the request's source and copies its action and request id, which the
    // plugin uses to match the reply to its waiting call; it is sent detached because the handler
    // itself is synchronous.
    void answerOnMaster(const Message &request, const MessageType &type, const QByteArray &payload)
    {
        Message reply(
            CommunicationApi::masterId, request.sourceId(), type, request.action(), payload, request.requestId());
        runDetached(m_master->sendMessage(std::move(reply)), QStringLiteral("test reply"));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Each test gets its own state directory and a fresh master port, so state files and
        // listening sockets from earlier tests do not carry over.
        m_stateDir = std::make_unique<QTemporaryDir>();
        CommunicationApi::setStateDirectory(m_stateDir->path());
        CommunicationApi::setMasterPort(freePort());
        m_master = std::make_unique<CommunicationApi>(QString(), CommunicationApi::masterId);
        m_storageRequests.clear();
        m_answer = [](const Message &) { return StorageAnswer {}; };
        m_storageHandler = std::make_unique<FunctionListener>(QStringLiteral("test storage"), [this](const Message &m) {
            m_storageRequests << m;
            const StorageAnswer answer = m_answer(m);
            if (answer.type == MessageType::PONG) // the test's way of saying "stay silent"
                return;
            answerOnMaster(m, answer.type, answer.payload);
        });
        m_master->registerListener({ MessageType::STORAGE_EVENT }, m_storageHandler.get());
        // The master must already be listening when the plugin starts, because the plugin
        // registers with it during initialize.
        await(m_master->initialize());

        m_plugin = std::make_unique<CommunicationApi>(QStringLiteral("pkg;component;hookwarden.exe"), pluginId);
        // Short enough that a test whose master never answers fails within seconds.
        m_plugin->timing().replyTimeout = 3s;
        await(m_plugin->initialize());
    }

    void cleanup()
    {
        // The plugin is destroyed before the master it is connected to.
        m_plugin.reset();
        m_master.reset();
    }

    void registrationAndActivationReachTheMaster()
    {
        // Registration must have given the master the plugin's listening port, executable string,
        // sharing declaration and a 32-byte secret, and written them to the state file.
        const auto known = m_master->plugin(pluginId);
        QVERIFY(known);
        QCOMPARE(known->port(), int(m_plugin->communicator().port()));
        QCOMPARE(known->executable(), QStringLiteral("pkg;component;hookwarden.exe"));
        QCOMPARE(known->declaration(), Declaration::doShareData);
        QCOMPARE(known->secret().bytes().size(), 32);
        QVERIFY(QFile::exists(m_master->stateFilePath()));

        // A restarted master knows the plugin, but not as running.
        CommunicationApi restarted(QString(), CommunicationApi::masterId);
        // Loading the state file restores the secret but reports port 0 for the plugin.
        restarted.restoreState();
        QCOMPARE(restarted.plugin(pluginId)->port(), 0);
        QCOMPARE(restarted.plugin(pluginId)->secret(), known->secret());
    }

    void passThroughStorage()
    {
        PassthroughController &storage = *m_plugin->storage();
        const NodeValue stored(QStringLiteral("TOLVEXvalue"), QStringLiteral("87.5"), {}, {}, 9);
        // Answers by request name and count: the first getValue, seen when one request is
        // recorded, gets an empty payload; later getValue calls get the serialized value;
        // addOrUpdateNode gets an int of 1; anything else gets a refusal holding a nested
        // StorageException.
        m_answer = [&](const Message &request) {
            const QString name = request.action()->path();
            if (name == QLatin1String("getValue") && m_storageRequests.size() == 1)
                return StorageAnswer {}; // an empty payload: no such value
            if (name == QLatin1String("getValue"))
                return StorageAnswer { MessageType::STORAGE_SUCCESS,
                    written([&](ByteSink &s) { stored.toByteArrayStream(s); }) };
            if (name == QLatin1String("addOrUpdateNode"))
                return StorageAnswer { MessageType::STORAGE_SUCCESS, written([](ByteSink &s) { SH::writeInt(s, 1); }) };
            const StorageException refused(QStringLiteral("Could not update node"),
                std::make_shared<StorageException>(QStringLiteral("access denied")));
            return StorageAnswer { MessageType::STORAGE_ERROR,
                written([&](ByteSink &s) { refused.toByteArrayStream(s); }) };
        };

        // An empty success payload comes back as nullopt, not as an error.
        QCOMPARE(await(storage.getValue(QStringLiteral(":Local"), QStringLiteral("missing"))), std::nullopt);
        QCOMPARE(await(storage.getValue(QStringLiteral(":Local"), QStringLiteral("TOLVEXvalue"))), stored);
        const Node node(QStringLiteral("Hookwarden"), pluginId, QStringLiteral(":Plugins"));
        QVERIFY(await(storage.addOrUpdate(node)));

        // The request carries its arguments in their wire layouts.
        const Message &request = m_storageRequests.back();
        QCOMPARE(request.targetId(), CommunicationApi::masterId);
        QCOMPARE(request.action()->toString(), QStringLiteral("tolvex://__MASTERPLUGIN__/addOrUpdateNode"));
        ByteStream payload(request.payload());
        QCOMPARE(Node::fromByteArrayStream(payload), node);

        try {
            // update matches neither getValue nor addOrUpdateNode, so it gets the refusal; the
            // plugin throws "Remote call failed" with the master's two exceptions kept in order as
            // causes.
            await(storage.update(node));
            QFAIL("a refused update succeeded");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("Remote call failed"));
            QVERIFY(error.cause());
            QCOMPARE(error.cause()->message(), QStringLiteral("Could not update node"));
            QVERIFY(error.cause()->cause());
            QCOMPARE(error.cause()->cause()->message(), QStringLiteral("access denied"));
        }
    }

    void silentMasterTimesOut()
    {
        // Lowered from the fixture's 3 s so the time-out arrives quickly.
        m_plugin->timing().replyTimeout = 300ms;
        // PONG makes the storage handler stay silent, so only the reply time-out can end the call.
        m_answer = [](const Message &) { return StorageAnswer { MessageType::PONG, {} }; };
        try {
            await(m_plugin->storage()->get(QStringLiteral(":Local")));
            QFAIL("no time-out");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("Remote call failed"));
            QCOMPARE(error.cause()->exceptionName(), QStringLiteral("CommunicationException"));
            QCOMPARE(error.cause()->message(), QStringLiteral("timeout reached while waiting for reply"));
        }
    }

    // Only the reply with the request's id, from the request's target, is taken.
    void replyMatching()
    {
        m_answer = [&](const Message &request) {
            // Before the real reply, the master sends a success with request id "1" and the
            // payload "stray"; the test passes only if sendAndWait returns the reply that echoes
            // its own request id.
            Message stray(CommunicationApi::masterId, pluginId, MessageType::STORAGE_SUCCESS, std::nullopt,
                written([](ByteSink &s) { SH::writeString(s, QStringLiteral("stray")); }), QStringLiteral("1"));
            runDetached(m_master->sendMessage(std::move(stray)), QStringLiteral("stray"));
            return StorageAnswer { MessageType::STORAGE_SUCCESS,
                written([&](ByteSink &s) { SH::writeString(s, request.requestId()); }) };
        };
        const Message request(pluginId, CommunicationApi::masterId, MessageType::STORAGE_EVENT,
            TolvexUrl(CommunicationApi::masterId, QStringLiteral("dump")));
        const Message reply = await(CommunicationHelper::sendAndWait(
            *m_plugin, request, { MessageType::STORAGE_SUCCESS, MessageType::STORAGE_ERROR }));
        ByteStream in(reply.payload());
        QCOMPARE(SH::readString(in), request.requestId());
    }

    void eventsReachTheirListeners()
    {
        QList<QString> seen;
        FunctionListener scan(QStringLiteral("scan"), [&](const Message &m) { seen << "scan:" + m.type().nameText(); });
        FunctionListener all(QStringLiteral("all"), [&](const Message &m) { seen << "all:" + m.type().nameText(); });
        FunctionListener storage(
            QStringLiteral("storage"), [&](const Message &m) { seen << "storage:" + m.type().nameText(); });
        m_plugin->registerListener({ MessageType::SCAN_PRESSED }, &scan);
        m_plugin->registerListener({ MessageType::ALL_EVENTS }, &all);
        m_plugin->registerListener({ MessageType::STORAGE_EVENT }, &storage);

        // The master broadcasts a scan request it receives.
        m_master->receivedMessage(
            Message(CommunicationApi::masterId, CommunicationApi::masterId, MessageType::SCAN_PRESSED, std::nullopt));
        // Two entries are expected, the SCAN_PRESSED listener's before the ALL_EVENTS listener's.
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen, (QList<QString> { "scan:SCAN_PRESSED", "all:SCAN_PRESSED" }));

        // The master's STORAGE_EVENT is expected to add the storage listener's entry as the third
        // one seen.
        await(m_master->sendMessage(
            Message(CommunicationApi::masterId, pluginId, MessageType::STORAGE_EVENT, std::nullopt)));
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen.back(), QStringLiteral("storage:STORAGE_EVENT"));

        // The listeners are locals, so they are removed before they go out of scope.
        m_plugin->deregisterListener({ MessageType::SCAN_PRESSED }, &scan);
        m_plugin->deregisterListener({ MessageType::ALL_EVENTS }, &all);
        m_plugin->deregisterListener({ MessageType::STORAGE_EVENT }, &storage);
    }

    void pingIsAnsweredWithPong()
    {
        // The plugin must answer with a PONG carrying the same request id and the same payload.
        const Message ping(CommunicationApi::masterId, pluginId, MessageType::PING, std::nullopt, QByteArray("hi"));
        const Message pong = await(CommunicationHelper::sendAndWait(*m_master, ping, { MessageType::PONG }));
        QCOMPARE(pong.type(), MessageType::PONG);
        QCOMPARE(pong.requestId(), ping.requestId());
        QCOMPARE(pong.payload(), QByteArray("hi"));
    }

    // More than the system's socket buffers take at once: written as they drain, read in many
    // chunks, both ways.
    void largeMessageArrivesWhole()
    {
        // 4 MiB with a byte pattern that shifts every 4093 bytes, so chunks that were lost, moved
        // or repeated would not compare equal.
        QByteArray payload(4 * 1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>(i * 7 + i / 4093);
        const Message ping(CommunicationApi::masterId, pluginId, MessageType::PING, std::nullopt, payload);
        const Message pong = await(CommunicationHelper::sendAndWait(*m_master, ping, { MessageType::PONG }));
        QVERIFY(pong.payload() == payload);
    }

    // A reply resumes the waiting code while it is being delivered, and that code may end the
    // plugin's API.
    void replyMayEndTheApi()
    {
        bool ended = false;
        // The coroutine takes the unique_ptr by reference and resets it once the reply resumes it,
        // ending the API from inside the reply's delivery; the test passes when done is set.
        runDetached(
            [](std::unique_ptr<CommunicationApi> &plugin, bool &done) -> QCoro::Task<void> {
                co_await plugin->storage()->getValue(QStringLiteral(":Local"), QStringLiteral("currentUser"));
                plugin.reset();
                done = true;
            }(m_plugin, ended),
            QStringLiteral("ending"));
        QTRY_VERIFY(ended);
    }

    // A latch resumes its waiter once: on the first signal, or with false on its time-out.
    void signalLatchWakesOnce()
    {
        QTimer source;
        int resumed = 0;
        std::optional<bool> woke;
        auto wait = [](QTimer &sender, std::chrono::milliseconds timeout, int &count,
                        std::optional<bool> &result) -> QCoro::Task<void> {
            // The latch is awaited once, so later objectNameChanged signals find no waiter.
            SignalLatch latch(timeout);
            latch.wakeOn(&sender, &QTimer::objectNameChanged);
            result = co_await latch;
            ++count;
        };
        runDetached(wait(source, 5s, resumed, woke), QStringLiteral("latch"));
        // The first signal resumes the waiter at once, without an event-loop turn, so resumed is
        // already 1; the second signal changes nothing.
        source.setObjectName(QStringLiteral("one"));
        source.setObjectName(QStringLiteral("two"));
        QCOMPARE(resumed, 1);
        QCOMPARE(woke, true);

        woke.reset();
        // With a 20 ms time-out and no signal, the waiter resumes with false; the signal sent
        // afterwards must not resume it a second time.
        runDetached(wait(source, 20ms, resumed, woke), QStringLiteral("latch"));
        QTRY_COMPARE(resumed, 2);
        QCOMPARE(woke, false);
        source.setObjectName(QStringLiteral("three"));
        QCOMPARE(resumed, 2);
    }

    // The listener refuses what it does not expect and keeps serving.
    void hostilePeers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closeAfterSending");
        QTest::addColumn<QString>("reason");

        // A well-formed PING; the row "truncated object" sends only its first half.
        const QByteArray message
            = Message(CommunicationApi::masterId, pluginId, MessageType::PING, std::nullopt, QByteArray(100, 'x'))
                  .toBytes();
        // A hand-written message whose type field is 4242, which the error text expects to be
        // unknown.
        const QByteArray unknownType = written([](ByteSink &s) {
            SH::writeLong(s, TypeId::message);
            SH::writeString(s, CommunicationApi::masterId);
            SH::writeInt(s, 0);
            SH::writeInt(s, 4242);
            SH::writeInt(s, 0);
            SH::writeString(s, QStringLiteral("1"));
            SH::writeInt(s, 0);
            SH::writeLong(s, TypeId::message);
        });
        // A string tag announcing a length of 1 000 000 000 bytes, far past the 4096-byte bound
        // set in hostilePeers, with no characters after it.
        const QByteArray hugeString = written([](ByteSink &s) {
            SH::writeLong(s, TypeId::message);
            SH::writeRawLong(s, SH::stringTag);
            SH::writeRawInt(s, 1'000'000'000);
        });

        // A PING with 8192 bytes of payload, twice the 4096-byte bound.
        const QByteArray longMessage
            = Message(CommunicationApi::masterId, pluginId, MessageType::PING, std::nullopt, QByteArray(8192, 'x'))
                  .toBytes();
        // Depending on how the bytes arrive, the bound trips on the buffer or on the payload's length.
        QTest::newRow("longer than the bound")
            << longMessage << false << "message longer than|announced length exceeds";
        QTest::newRow("announced length beyond the bound") << hugeString << false << "announced length exceeds";
        // The last four bytes of hugeString are replaced by seven other bytes, and the peer closes
        // after sending, so the reader runs into the end of the stream.
        QTest::newRow("length that does not match")
            << hugeString.left(hugeString.size() - 4) + QByteArray("\x10\0\0\0abc", 7) << true
            << "unexpected end of stream";
        QTest::newRow("unknown type id") << unknownType << false << "unknown message type id 4242";
        QTest::newRow("truncated object") << message.left(message.size() / 2) << true << "unexpected end of stream";
        QTest::newRow("garbage") << QByteArray(64, '\x7F') << false << "cannot cast to";
        // Nothing is written, so the connection idles until the 300 ms idle time-out set in
        // hostilePeers rejects it.
        QTest::newRow("silence") << QByteArray() << false << "peer sent nothing";
    }
    void hostilePeers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closeAfterSending);
        QFETCH(QString, reason);

        // Tight limits make every row fail quickly: 4096 bytes per message and 300 ms of idle
        // time.
        TolvexCommunicator::Limits limits;
        limits.maxMessageBytes = 4096;
        limits.idleTimeout = 300ms;
        m_plugin->communicator().setLimits(limits);
        QSignalSpy rejected(&m_plugin->communicator(), &TolvexCommunicator::connectionRejected);
        int pings = 0;
        FunctionListener pingWatcher(QStringLiteral("pings"), [&](const Message &) { ++pings; });
        m_plugin->registerListener({ MessageType::PING }, &pingWatcher);

        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, m_plugin->communicator().port());
        QVERIFY(peer.waitForConnected(2000));
        peer.write(bytes);
        peer.flush();
        if (closeAfterSending)
            peer.disconnectFromHost();
        QTRY_COMPARE(rejected.size(), 1);
        // reason is a regular expression, so "message longer than|announced length exceeds"
        // matches either text.
        QVERIFY2(rejected.front().front().toString().contains(QRegularExpression(reason)),
            qPrintable(rejected.front().front().toString()));
        // After the rejection the plugin disconnects the peer.
        QTRY_COMPARE(peer.state(), QAbstractSocket::UnconnectedState);
        // No row may reach a PING listener, not even the valid PING that was cut in half.
        QCOMPARE(pings, 0);

        // A normal request is still answered.
        const Message ping(CommunicationApi::masterId, pluginId, MessageType::PING, std::nullopt, QByteArray("ok"));
        // The listener still serves after the rejection: a real PING is delivered once and
        // answered.
        const Message pong = await(CommunicationHelper::sendAndWait(*m_master, ping, { MessageType::PONG }));
        QCOMPARE(pong.payload(), QByteArray("ok"));
        QCOMPARE(pings, 1);
        m_plugin->deregisterListener({ MessageType::PING }, &pingWatcher);
    }

    // A plugin talks only to the master and keeps the master's bookkeeping to the master: a peer
    // cannot redirect its traffic by claiming to be the master or another plugin.
    void plugInIgnoresWhatItDoesNotExpect()
    {
        int events = 0;
        FunctionListener all(QStringLiteral("all"), [&](const Message &) { ++events; });
        // ACTIVATE_PLUGIN is registered next to ALL_EVENTS, so one activation is counted by both.
        m_plugin->registerListener({ MessageType::ALL_EVENTS, MessageType::ACTIVATE_PLUGIN }, &all);

        // Each message arrives on its own raw connection, closed right after writing, as a foreign
        // peer would send it.
        auto deliver = [&](const Message &m) {
            QTcpSocket peer;
            peer.connectToHost(QHostAddress::LocalHost, m_plugin->communicator().port());
            QVERIFY(peer.waitForConnected(2000));
            peer.write(m.toBytes());
            peer.disconnectFromHost();
            QTRY_COMPARE(peer.state(), QAbstractSocket::UnconnectedState);
        };
        // A scan that claims another plugin as its source is dropped and adds nothing to events.
        deliver(Message(QStringLiteral("other.plugin"), pluginId, MessageType::SCAN_PRESSED, std::nullopt));
        deliver(Message(CommunicationApi::masterId, pluginId, MessageType::ACTIVATE_PLUGIN, std::nullopt,
            SH::intToByteArray(1, 4)));
        deliver(Message(CommunicationApi::masterId, pluginId, MessageType::SCAN_PRESSED, std::nullopt));
        // The activation reaches its listeners and, as an event, ALL_EVENTS, but changes nothing;
        // the master's scan reaches ALL_EVENTS.
        QTRY_COMPARE(events, 3);
        // The activation's payload made the plugin record neither the master nor any other plugin.
        QCOMPARE(m_plugin->plugin(CommunicationApi::masterId), std::nullopt);
        QCOMPARE(m_plugin->plugins().size(), 0);
        m_plugin->deregisterListener({ MessageType::ALL_EVENTS, MessageType::ACTIVATE_PLUGIN }, &all);
    }

    void startFailsWhenNoMasterListens()
    {
        // A fresh free port that nobody listens on, so registration gets no answer.
        CommunicationApi::setMasterPort(freePort());
        CommunicationApi lonely(QStringLiteral("a;b;c"), QStringLiteral("lonely.plugin"));
        // A short pause and a short reply time-out keep the failure fast.
        lonely.timing().refusedPause = 10ms;
        lonely.timing().replyTimeout = 200ms;
        try {
            await(lonely.initialize());
            QFAIL("started without a master");
        } catch (const CommunicationException &error) {
            QCOMPARE(error.message(), QStringLiteral("timeout reached while waiting for reply"));
        }
        QVERIFY(lonely.communicator().port() != 0); // it listens before it registers
    }

    void unreadableStateFileIsRewritten()
    {
        // Overwrites the state file written by the fixture's master with bytes that do not parse.
        QFile file(m_master->stateFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a state file");
        file.close();
        CommunicationApi restarted(QString(), CommunicationApi::masterId);
        // restoreState must end with no plugins and rewrite the file as a plugin map followed by a
        // menu map.
        restarted.restoreState();
        QCOMPARE(restarted.plugins().size(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ByteStream in(file.readAll());
        StorableHashMap plugins;
        plugins.readFrom(in);
        StorableHashMap menus;
        menus.readFrom(in);
        QCOMPARE(plugins.size(), 0);
        // No bytes remain after the two maps.
        QCOMPARE(in.available(), 0);
    }
};

QTEST_GUILESS_MAIN(TestToolboxLink)
#include "tst_toolbox_link.moc"
