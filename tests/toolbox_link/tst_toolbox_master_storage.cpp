// The stand-in master's storage: what a plugin may do to nodes it owns, to nodes of other
// owners and to what it cannot read, as the requests arrive on the wire.
#include "node_table.h"
#include "storage_handler.h"

#include "communication/communication_api.h"
#include "wire/byte_sink.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"

#include <QTest>

#include <functional>

using namespace tolvex;
using namespace toolbox_master;
namespace SH = tolvex::SerializerHelper;

namespace {

const QString alice = QStringLiteral("alice.plugin");
const QString bob = QStringLiteral("bob.plugin");

// Runs the writer against a fresh sink and returns what it produced; close() is called before
// bytes(), so the payload is taken only once writing has ended.
QByteArray bytes(const std::function<void(ByteSink &)> &write)
{
    ByteSink sink;
    write(sink);
    sink.close();
    return sink.bytes();
}

// Builds a node with no owner given and the chosen visibility, holding one value per key whose
// text is the key plus "-text". Key "k" therefore carries "k-text", which the foreign-owner rows
// expect to survive.
QByteArray nodePayload(const QString &path, const QStringList &values = {}, Visibility visibility = Visibility::white)
{
    Node node(path, QString(), std::nullopt, visibility);
    for (const QString &key : values)
        node.addOrUpdateValue(NodeValue(key, key + QStringLiteral("-text")));
    return bytes([&node](ByteSink &sink) { node.toByteArrayStream(sink); });
}

// Writes each string in order, with no count before them, the shape of the path-and-key requests
// such as deleteValue and getValue.
QByteArray strings(const QStringList &texts)
{
    return bytes([&texts](ByteSink &sink) {
        for (const QString &text : texts)
            SH::writeString(sink, text);
    });
}

// Writes a path followed by a serialized value whose text is "new". A request that got through
// would turn "k-text" into "new", which foreignOwners would notice.
QByteArray valuePayload(const QString &path, const QString &key)
{
    return bytes([&](ByteSink &sink) {
        SH::writeString(sink, path);
        NodeValue(key, QStringLiteral("new")).toByteArrayStream(sink);
    });
}

// The message chain of an error reply: "Could not ... / cause".
QStringList errorChain(const StorageReply &reply)
{
    // Any reply that is not an error yields an empty list, which is how the data rows mark an
    // expected success.
    if (!(reply.type == MessageType::STORAGE_ERROR))
        return {};
    ByteStream in(reply.payload);
    const SerializedException error = SerializedException::fromByteArrayStream(in);
    QStringList chain;
    // Follows cause() links from the outer exception down until there is none, so the outermost
    // message comes first.
    for (const SerializedException *at = &error; at; at = at->cause())
        chain << at->message();
    return chain;
}

} // namespace

class TestToolboxMasterStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<NodeTable> m_table;
    std::unique_ptr<StorageHandler> m_handler;

    // who is the name the handler treats as the requesting plugin; the tests speak as alice or bob
    // through it.
    StorageReply ask(const QString &who, const QString &request, const QByteArray &payload)
    {
        return m_handler->handle(who, request, payload);
    }

private slots:
    // Qt runs init before every test function and every data row, so each starts from a fresh
    // table holding only these three nodes of alice's.
    void init()
    {
        m_table = std::make_unique<NodeTable>(QStringLiteral(":memory:"));
        m_handler = std::make_unique<StorageHandler>(*m_table);
        // Alice's node, with one value; a hidden one of hers; a shared path level of hers.
        QCOMPARE(ask(alice, QStringLiteral("addNode"), nodePayload(QStringLiteral(":A"), { QStringLiteral("k") })).type,
            MessageType::STORAGE_SUCCESS);
        // Only the first add is checked; these two are assumed to succeed.
        ask(alice, QStringLiteral("addNode"), nodePayload(QStringLiteral(":Hidden"), {}, Visibility::red));
        ask(alice, QStringLiteral("addNode"), nodePayload(QStringLiteral(":Users")));
    }

    void storedNodesBelongToTheirWriter()
    {
        QCOMPARE(m_table->get(QStringLiteral(":A"))->owner(), alice);
        // Whatever owner a plugin claims, the node is stored as its own.
        Node claimed(QStringLiteral(":B"), bob);
        // The node is serialized with bob as its owner, yet it is stored under the writer, alice.
        ask(alice, QStringLiteral("addOrUpdateNode"), bytes([&](ByteSink &s) { claimed.toByteArrayStream(s); }));
        QCOMPARE(m_table->get(QStringLiteral(":B"))->owner(), alice);
    }

    void foreignOwners_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("chain"); // empty: succeeds
        QTest::addColumn<QString>("valueAfter"); // alice's value "k" afterwards

        // This is the text init gave alice's value k. Every row expects it unchanged, including
        // the one row that succeeds.
        const QString kept = QStringLiteral("k-text");
        QTest::newRow("update node") << QStringLiteral("updateNode")
                                     << nodePayload(QStringLiteral(":A"), { QStringLiteral("k") })
                                     << QStringList { "Could not update node", "access denied" } << kept;
        QTest::newRow("add or update node with values")
            << QStringLiteral("addOrUpdateNode") << nodePayload(QStringLiteral(":A"), { QStringLiteral("k") })
            << QStringList { "Could not add or update node", "access denied" } << kept;
        QTest::newRow("rename node") << QStringLiteral("renameNode") << strings({ ":A", "Z" })
                                     << QStringList { "Could not rename node", "access denied" } << kept;
        // The deletion's cause names the path, unlike the plain "access denied" of the other
        // writes.
        QTest::newRow("delete node") << QStringLiteral("deleteNode") << strings({ ":A" })
                                     << QStringList { "Could not delete node",
                                            "cannot delete nodes of foreign owners (path: :A)" }
                                     << kept;
        QTest::newRow("update value") << QStringLiteral("updateValue")
                                      << valuePayload(QStringLiteral(":A"), QStringLiteral("k"))
                                      << QStringList { "Could not update node value", "access denied" } << kept;
        QTest::newRow("add or update value")
            << QStringLiteral("addOrUpdateValue") << valuePayload(QStringLiteral(":A"), QStringLiteral("k"))
            << QStringList { "Could not add or update node value", "access denied" } << kept;
        QTest::newRow("delete value") << QStringLiteral("deleteValue") << strings({ ":A", "k" })
                                      << QStringList { "Could not delete node value", "access denied" } << kept;
        // Adding a value to a foreign node answers success and changes nothing.
        QTest::newRow("add value") << QStringLiteral("addValue")
                                   << valuePayload(QStringLiteral(":A"), QStringLiteral("other")) << QStringList {}
                                   << kept;
        // A red node of alice's is unreadable for bob, and this is reported as a denied read
        // rather than as a missing node.
        QTest::newRow("read a hidden node") << QStringLiteral("getNode") << strings({ ":Hidden" })
                                            << QStringList { "Could not get node", "access denied" } << kept;
        // An unknown request name gets a chain of one message, and nothing else is expected.
        QTest::newRow("unknown request") << QStringLiteral("dropTables") << QByteArray()
                                         << QStringList { "Could not find specified function." } << kept;
        // getValue wants a path and a key, but this payload holds only the path, cut to its first
        // ten bytes, so reading fails. Only the outer message is fixed, because foreignOwners
        // compares just the head of the chain.
        QTest::newRow("truncated payload") << QStringLiteral("getValue") << strings({ ":A" }).left(10)
                                           << QStringList { "Could not get node value" } << kept;
    }

    void foreignOwners()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, chain);
        QFETCH(QString, valueAfter);
        // Every row is sent as bob against the nodes alice owns.
        const StorageReply reply = ask(bob, request, payload);
        const QStringList got = errorChain(reply);
        // Only the leading messages are compared, so a row may list fewer messages than the reply
        // holds. The emptiness check below keeps a success row from matching an error reply.
        QCOMPARE(got.mid(0, chain.size()), chain);
        QCOMPARE(got.isEmpty(), chain.isEmpty());
        const auto node = m_table->get(QStringLiteral(":A"));
        QVERIFY(node);
        QCOMPARE(node->owner(), alice);
        QCOMPARE(node->getValue(QStringLiteral("k"))->value(), valueAfter);
        // The "add value" row answers success but must not leave a value "other" behind.
        QVERIFY(!node->getValue(QStringLiteral("other")));
    }

    void sharedPathLevelsStayTheirOwners()
    {
        // Another plugin preparing the same root: success, and the level keeps its owner.
        const StorageReply reply = ask(bob, QStringLiteral("addOrUpdateNode"), nodePayload(QStringLiteral(":Users")));
        QCOMPARE(reply.type, MessageType::STORAGE_SUCCESS);
        ByteStream in(reply.payload);
        // The success payload starts with an int that must read 1 for this request.
        QCOMPARE(SH::readInt(in), 1);
        QCOMPARE(m_table->get(QStringLiteral(":Users"))->owner(), alice);
        // Its own node below it is its own.
        ask(bob, QStringLiteral("addOrUpdateNode"), nodePayload(QStringLiteral(":Users:bob")));
        QCOMPARE(m_table->get(QStringLiteral(":Users:bob"))->owner(), bob);
    }

    void readsAndTheirReplies()
    {
        // A missing value is an empty payload, not an error.
        StorageReply reply = ask(bob, QStringLiteral("getValue"), strings({ ":A", "missing" }));
        QCOMPARE(reply.type, MessageType::STORAGE_SUCCESS);
        QVERIFY(reply.payload.isEmpty());
        reply = ask(bob, QStringLiteral("getValue"), strings({ ":A", "k" }));
        ByteStream in(reply.payload);
        QCOMPARE(NodeValue::fromByteArrayStream(in).value(), QStringLiteral("k-text"));
        // A node comes with its children, without the hidden ones of other owners.
        ask(alice, QStringLiteral("addNode"), nodePayload(QStringLiteral(":A:open")));
        ask(alice, QStringLiteral("addNode"), nodePayload(QStringLiteral(":A:secret"), {}, Visibility::red));
        reply = ask(bob, QStringLiteral("getNode"), strings({ ":A" }));
        ByteStream nodeIn(reply.payload);
        // bob gets only "open", because "secret" is red and belongs to alice. Alice sees both
        // children, comma-separated in this order.
        QCOMPARE(Node::fromByteArrayStream(nodeIn).getChildNodesCsv(), QStringLiteral("open"));
        reply = ask(alice, QStringLiteral("getNode"), strings({ ":A" }));
        ByteStream ownIn(reply.payload);
        QCOMPARE(Node::fromByteArrayStream(ownIn).getChildNodesCsv(), QStringLiteral("open,secret"));
    }

    void deleteLeavesATombstone()
    {
        const StorageReply reply = ask(alice, QStringLiteral("deleteNode"), strings({ ":A" }));
        QCOMPARE(reply.type, MessageType::STORAGE_SUCCESS);
        // Once the node is deleted, a plain getNode reports an error.
        QCOMPARE(errorChain(ask(alice, QStringLiteral("getNode"), strings({ ":A" }))).first(),
            QStringLiteral("Could not get node"));
        const StorageReply tomb = ask(alice, QStringLiteral("getNodeOrTombstone"), strings({ ":A" }));
        ByteStream in(tomb.payload);
        // getNodeOrTombstone still answers for the deleted path, with a node marked as a
        // tombstone.
        QVERIFY(Node::fromByteArrayStream(in).isTombstone());
    }
};

QTEST_GUILESS_MAIN(TestToolboxMasterStorage)
#include "tst_toolbox_master_storage.moc"
