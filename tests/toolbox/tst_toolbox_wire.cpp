// The toolbox wire format: fixed byte vectors, round trips of every value, and decoding of
// truncated and corrupted buffers.
#include "communication/menu_item.h"
#include "communication/storable.h"
#include "storage/node.h"
#include "storage/search_criteria.h"
#include "wire/message.h"
#include "wire/plugin_information.h"
#include "wire/serialized_exception.h"
#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

#include <QTest>

#include <functional>

using namespace tolvex;
namespace SH = tolvex::SerializerHelper;

namespace {

// Spaces are stripped before fromHex, so rows can group bytes freely; adjacent literals in a row
// join with no space and still parse as one run of hex.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Runs the writer against a fresh sink and returns the bytes only after close(), so every helper
// below compares what a closed sink holds.
template<typename F> QByteArray written(F &&write)
{
    ByteSink sink;
    write(sink);
    sink.close();
    return sink.bytes();
}

// How each value is written and read back, so one table covers them all.
struct Codec {
    // Label used in the failure messages of roundTrips and truncatedBuffersAreRefused to say which
    // value failed.
    const char *name;
    // Produces the reference bytes; recode must reproduce them exactly and consume all of them.
    std::function<QByteArray()> encode;
    // Reads from the stream and writes the value again.
    std::function<QByteArray(ByteStream &)> recode;
};

// Builds a root with one value that also carries a localized text, plus one child whose parent
// path comes from root.path(); valuesReadBackEqual relies on that child reading back as
// ":Users:u1".
Node sampleNode()
{
    Node root(QStringLiteral("Users"), QStringLiteral("plugin.a"), QStringLiteral(":"), Visibility::green);
    NodeValue value(QStringLiteral("score"), QStringLiteral("87.5"), QStringLiteral("double"),
        QStringLiteral("the overall value"), 1700000000000LL);
    // The localized text holds a comma and double quotes, so the string writer must not treat them
    // specially.
    value.setValue(QStringLiteral("de_CH"), QStringLiteral("87,5 \"gut\""));
    root.addOrUpdateValue(value);
    Node child(QStringLiteral("u1"), QStringLiteral("plugin.a"), root.path());
    // Non-ASCII text makes the written length a count of UTF-8 bytes rather than characters; type
    // and description are left empty.
    child.addOrUpdateValue(NodeValue(QStringLiteral("name"), QStringLiteral("Ünïcode ✓"), {}, {}, 5));
    root.addChild(child);
    return root;
}

// Writes a node stream by hand that holds only a path and the single pair tombstone=true between
// the two node identifiers; Node::fromByteArrayStream reads this as a skeleton, which the skeleton
// tests check.
QByteArray skeletonBytes(const QString &path)
{
    return written([&](ByteSink &s) {
        SH::writeLong(s, TypeId::node);
        SH::writeInt(s, 1);
        SH::writeString(s, path);
        SH::writeInt(s, 1);
        SH::writeString(s, QStringLiteral("tombstone"));
        SH::writeString(s, QStringLiteral("true"));
        SH::writeInt(s, 0);
        SH::writeLong(s, TypeId::node);
    });
}

// The value is captured by copy into encode; recode reads a fresh T through the static
// fromByteArrayStream and writes it again, so equal bytes show that reader and writer agree field
// for field.
template<typename T> Codec codecOf(const char *name, T value)
{
    return Codec { name, [value] { return written([&](ByteSink &s) { value.toByteArrayStream(s); }); },
        [](ByteStream &in) {
            const T read = T::fromByteArrayStream(in);
            return written([&](ByteSink &s) { read.toByteArrayStream(s); });
        } };
}

// Shared by roundTrips and truncatedBuffersAreRefused: each entry's encoded bytes must decode with
// nothing left over, and every shorter prefix of them must be refused.
std::vector<Codec> codecs()
{
    const TolvexUrl url(QStringLiteral("tolvex"), QStringLiteral("plugin.a"), QStringLiteral("getNode"));
    // The secret is 32 copies of one byte; readObjectDispatchesOnTheOpeningIdentifier checks that
    // a secret made by default also has 32 bytes.
    const PluginInformation info(QStringLiteral("plugin.a"), QStringLiteral("pkg;component;plugin.exe"), 4711,
        Declaration::doShareData, CommunicationSecret(QByteArray(32, '\x5A')));
    // The cause is itself a SerializedException, so the nested cause is written and read within
    // the same value.
    const SerializedException error(QStringLiteral("StorageException"), QStringLiteral("Could not add node"),
        QStringLiteral("#0 somewhere"),
        std::make_shared<SerializedException>(QStringLiteral("StorageException"), QStringLiteral("access denied")));
    SearchCriteria criteria;
    criteria.set(Field::owner, QStringLiteral("plugin.%"));
    const MenuItem menu(Node(QStringLiteral(":Menu:Scan"), QStringLiteral("plugin.a")), url, true);

    std::vector<Codec> out {
        codecOf("TolvexUrl", url),
        codecOf("PluginInformation", info),
        codecOf("CommunicationSecret", CommunicationSecret(QByteArray("\x00\x01\xFF", 3))),
        codecOf("MenuItem", menu),
        codecOf("StorableString", StorableString { QStringLiteral("plugin.a") }),
        codecOf("SerializedException with cause", error),
        codecOf("Node with values and a child", sampleNode()),
        codecOf("NodeValue", NodeValue(QStringLiteral("k"), QStringLiteral("v"), {}, {}, 1)),
        codecOf("SearchCriteria", criteria),
    };
    // Every optional field is set, and the payload holds a zero byte and 0xFF so embedded zeros
    // and high bytes must survive.
    out.push_back(Codec { "Message with every field",
        [url] {
            return Message(QStringLiteral("plugin.a"), QStringLiteral("__MASTERPLUGIN__"), MessageType::STORAGE_EVENT,
                url, QByteArray("\x00payload\xFF", 9), QStringLiteral("42"))
                .toBytes();
        },
        [](ByteStream &in) { return Message::fromByteArray(in).toBytes(); } });
    // Written by hand: a constructed message without payload writes the int 1 and an empty text
    // (see byteVectors), while this one ends with 0 and no text, so the reader must keep that
    // difference to write the same bytes back.
    out.push_back(Codec { "Message without target, action or payload text",
        [] {
            return written([](ByteSink &s) {
                SH::writeLong(s, TypeId::message);
                SH::writeString(s, QStringLiteral("src"));
                SH::writeInt(s, 0);
                SH::writeInt(s, MessageType::PING.id);
                SH::writeInt(s, 0);
                SH::writeString(s, QStringLiteral("7"));
                SH::writeInt(s, 0);
                SH::writeLong(s, TypeId::message);
            });
        },
        [](ByteStream &in) { return Message::fromByteArray(in).toBytes(); } });
    // The map holds a plugin information and a nested map whose only value is a null string,
    // covering nested maps and null values.
    out.push_back(Codec { "StorableHashMap of plugins and a nested map",
        [info] {
            StorableHashMap inner;
            inner.put(StorableString { QStringLiteral("x") }, StorableString { QString() });
            StorableHashMap map;
            map.put(StorableString { QStringLiteral("plugin.a") }, info);
            map.put(StorableString { QStringLiteral("nested") }, std::make_shared<StorableHashMap>(inner));
            return written([&](ByteSink &s) { map.toByteArrayStream(s); });
        },
        [](ByteStream &in) {
            // Read through readObject, which picks the type from the opening identifier, and
            // written back through writeStorable rather than the map's own writer.
            const Storable read = readObject(in);
            return written([&](ByteSink &s) { writeStorable(s, read); });
        } });
    return out;
}

} // namespace

// QTest runs each private slot in declaration order; a slot ending in _data supplies rows to the
// slot of the same name without the suffix.
class TestToolboxWire : public QObject {
    Q_OBJECT
private slots:
    void byteVectors_data()
    {
        // Each row pairs bytes produced by the code with fixed expected bytes, so any change to
        // the wire layout fails here.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // clang-format off
        QTest::newRow("writeInt 0") << written([](ByteSink &s) { SH::writeInt(s, 0); })
                                    << hex("59 9F C9 6F 1C 00 00 00 00 00 00 00");
        QTest::newRow("writeInt -2") << written([](ByteSink &s) { SH::writeInt(s, -2); })
                                     << hex("59 9F C9 6F 1C 00 00 00 FE FF FF FF");
        QTest::newRow("writeLong 0x0102030405060708") << written([](ByteSink &s) { SH::writeLong(s, 0x0102030405060708LL); })
                                                      << hex("89 BF CB 48 00 00 00 00 08 07 06 05 04 03 02 01");
        QTest::newRow("writeString null") << written([](ByteSink &s) { SH::writeString(s, QString()); })
                                          << hex("DD 3B F5 D2 1C 00 00 00 FF FF FF FF");
        QTest::newRow("writeString empty") << written([](ByteSink &s) { SH::writeString(s, QStringLiteral("")); })
                                           << hex("DD 3B F5 D2 1C 00 00 00 00 00 00 00");
        QTest::newRow("writeString counts UTF-8 bytes") << written([](ByteSink &s) { SH::writeString(s, QStringLiteral("é")); })
                                                        << hex("DD 3B F5 D2 1C 00 00 00 02 00 00 00 C3 A9");
        // intToByteArray takes an explicit width and writes no framing, unlike writeInt above.
        QTest::newRow("activation port 12348") << SH::intToByteArray(12348, 4) << hex("3C 30 00 00");
        QTest::newRow("StorableString has no closing identifier")
            << written([](ByteSink &s) { StorableString { QStringLiteral("a") }.toByteArrayStream(s); })
            << hex("89 BF CB 48 00 00 00 00 66 FB 2C E1 CD 48 F9 01 DD 3B F5 D2 1C 00 00 00 01 00 00 00 61");
        QTest::newRow("TolvexUrl") << written([](ByteSink &s) { TolvexUrl(QStringLiteral("p"), QStringLiteral("i"), QStringLiteral("")).toByteArrayStream(s); })
            << hex("89 BF CB 48 00 00 00 00 1F 8F EE 01 00 00 00 00"
                   "DD 3B F5 D2 1C 00 00 00 01 00 00 00 70"
                   "DD 3B F5 D2 1C 00 00 00 01 00 00 00 69"
                   "DD 3B F5 D2 1C 00 00 00 00 00 00 00"
                   "89 BF CB 48 00 00 00 00 1F 8F EE 01 00 00 00 00");
        // Built with no target, url or payload.
        QTest::newRow("Message without payload carries an empty payload text")
            << Message(QStringLiteral("a"), std::nullopt, MessageType::PING, std::nullopt, std::nullopt, QStringLiteral("1")).toBytes()
            << hex("89 BF CB 48 00 00 00 00 88 64 8A 08 00 00 00 00"
                   "DD 3B F5 D2 1C 00 00 00 01 00 00 00 61"
                   "59 9F C9 6F 1C 00 00 00 00 00 00 00"
                   "59 9F C9 6F 1C 00 00 00 11 27 00 00"
                   "59 9F C9 6F 1C 00 00 00 00 00 00 00"
                   "DD 3B F5 D2 1C 00 00 00 01 00 00 00 31"
                   "59 9F C9 6F 1C 00 00 00 01 00 00 00"
                   "DD 3B F5 D2 1C 00 00 00 00 00 00 00"
                   "89 BF CB 48 00 00 00 00 88 64 8A 08 00 00 00 00");
        // Pins the exact bytes skeletonBytes produces for the path ":L".
        QTest::newRow("skeleton node has no value section") << skeletonBytes(QStringLiteral(":L"))
            << hex("89 BF CB 48 00 00 00 00 CA DA EA 9D 02 00 00 00"
                   "59 9F C9 6F 1C 00 00 00 01 00 00 00"
                   "DD 3B F5 D2 1C 00 00 00 02 00 00 00 3A 4C"
                   "59 9F C9 6F 1C 00 00 00 01 00 00 00"
                   "DD 3B F5 D2 1C 00 00 00 09 00 00 00 74 6F 6D 62 73 74 6F 6E 65"
                   "DD 3B F5 D2 1C 00 00 00 04 00 00 00 74 72 75 65"
                   "59 9F C9 6F 1C 00 00 00 00 00 00 00"
                   "89 BF CB 48 00 00 00 00 CA DA EA 9D 02 00 00 00");
        // clang-format on
    }
    void byteVectors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        // Comparing hex text instead of raw arrays makes a mismatch readable in the failure
        // output.
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    // byteArrayToInt reads 4 bytes by default and sign-extends from the width it is given.
    void integerHelpersSignExtend()
    {
        QCOMPARE(SH::byteArrayToInt(hex("FF FF FF FF")), -1);
        // Two bytes FF FF read as -1, while FF 7F gives 32767 because the upper byte's sign bit is
        // clear.
        QCOMPARE(SH::byteArrayToInt(hex("FF FF"), 2), -1);
        QCOMPARE(SH::byteArrayToInt(hex("FF 7F"), 2), 32767);
        // A negative value written with width 8 reads back unchanged at width 8.
        QCOMPARE(SH::byteArrayToInt(SH::intToByteArray(-123456789, 8), 8), -123456789);
    }

    // The byteVectors rows show that null and empty strings are written differently; this checks
    // that readString restores each one.
    void nullAndEmptyStringsStayApart()
    {
        ByteStream in(written([](ByteSink &s) {
            SH::writeString(s, QString());
            SH::writeString(s, QStringLiteral(""));
        }));
        QVERIFY(SH::readString(in).isNull());
        const QString empty = SH::readString(in);
        QVERIFY(!empty.isNull());
        QVERIFY(empty.isEmpty());
    }

    // For each codec: encode, then decode and re-encode from a stream, and require identical bytes
    // and an empty stream.
    void roundTrips()
    {
        for (const Codec &codec : codecs()) {
            const QByteArray bytes = codec.encode();
            ByteStream in(bytes);
            QByteArray again;
            try {
                again = codec.recode(in);
            } catch (const std::exception &error) {
                // QFAIL returns from the slot, so the first codec that throws ends the loop and is
                // named together with the error text.
                QFAIL(qPrintable(
                    QStringLiteral("%1: %2").arg(QLatin1String(codec.name), QString::fromUtf8(error.what()))));
            }
            QVERIFY2(again == bytes, codec.name);
            // A reader that stops before the closing identifier would leave bytes behind and fail
            // here even if the re-encoded bytes matched.
            QVERIFY2(in.available() == 0, codec.name);
        }
    }

    void skeletonNodeKnowsOnlyPathNameAndTombstone()
    {
        ByteStream in(skeletonBytes(QStringLiteral(":Local:Plugins")));
        const Node skeleton = Node::fromByteArrayStream(in);
        QVERIFY(skeleton.isSkeleton());
        QCOMPARE(skeleton.path(), QStringLiteral(":Local:Plugins"));
        // The name is the last ':'-separated segment of the path.
        QCOMPARE(skeleton.name(), QStringLiteral("Plugins"));
        QVERIFY(skeleton.isTombstone());
        // Reading the owner of a skeleton must throw a StorageException with exactly this message.
        try {
            (void)skeleton.owner();
            QFAIL("owner read from a skeleton");
        } catch (const StorageException &error) {
            QCOMPARE(error.message(), QStringLiteral("Illegal access to non skeletal ordinal"));
        }
        QVERIFY_THROWS_EXCEPTION(StorageException, (void)skeleton.getValues());
        // Written again it still carries no value section, and reads back as the same skeleton.
        ByteStream again(written([&](ByteSink &s) { skeleton.toByteArrayStream(s); }));
        // Written again, the skeleton must read back equal to itself and leave nothing in the
        // stream.
        QCOMPARE(Node::fromByteArrayStream(again), skeleton);
        QCOMPARE(again.available(), 0);
    }

    void valuesReadBackEqual()
    {
        const Node node = sampleNode();
        ByteStream in(written([&](ByteSink &s) { node.toByteArrayStream(s); }));
        const Node read = Node::fromByteArrayStream(in);
        QCOMPARE(read, node);
        // The value was set under "de_CH" and is read with "de-CH"; the test requires both
        // spellings to find the same text after the round trip.
        QCOMPARE(
            read.getValue(QStringLiteral("score"))->value(QStringLiteral("de-CH")), QStringLiteral("87,5 \"gut\""));
        // The child's path is the parent's path plus ':' and the child's name.
        QCOMPARE(read.getChildren().front().path(), QStringLiteral(":Users:u1"));

        // No action url and a 2-byte payload; after reading, payload() must return the raw bytes.
        const Message message(QStringLiteral("a"), QStringLiteral("b"), MessageType::SCAN_PRESSED, std::nullopt,
            QByteArray("\x01\x02", 2));
        ByteStream messageIn(message.toBytes());
        const Message readMessage = Message::fromByteArray(messageIn);
        QCOMPARE(readMessage, message);
        QCOMPARE(readMessage.payload(), QByteArray("\x01\x02", 2));
    }

    // Every prefix of every value fails cleanly: a complete stream with an error, a stream still
    // being fed with a request for more bytes, and never a read past the end.
    void truncatedBuffersAreRefused()
    {
        // Every cut from 0 up to one byte short of the full encoding is tried for every codec.
        for (const Codec &codec : codecs()) {
            const QByteArray bytes = codec.encode();
            for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
                const QByteArray prefix = bytes.left(cut);
                // The second argument marks the stream as complete, so a short read must throw
                // SerializedException.
                ByteStream finished(prefix, true);
                bool refused = false;
                try {
                    codec.recode(finished);
                } catch (const SerializedException &) {
                    refused = true;
                }
                QVERIFY2(refused, qPrintable(QStringLiteral("%1 cut at %2").arg(QLatin1String(codec.name)).arg(cut)));

                // Marked as still being fed, the same prefix must throw NeedMoreBytes instead.
                ByteStream open(prefix, false);
                bool asksForMore = false;
                try {
                    codec.recode(open);
                } catch (const NeedMoreBytes &more) {
                    // The bounds treat needed as a total length from the start: for cut 0 it must
                    // lie between 1 and the full size.
                    asksForMore = more.needed > cut && more.needed <= bytes.size();
                }
                QVERIFY2(
                    asksForMore, qPrintable(QStringLiteral("%1 open at %2").arg(QLatin1String(codec.name)).arg(cut)));
            }
        }
    }

    void corruptedBuffersAreRefused_data()
    {
        // Each row gives the bytes, the key of the reader to run in corruptedBuffersAreRefused,
        // and the exact error message.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("expected");

        // Valid encodings that the rows below corrupt by swapping one identifier.
        const QByteArray url = written([](ByteSink &s) {
            TolvexUrl(QStringLiteral("p"), QStringLiteral("i"), QStringLiteral("x")).toByteArrayStream(s);
        });
        const QByteArray node
            = written([](ByteSink &s) { Node(QStringLiteral(":N"), QStringLiteral("o")).toByteArrayStream(s); });
        const QByteArray value = written(
            [](ByteSink &s) { NodeValue(QStringLiteral("k"), QStringLiteral("v"), {}, {}, 1).toByteArrayStream(s); });
        const QByteArray criteria = written([](ByteSink &s) { SearchCriteria().toByteArrayStream(s); });
        // Gives the bytes of a single writeLong, 16 bytes as the byteVectors row shows.
        auto withLong = [](qint64 id) { return written([&](ByteSink &s) { SH::writeLong(s, id); }); };
        // Swaps the last tail.size() bytes for tail; with a writeLong as tail this replaces the
        // closing identifier.
        auto replaceTail = [](const QByteArray &bytes, const QByteArray &tail) {
            return bytes.left(bytes.size() - tail.size()) + tail;
        };

        QTest::newRow("int tag") << hex("00 00 00 00 00 00 00 00 01 00 00 00") << "int"
                                 << "cannot cast to int (expected: 122134568793; got: 0)";
        QTest::newRow("string tag") << hex("59 9F C9 6F 1C 00 00 00 00 00 00 00") << "string"
                                    << "cannot cast to String (expected: 123798371293; got: 122134568793)";
        QTest::newRow("negative string length") << hex("DD 3B F5 D2 1C 00 00 00 FB FF FF FF") << "string"
                                                << "illegal string length -5";
        QTest::newRow("string longer than the buffer") << hex("DD 3B F5 D2 1C 00 00 00 05 00 00 00 61") << "string"
                                                       << "unexpected end of stream (wanted 5 bytes, 1 left)";
        QTest::newRow("invalid UTF-8") << hex("DD 3B F5 D2 1C 00 00 00 02 00 00 00 C3 28") << "string"
                                       << "invalid UTF-8 in string";
        // In the expected texts a suffix (1) marks the opening check and (2) the closing one.
        QTest::newRow("message opening") << withLong(1) + url << "message"
                                         << "cannot cast to Message (expected: 143287432; got: 1) (1)";
        QTest::newRow("url closing") << replaceTail(url, withLong(7)) << "url"
                                     << "cannot cast to TolvexUrl (expected: 32411423; got: 7) (2)";
        QTest::newRow("url empty protocol") << written([](ByteSink &s) {
            SH::writeLong(s, TypeId::tolvexUrl);
            SH::writeString(s, QString());
            SH::writeString(s, QStringLiteral("i"));
            SH::writeString(s, QStringLiteral(""));
            SH::writeLong(s, TypeId::tolvexUrl);
        }) << "url"
                                            << "protocol cannot be empty";
        // mid(16) drops the 16 bytes of the opening writeLong, so a wrong identifier stands in its
        // place.
        QTest::newRow("node opening") << withLong(TypeId::nodeValue) + node.mid(16) << "node"
                                      << "failed to parse NodeImpl (bad stream?)";
        QTest::newRow("node closing") << replaceTail(node, withLong(0)) << "node"
                                      << "failed to parse NodeImpl (bad stream end?)";
        // The stream ends right after the path, so the path must be rejected before any further
        // read; otherwise an end-of-stream error would be reported instead.
        QTest::newRow("node bad path") << written([](ByteSink &s) {
            SH::writeLong(s, TypeId::node);
            SH::writeInt(s, 0);
            SH::writeString(s, QStringLiteral("no-colon"));
        }) << "node"
                                       << "illegal name (got no-colon)";
        QTest::newRow("value opening") << withLong(TypeId::node) + value.mid(16) << "value"
                                       << "failed to parse NodeValueImpl (bad stream?)";
        QTest::newRow("value closing") << replaceTail(value, withLong(0)) << "value"
                                       << "failed to parse NodeValueImpl (bad stream end?)";
        QTest::newRow("criteria opening") << withLong(0) + criteria.mid(16) << "criteria"
                                          << "failed to parse StorageException (bad stream?)";
        QTest::newRow("criteria closing") << replaceTail(criteria, withLong(0)) << "criteria"
                                          << "failed to parse StorageException (bad stream end?)";
        QTest::newRow("readObject unknown identifier") << withLong(42) << "object"
                                                       << "unable to parse 42";
        // A well-formed message is still refused by readObject, since that identifier is not among
        // the types it dispatches on.
        QTest::newRow("readObject on a message")
            << Message(QStringLiteral("a"), std::nullopt, MessageType::PING, std::nullopt).toBytes() << "object"
            << "unable to parse 143287432";
        // The "payload" reader runs fromByteArray and then payload(), so the Base64 failure may
        // come from either call.
        QTest::newRow("payload not Base64") << written([](ByteSink &s) {
            SH::writeLong(s, TypeId::message);
            SH::writeString(s, QStringLiteral("a"));
            SH::writeInt(s, 0);
            SH::writeInt(s, MessageType::PING.id);
            SH::writeInt(s, 0);
            SH::writeString(s, QStringLiteral("1"));
            SH::writeInt(s, 1);
            SH::writeString(s, QStringLiteral("***"));
            SH::writeLong(s, TypeId::message);
        }) << "payload"
                                            << "payload is not valid Base64";
    }
    void corruptedBuffersAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reader);
        QFETCH(QString, expected);
        // Maps the row's reader key to a call; at() throws std::out_of_range for a key not listed
        // here, and nothing below catches that.
        const std::map<QString, std::function<void(ByteStream &)>> readers {
            { "int", [](ByteStream &s) { SH::readInt(s); } },
            { "string", [](ByteStream &s) { SH::readString(s); } },
            { "message", [](ByteStream &s) { Message::fromByteArray(s); } },
            { "payload", [](ByteStream &s) { (void)Message::fromByteArray(s).payload(); } },
            { "url", [](ByteStream &s) { TolvexUrl::fromByteArrayStream(s); } },
            { "node", [](ByteStream &s) { Node::fromByteArrayStream(s); } },
            { "value", [](ByteStream &s) { NodeValue::fromByteArrayStream(s); } },
            { "criteria", [](ByteStream &s) { SearchCriteria::fromByteArrayStream(s); } },
            { "object", [](ByteStream &s) { readObject(s); } },
        };
        ByteStream in(bytes);
        try {
            readers.at(reader)(in);
            // Reached only if the reader did not throw; only SerializedException and its subtypes
            // are caught, and their message must match exactly.
            QFAIL("read succeeded");
        } catch (const SerializedException &error) {
            QCOMPARE(error.message(), expected);
        }
    }

    void messageReadingRules()
    {
        // An unknown type id, and the listener-only ALL_EVENTS, read as COMAPI_ERROR.
        for (int id : { 1000, 4242 }) {
            ByteStream in(written([&](ByteSink &s) {
                SH::writeLong(s, TypeId::message);
                SH::writeString(s, QString());
                SH::writeInt(s, 0);
                SH::writeInt(s, id);
                SH::writeInt(s, 0);
                SH::writeString(s, QStringLiteral("1"));
                SH::writeInt(s, 0);
                SH::writeLong(s, TypeId::message);
            }));
            const Message m = Message::fromByteArray(in);
            QCOMPARE(m.type(), MessageType::COMAPI_ERROR);
            // wireTypeId keeps the number found on the wire even though type() is mapped.
            QCOMPARE(m.wireTypeId(), id);
            QVERIFY(!m.sourceId().isNull()); // a null source reads as empty
            QVERIFY(m.payload().isEmpty());
        }
        const Message stamped(QStringLiteral("a"), std::nullopt, MessageType::PING, std::nullopt);
        const Message next(QStringLiteral("a"), std::nullopt, MessageType::PING, std::nullopt);
        // Two messages made in turn get numeric request ids, the later one larger.
        QVERIFY(next.requestId().toLongLong() > stamped.requestId().toLongLong());
    }

    void urlRules()
    {
        // The two-argument constructor sets the protocol to "tolvex", and a path given as "null"
        // is written as an empty path by toString.
        const TolvexUrl nullPath(QStringLiteral("plugin.a"), QStringLiteral("null"));
        QCOMPARE(nullPath.protocol(), QStringLiteral("tolvex"));
        QCOMPARE(nullPath.toString(), QStringLiteral("tolvex://plugin.a/"));
        // An empty protocol throws at construction.
        QVERIFY_THROWS_EXCEPTION(
            MalformedUrlException, TolvexUrl(QStringLiteral(""), QStringLiteral("a"), QStringLiteral("p")));
        try {
            // NOLINTNEXTLINE(bugprone-unused-raii): made to throw
            TolvexUrl(QStringLiteral("tolvex"), QStringLiteral(""), QStringLiteral("p"));
            QFAIL("empty plugin id accepted");
        } catch (const MalformedUrlException &error) {
            QCOMPARE(error.message(), QStringLiteral("pluginId cannot be null nor empty"));
        }
    }

    void readObjectDispatchesOnTheOpeningIdentifier()
    {
        const PluginInformation info(QStringLiteral("p"), QStringLiteral("a;b;c"), 1, Declaration::doNotShareData);
        const QByteArray bytes = info.toByteArray();
        // Pins the 8 bytes at offset 8, part of the opening of the written plugin information.
        QCOMPARE(bytes.mid(8, 8), hex("D4 6E 61 8A AF 2B 00 00"));
        ByteStream in(bytes);
        // readObject returns a Storable variant, and the alternative it picks must be
        // PluginInformation, equal to the original.
        const Storable read = readObject(in);
        QVERIFY(std::holds_alternative<PluginInformation>(read));
        QCOMPARE(std::get<PluginInformation>(read), info);
        // Made without a secret, the information still carries a 32-byte one.
        QCOMPARE(info.secret().bytes().size(), 32);
    }

    void serializedExceptionRules()
    {
        // Name, message and stack trace are all written as null strings.
        ByteStream in(written([](ByteSink &s) {
            SH::writeLong(s, TypeId::serializedException);
            SH::writeString(s, QString());
            SH::writeString(s, QString());
            SH::writeString(s, QString());
            SH::writeInt(s, 7); // anything but 1: no cause
            SH::writeLong(s, TypeId::serializedException);
        }));
        const SerializedException read = SerializedException::fromByteArrayStream(in);
        // A null name and message read as fixed placeholder texts, while a null stack trace reads
        // as an empty string.
        QCOMPARE(read.exceptionName(), QStringLiteral("UNKNOWN TEXT"));
        QCOMPARE(read.message(), QStringLiteral("UNKNOWN MESSAGE"));
        QCOMPARE(read.stackTrace(), QStringLiteral(""));
        QVERIFY(!read.cause());

        // asCause wraps a std::exception and a trace as a SerializedException cause; the chained
        // toString shows the cause block after the outer text.
        const StorageException chained(QStringLiteral("Remote call failed"),
            SerializedException::asCause(std::runtime_error("disk full"), QStringLiteral("trace")));
        QCOMPARE(chained.toString(),
            QStringLiteral("StorageException:Remote call failed at \n\ncause:\ndisk full:disk full at \ntrace"));
    }
};

// Runs the slots with a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestToolboxWire)
#include "tst_toolbox_wire.moc"
