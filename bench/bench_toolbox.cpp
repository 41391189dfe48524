// The toolbox link's costs, each beside its floor in the same run:
//   storageRoundTrip  one getValue through the plugin API to the stand-in master and back,
//                     beside a raw loopback exchange of the same request and reply bytes,
//                     one connection each way as the protocol does (counters raw_us,
//                     storage_us and ratio = storage / raw)
//   messageEncode/Decode  a storage reply carrying the sensor node, beside Base64 of the
//                     same bytes (bytes per second)
#include "toolbox_master.h"

#include "base/tolvex_log.h"
#include "communication/communication_api.h"
#include "storage/passthrough_controller.h"
#include "wire/byte_stream.h"
#include "wire/message.h"
#include "wire/serializer_helper.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace tolvex;

namespace {

using Clock = std::chrono::steady_clock;

// Listens on port 0 so the system picks a free loopback port, and returns that number; the probe
// stops listening when it goes out of scope on return.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Two listeners on the loopback: the "master" reads the whole request from its connection,
// then opens a connection to the "plugin" and writes the reply, which the plugin reads whole.
class RawExchange {
public:
    // Both servers listen on port 0 and run() reads their ports back through serverPort(). Each
    // incoming connection is buffered until it holds at least the expected byte count. When the
    // master's connection is complete it sends the reply, and when the plugin's is complete it
    // sets m_done. The floor therefore pays for two connections, as the protocol does.
    RawExchange(QByteArray request, QByteArray reply)
        : m_request(std::move(request))
        , m_reply(std::move(reply))
    {
        m_master.listen(QHostAddress::LocalHost, 0);
        m_plugin.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_master, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_master.nextPendingConnection())
                readWhole(socket, m_request.size(), [this] { answer(); });
        });
        QObject::connect(&m_plugin, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_plugin.nextPendingConnection())
                readWhole(socket, m_reply.size(), [this] { m_done = true; });
        });
    }

    // Clears m_done, opens a fresh connection to the master and blocks in the event loop until the
    // plugin side has read the whole reply. Each call therefore times one request connection and
    // one reply connection.
    void run()
    {
        m_done = false;
        send(m_master.serverPort(), m_request);
        while (!m_done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    // The heap socket writes its bytes once connected, then closes its side. It deletes itself on
    // disconnected, so no caller keeps or frees it. The lambda captures a copy of bytes, so the
    // caller's array need not outlive the call.
    static void send(quint16 port, const QByteArray &bytes)
    {
        auto *socket = new QTcpSocket;
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, bytes] {
            socket->write(bytes);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->connectToHost(QHostAddress::LocalHost, port);
    }

    // The buffer lives on the heap because the lambda outlives this call. It is freed when the
    // socket is destroyed. then() runs once the buffered bytes reach size, after which the socket
    // is scheduled for deletion.
    static void readWhole(QTcpSocket *socket, qsizetype size, const std::function<void()> &then)
    {
        auto *buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, size, then] {
            buffer->append(socket->readAll());
            if (buffer->size() >= size) {
                then();
                socket->deleteLater();
            }
        });
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    }

    void answer() { send(m_plugin.serverPort(), m_reply); }

    QByteArray m_request;
    QByteArray m_reply;
    QTcpServer m_master;
    QTcpServer m_plugin;
    bool m_done = false;
};

// Converts to fractional microseconds, keeping sub-microsecond detail.
double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// For an even count this takes the upper of the two middle values: {3,1,4,2} sorts to {1,2,3,4}
// and gives 3. An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration first times one raw exchange and then one real getValue, recording both. Only the
// storage time is handed to the library as manual time, so the reported time is the storage round
// trip and the raw floor appears only through the counters.
void storageRoundTrip(benchmark::State &state)
{
    // A sink that drops every message keeps log output out of the timings.
    setLogSink([](LogLevel, const QString &) {});
    // QTemporaryDir removes the folder when it is destroyed at the end of the benchmark, so runs
    // do not share state.
    QTemporaryDir stateDir;
    CommunicationApi::setStateDirectory(stateDir.path());
    toolbox_master::MasterOptions options;
    options.port = freePort();
    options.user = QStringLiteral("u1");
    options.device = QStringLiteral("d1");
    toolbox_master::ToolboxMaster master(options);
    master.start();
    CommunicationApi plugin(QStringLiteral("a;b;c"), QStringLiteral("bench.plugin"));
    // Blocks until initialize() has finished, before the plugin's storage is taken.
    QCoro::waitFor(plugin.initialize());
    PassthroughController &storage = *plugin.storage();

    // The bytes of one real exchange, for the floor.
    ByteSink args;
    SerializerHelper::writeString(args, QStringLiteral(":Local"));
    SerializerHelper::writeString(args, QStringLiteral("currentUser"));
    args.close();
    const TolvexUrl action(QStringLiteral("tolvex"), CommunicationApi::masterId, QStringLiteral("getValue"));
    const Message request(plugin.id(), CommunicationApi::masterId, MessageType::STORAGE_EVENT, action, args.bytes());
    ByteSink value;
    NodeValue(QStringLiteral("currentUser"), QStringLiteral("u1")).toByteArrayStream(value);
    value.close();
    // The reply carries the request's id, so its bytes are those of a reply to this very request.
    const Message reply(CommunicationApi::masterId, plugin.id(), MessageType::STORAGE_SUCCESS, action, value.bytes(),
        request.requestId());
    RawExchange raw(request.toBytes(), reply.toBytes());

    std::vector<double> rawTimes;
    std::vector<double> storageTimes;
    for (auto _ : state) {
        const auto start = Clock::now();
        raw.run();
        const auto middle = Clock::now();
        const auto got = QCoro::waitFor(storage.getValue(QStringLiteral(":Local"), QStringLiteral("currentUser")));
        const auto end = Clock::now();
        benchmark::DoNotOptimize(got);
        rawTimes.push_back(micros(middle - start));
        storageTimes.push_back(micros(end - middle));
        // SetIterationTime expects seconds, hence the conversion to a double duration.
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    const double rawUs = median(rawTimes);
    const double storageUs = median(storageTimes);
    state.counters["raw_us"] = rawUs;
    state.counters["storage_us"] = storageUs;
    // The ratio is set to 0 when the raw median is 0, to avoid dividing by zero.
    state.counters["ratio"] = rawUs > 0 ? storageUs / rawUs : 0;
    std::printf("storage round trip %.1f us, raw loopback exchange %.1f us, ratio %.2f (medians)\n", storageUs, rawUs,
        rawUs > 0 ? storageUs / rawUs : 0);
}
// A fixed 2000 iterations gives every run the same sample count for its medians. UseManualTime
// makes the library report the SetIterationTime values.
BENCHMARK(storageRoundTrip)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A storage reply carrying the game's sensor node: the largest message the game receives.
Message sensorReply()
{
    // Eight values each carry the same long sentence, which makes the payload large.
    Node sensor(QStringLiteral("123e4567-e89b-42d3-a456-556642440sdk-m01"), QStringLiteral("plugin"),
        QStringLiteral(":Users:u1:5a6487c7-c1c5-4f28-995e-8805e45bf1a3:data:metrics"));
    const char *keys[]
        = { "name", "description", "minValue", "maxValue", "valueType", "flag", "threatsImpact", "TOLVEXvalue" };
    for (const char *key : keys)
        sensor.addOrUpdateValue(NodeValue(QString::fromLatin1(key),
            QStringLiteral("The anti-phishing score presents how good an user can identify a phishing email")));
    ByteSink sink;
    sensor.toByteArrayStream(sink);
    sink.close();
    return Message(CommunicationApi::masterId, QStringLiteral("plugin"), MessageType::STORAGE_SUCCESS,
        TolvexUrl(QStringLiteral("tolvex"), CommunicationApi::masterId, QStringLiteral("getNode")), sink.bytes());
}

void messageEncode(benchmark::State &state)
{
    const Message message = sensorReply();
    // size is kept outside the loop so that SetBytesProcessed can multiply the last encoding's
    // length by the iteration count.
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = message.toBytes();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(messageEncode);

void messageDecode(benchmark::State &state)
{
    const QByteArray bytes = sensorReply().toBytes();
    for (auto _ : state) {
        // The stream is rebuilt each iteration because decoding reads through it.
        ByteStream stream(bytes);
        const Message message = Message::fromByteArray(stream);
        benchmark::DoNotOptimize(message.payloadString());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(messageDecode);

// The Base64 floors count the input message bytes, not the longer Base64 text, so their bytes per
// second compare directly with messageEncode and messageDecode.
void base64EncodeFloor(benchmark::State &state)
{
    const QByteArray bytes = sensorReply().toBytes();
    for (auto _ : state) {
        const QByteArray text = bytes.toBase64();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(base64EncodeFloor);

void base64DecodeFloor(benchmark::State &state)
{
    const QByteArray bytes = sensorReply().toBytes();
    const QByteArray text = bytes.toBase64();
    for (auto _ : state) {
        const QByteArray back = QByteArray::fromBase64(text);
        benchmark::DoNotOptimize(back.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(base64DecodeFloor);

} // namespace

int main(int argc, char **argv)
{
    // The application object is made first because storageRoundTrip uses Qt sockets and the event
    // loop. benchmark::Initialize then removes the library's own flags from argc and argv.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
