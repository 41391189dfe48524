// Firestore's JSON value encoding of the game's documents, both ways.
#include "data/firestore_rest_value.h"
#include "models/doc_json.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace hw;
using namespace hw::firestorerest;

// Lets DocValue travel in QTest data columns.
Q_DECLARE_METATYPE(hw::DocValue)

namespace {

// Parses JSON text into the same DocValue tree the decoder reads, so tests can feed it literal
// service replies.
DocValue json(const char *text)
{
    return docjson::parse(QByteArray(text));
}

// JSON written with single quotes, to keep the tables readable.
QByteArray q(const char *text)
{
    // Every single quote becomes a double quote, so text written through q cannot contain an
    // apostrophe of its own.
    return QByteArray(text).replace('\'', '"');
}

} // namespace

// Checks the encoder and decoder against exact bytes in both directions, plus the decoder's
// refusals and the path each refusal reports.
class TstFirestoreRestValue : public QObject {
    Q_OBJECT
private slots:
    void encodes_data()
    {
        QTest::addColumn<DocValue>("value");
        QTest::addColumn<QByteArray>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("null") << DocValue() << q("{'nullValue':null}");
        QTest::newRow("bool") << DocValue(true) << q("{'booleanValue':true}");
        // The most negative int64 is written as a decimal string, so all 64 bits survive JSON
        // exactly.
        QTest::newRow("whole number as decimal text")
            << DocValue(std::int64_t(-9223372036854775807LL - 1)) << q("{'integerValue':'-9223372036854775808'}");
        // A double with a whole value keeps its decimal point, so decoding it gives a double again
        // and not an integer.
        QTest::newRow("whole-valued double stays a double") << DocValue(100.0) << q("{'doubleValue':100.0}");
        QTest::newRow("fraction") << DocValue(0.1) << q("{'doubleValue':0.1}");
        // Non-finite doubles, which JSON numbers cannot hold, are sent as the strings NaN,
        // Infinity and -Infinity.
        QTest::newRow("NaN") << DocValue(std::nan("")) << q("{'doubleValue':'NaN'}");
        QTest::newRow("infinity") << DocValue(inf) << q("{'doubleValue':'Infinity'}");
        QTest::newRow("minus infinity") << DocValue(-inf) << q("{'doubleValue':'-Infinity'}");
        // Written without q because the expected JSON needs escaped double quotes. The é stays as
        // raw UTF-8 and is not escaped.
        QTest::newRow("text") << DocValue("é \"q\"") << QByteArray("{\"stringValue\":\"é \\\"q\\\"\"}");
        // An empty list or map is encoded with no values or fields member at all.
        QTest::newRow("empty list") << DocValue(DocList {}) << q("{'arrayValue':{}}");
        QTest::newRow("empty map") << DocValue(DocMap {}) << q("{'mapValue':{}}");
        QTest::newRow("list of mixed") << DocValue(DocList { 1, 2.5,
            "x" }) << q("{'arrayValue':{'values':[{'integerValue':'1'},{'doubleValue':2.5},{'stringValue':'x'}]}}");
        // Keys come out in insertion order, z before y and b before a, not sorted.
        QTest::newRow("map in list in map, keys in written order")
            << DocValue(DocMap { { "z", DocList { DocMap { { "b", nullptr }, { "a", 3 } } } }, { "y", false } })
            << q("{'mapValue':{'fields':{'z':{'arrayValue':{'values':[{'mapValue':{'fields':{'b':{'nullValue':null},'a'"
                 ":{'integerValue':'3'}}}}]}},'y':{'booleanValue':false}}}}");
    }
    // Each row is checked both ways: encoding must give exactly the expected bytes, and decoding
    // those bytes must give back the original value.
    void encodes()
    {
        QFETCH(DocValue, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(docjson::serialize(encodeValue(value)), expected);
        const DocValue back = decodeValue(json(expected.constData()));
        // NaN never equals itself, so this row only checks that a NaN double comes back.
        if (value.isDouble() && std::isnan(value.toDouble()))
            QVERIFY(back.isDouble() && std::isnan(back.toDouble()));
        else
            QCOMPARE(back, value); // and the kind with it: operator== compares the variant
    }

    void listInListIsRefusedBeforeSending()
    {
        // Built step by step: a braced list of one list reads as a copy of it on some compilers.
        DocList outer;
        outer.push_back(DocValue(DocList { 1 }));
        // A list held directly inside a list is refused with ValueError before anything is built
        // to send.
        QVERIFY_THROWS_EXCEPTION(ValueError, encodeValue(DocValue(outer)));
    }

    void decodesWhatTheServiceMaySend_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<DocValue>("expected");
        // An integer given as a JSON number is accepted, as well as the decimal string the encoder
        // writes.
        QTest::newRow("integer given as a number") << q("{'integerValue':42}") << DocValue(42);
        // doubleValue 100 without a decimal point still decodes as the double 100.0.
        QTest::newRow("double given without a point") << q("{'doubleValue':100}") << DocValue(100.0);
        QTest::newRow("largest integer") << q("{'integerValue':'9223372036854775807'}")
                                         << DocValue(std::int64_t(9223372036854775807LL));
        // A timestamp is kept as its text and is not converted to a time type.
        QTest::newRow("timestamp as its text")
            << q("{'timestampValue':'2024-05-01T10:00:00.123456Z'}") << DocValue("2024-05-01T10:00:00.123456Z");
        // A geo point becomes a map holding both coordinates, with the missing longitude filled in
        // as 0.0.
        QTest::newRow("geo point, zero left out") << q("{'geoPointValue':{'latitude':50.5}}")
                                                  << DocValue(DocMap { { "latitude", 50.5 }, { "longitude", 0.0 } });
        QTest::newRow("empty array without values") << q("{'arrayValue':{}}") << DocValue(DocList {});
        QTest::newRow("map without fields") << q("{'mapValue':{}}") << DocValue(DocMap {});
    }
    void decodesWhatTheServiceMaySend()
    {
        QFETCH(QByteArray, input);
        QFETCH(DocValue, expected);
        QCOMPARE(decodeValue(json(input.constData())), expected);
    }

    // Each row is a fields map with one bad value and the path the error must name: a bare field
    // name, [index] for a list position, a dot between map levels.
    void refusesBadValuesNamingThePath_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("path");
        QTest::newRow("two kinds") << q("{'a':{'stringValue':'x','integerValue':'1'}}") << "a";
        QTest::newRow("no kind") << q("{'a':{}}") << "a";
        QTest::newRow("unknown kind") << q("{'a':{'decimalValue':'1'}}") << "a";
        QTest::newRow("bare JSON instead of a value") << q("{'a':'x'}") << "a";
        QTest::newRow("integer with a fraction") << q("{'a':{'integerValue':'1.5'}}") << "a";
        // One past the largest int64 is refused rather than wrapped around.
        QTest::newRow("integer beyond 64 bits") << q("{'a':{'integerValue':'9223372036854775808'}}") << "a";
        // A plus sign or a leading blank makes integer text invalid even when the digits are fine.
        QTest::newRow("integer with a plus") << q("{'a':{'integerValue':'+1'}}") << "a";
        QTest::newRow("integer with blanks") << q("{'a':{'integerValue':' 1'}}") << "a";
        QTest::newRow("integer as a fractional number") << q("{'a':{'integerValue':1.5}}") << "a";
        // 'inf' is refused as double text, even though the encoder itself writes Infinity.
        QTest::newRow("double as other text") << q("{'a':{'doubleValue':'inf'}}") << "a";
        QTest::newRow("boolean as text") << q("{'a':{'booleanValue':'true'}}") << "a";
        QTest::newRow("null with a value") << q("{'a':{'nullValue':0}}") << "a";
        QTest::newRow("string as a number") << q("{'a':{'stringValue':3}}") << "a";
        QTest::newRow("bytes not base64") << q("{'a':{'bytesValue':'***'}}") << "a";
        QTest::newRow("deep in a list") << q(
            "{'zones':{'arrayValue':{'values':[{'stringValue':'S'},{'integerValue':'x'}]}}}")
                                        << "zones[1]";
        QTest::newRow("deep in a map") << q("{'profile':{'mapValue':{'fields':{'name':{'stringValue':null}}}}}")
                                       << "profile.name";
        // values must be a JSON array, and arrayValue may hold no member other than values.
        QTest::newRow("values not a list") << q("{'a':{'arrayValue':{'values':{}}}}") << "a";
        QTest::newRow("stray member in arrayValue") << q("{'a':{'arrayValue':{'value':[]}}}") << "a";
        // The decoder refuses a list directly inside a list and names its position as a[0].
        QTest::newRow("array directly in array") << q("{'a':{'arrayValue':{'values':[{'arrayValue':{}}]}}}") << "a[0]";
    }
    void refusesBadValuesNamingThePath()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, path);
        const DocValue parsed = json(fields.constData());
        try {
            // decodeFields takes a pointer to the parsed map; reaching QFAIL means a bad value was
            // accepted.
            decodeFields(&parsed);
            QFAIL("decoded");
        } catch (const ValueError &e) {
            QCOMPARE(e.path(), path);
            // The message starts with the path and a colon, so the error text alone tells which
            // field failed.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(path + u':'), e.what());
        }
    }

    void decodesADocumentResponse()
    {
        // The document key is the last segment of its name. The doubleValue 95, written without a
        // point, decodes to 95.0.
        const RestDocument doc = decodeDocument(
            q("{'name':'projects/p/databases/(default)/documents/users/u1','fields':{'score':{'doubleValue':95}},"
              "'createTime':'2024-01-01T00:00:00Z','updateTime':'2024-01-01T00:00:00Z'}"));
        QCOMPARE(doc.key(), QStringLiteral("u1"));
        QCOMPARE(doc.fields, (DocMap { { "score", 95.0 } }));
        // An empty document has no "fields" at all.
        QCOMPARE(decodeDocument(q("{'name':'x/y/e'}")).fields, DocMap {});
        // A reply without a name is refused, and so is text that is not whole JSON.
        QVERIFY_THROWS_EXCEPTION(ValueError, decodeDocument(q("{'fields':{}}")));
        QVERIFY_THROWS_EXCEPTION(ValueError, decodeDocument(QByteArray("[1,")));
    }

    // An aggregation's reply is read as a count only in the one shape that means it.
    void readsACountReplyStrictly_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // Each reply is paired with the count it must give, or with -1 where decodeCount must
        // throw.
        QTest::addColumn<qint64>("count"); // -1: refused
        // The one accepted shape is a list with exactly one element carrying result, whose
        // aggregateFields holds the requested alias as a non-negative integerValue, given as text
        // or as a number.
        QTest::newRow("count as decimal text")
            << q("[{'result':{'aggregateFields':{'ahead':{'integerValue':'41'}}},'readTime':'2024-01-01T00:00:00Z'}]")
            << qint64(41);
        // Elements holding only readTime are passed over.
        QTest::newRow("timing-only elements around it")
            << q("[{'readTime':'x'},{'result':{'aggregateFields':{'ahead':{'integerValue':0}}}},{'readTime':'y'}]")
            << qint64(0);
        // A lone object not wrapped in a list, a list with no result, and a list with two results
        // are all refused.
        QTest::newRow("not a list") << q("{'result':{'aggregateFields':{'ahead':{'integerValue':'1'}}}}") << qint64(-1);
        QTest::newRow("no result") << q("[{'readTime':'x'}]") << qint64(-1);
        QTest::newRow("two results") << q("[{'result':{'aggregateFields':{'ahead':{'integerValue':'1'}}}},"
                                          "{'result':{'aggregateFields':{'ahead':{'integerValue':'2'}}}}]")
                                     << qint64(-1);
        // An alias other than the one asked for is refused, and so are a double, a negative count,
        // a bare number and an error element.
        QTest::newRow("another alias") << q("[{'result':{'aggregateFields':{'field_1':{'integerValue':'1'}}}}]")
                                       << qint64(-1);
        QTest::newRow("a double") << q("[{'result':{'aggregateFields':{'ahead':{'doubleValue':1}}}}]") << qint64(-1);
        QTest::newRow("negative") << q("[{'result':{'aggregateFields':{'ahead':{'integerValue':'-1'}}}}]")
                                  << qint64(-1);
        QTest::newRow("bare number") << q("[{'result':{'aggregateFields':{'ahead':3}}}]") << qint64(-1);
        QTest::newRow("an error element") << q("[{'error':{'code':400}}]") << qint64(-1);
        QTest::newRow("not JSON") << QByteArray("[{") << qint64(-1);
    }
    void readsACountReplyStrictly()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, count);
        if (count >= 0)
            QCOMPARE(decodeCount(reply, QStringLiteral("ahead")), count);
        else
            QVERIFY_THROWS_EXCEPTION(ValueError, decodeCount(reply, QStringLiteral("ahead")));
    }
};

QTEST_GUILESS_MAIN(TstFirestoreRestValue)
#include "tst_firestore_rest_value.moc"
