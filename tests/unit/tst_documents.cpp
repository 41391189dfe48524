// Reading and writing rules of the stored documents.
#include "models/answer_model.h"
#include "models/doc_json.h"
#include "models/document_reader.h"
#include "models/email_model.h"
#include "models/feedback_record.h"
#include "models/knowledge_models.h"
#include "models/user_model.h"

#include <QTest>

#include <functional>

using namespace hw;

namespace {

// Fixtures are written with single quotes to stay readable; no fixture needs a quote inside.
QByteArray J(const char *json)
{
    // Swaps every single quote for a double one, so a fixture cannot hold an apostrophe inside a
    // text.
    return QByteArray(json).replace('\'', '"');
}

DocMap doc(const QByteArray &json)
{
    // parse throws JsonError on text it refuses; toMap gives the document map for the object
    // fixtures used here.
    return docjson::parse(json).toMap();
}

using Reader = std::function<void(const DocMap &)>;

// Each kind maps to a call of that model's fromMap whose result is dropped, so only whether it
// throws matters; any other kind yields an empty function.
Reader readerFor(const QString &kind)
{
    if (kind == u"email")
        return [](const DocMap &m) { (void)EmailModel::fromMap(m); };
    if (kind == u"answer")
        return [](const DocMap &m) { (void)AnswerModel::fromMap(m); };
    if (kind == u"user")
        return [](const DocMap &m) { (void)UserModel::fromMap(m); };
    if (kind == u"type")
        return [](const DocMap &m) { (void)PhishingType::fromMap(m); };
    if (kind == u"reason")
        return [](const DocMap &m) { (void)PhishingReason::fromMap(m); };
    return {};
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    // Every row holds one field of the wrong kind, or lacks a required one, and names the key that
    // the DocumentError must quote.
    void unreadableDocuments_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("keyInError");

        QTest::newRow("email isVerified not boolean") << "email" << J("{'isVerified':'yes'}") << "isVerified";
        QTest::newRow("email clientId not text") << "email" << J("{'clientId':5}") << "clientId";
        QTest::newRow("email zone list holds a number")
            << "email" << J("{'problemZones':['Subject',3]}") << "problemZones";
        QTest::newRow("email subject is a list") << "email" << J("{'subject':['a']}") << "subject";
        QTest::newRow("email sender not a map") << "email" << J("{'from':['a@example.com']}") << "from";
        QTest::newRow("attachment contentType not text")
            << "email" << J("{'attachments':[{'name':'a.pdf','contentType':1}]}") << "contentType";
        // An answer's score must be floating point. The whole 100 is refused here, though
        // numbersKeepTheirKind shows a user's whole score read as 100.0.
        QTest::newRow("answer score is whole")
            << "answer" << J("{'score':100,'answer':{'problemZones':[],'phishingReasons':[],'phishingTypes':[]}}")
            << "score";
        QTest::newRow("answer without answer map") << "answer" << J("{'score':100.0}") << "answer";
        // The required map is present but lacks phishingTypes, and the error names that inner key
        // rather than answer.
        QTest::newRow("answer map lacks types")
            << "answer" << J("{'answer':{'problemZones':[],'phishingReasons':[]}}") << "phishingTypes";
        QTest::newRow("answer level is floating")
            << "answer" << J("{'level':1.0,'answer':{'problemZones':[],'phishingReasons':[],'phishingTypes':[]}}")
            << "level";
        QTest::newRow("answer timestamp unparsable")
            << "answer"
            << J("{'timestamp':'yesterday','answer':{'problemZones':[],'phishingReasons':[],'phishingTypes':[]}}")
            << "timestamp";
        QTest::newRow("user level is floating") << "user" << J("{'level':2.0}") << "level";
        QTest::newRow("user score is text") << "user" << J("{'score':'80'}") << "score";
        QTest::newRow("user level score list holds text")
            << "user" << J("{'allLevelScores':[80,'90']}") << "allLevelScores";
        // A custom profile must carry an email next to its name.
        QTest::newRow("user custom profile lacks email") << "user" << J("{'customProfile':{'name':'Sam'}}") << "email";
        QTest::newRow("user sharing flag is text") << "user" << J("{'communitySharing':'true'}") << "communitySharing";
        // references is required on a type even when the id and name are present.
        QTest::newRow("type without references") << "type" << J("{'phishingTypeId':'t1','name':'n'}") << "references";
        QTest::newRow("reason scope is a number") << "reason" << J("{'scope':1}") << "scope";
    }

    void unreadableDocuments()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, json);
        QFETCH(QString, keyInError);
        try {
            readerFor(kind)(doc(json));
            QFAIL("the document was read");
        } catch (const DocumentError &e) {
            // The key is matched with its double quotes, so a key cannot pass by appearing inside
            // a longer key's name.
            QVERIFY2(QString::fromUtf8(e.what()).contains(u'"' + keyInError + u'"'), e.what());
        }
    }

    void emailDefaultsAndPhishingFlag()
    {
        // A null subject and an unknown key are both accepted. Every absent field takes its empty
        // default, and the e-mail is not phishing.
        const EmailModel bare = EmailModel::fromMap(doc(J("{'subject':null,'unknownKey':[1,2]}")));
        QCOMPARE(bare.emailId, QString());
        QVERIFY(bare.problemZones.isEmpty() && bare.reasons.isEmpty() && bare.phishingTypes.isEmpty());
        QVERIFY(!bare.isPhishing());
        QVERIFY(!bare.subject && !bare.attachments && bare.from.empty());

        // Three senders: one with only a name, one with only an address, and one with neither.
        const EmailModel e
            = EmailModel::fromMap(doc(J("{'emailId':'e1','isVerified':true,'clientId':'c',"
                                        "'problemZones':['Body'],'from':[{'name':'Ann'},{'email':'b@example.com'},{}],"
                                        "'attachments':[{'name':'x.pdf','contentType':'application/pdf'}]}")));
        // isPhishing holds for this verified document with a listed zone, unlike the bare one
        // above.
        QVERIFY(e.isPhishing());
        QCOMPARE(e.attachments->size(), size_t(1));
        QCOMPARE(e.from.at(0).text(), QStringLiteral("Ann ()"));
        QCOMPARE(e.from.at(1).text(), QStringLiteral(" (b@example.com)"));
        QCOMPARE(e.from.at(2).text(), QStringLiteral(" ()"));
    }

    void numbersKeepTheirKind()
    {
        const auto answerJson
            = J("{'score':100.0,'answer':{'problemZones':[],'phishingReasons':[],'phishingTypes':[]}}");
        // 100.0 is read as the double it is.
        QCOMPARE(AnswerModel::fromMap(doc(answerJson)).score, 100.0);

        // A user's floating-point fields accept whole numbers: score 100 and the 80 in
        // allLevelScores read as 100.0 and 80.0.
        const UserModel u = UserModel::fromMap(doc(J("{'score':100,'allLevelScores':[80,92.5]}")));
        QCOMPARE(u.score, 100.0);
        QCOMPARE(u.allLevelScores, (std::vector<double> { 80.0, 92.5 }));

        // Writers write floating-point fields as floating point even when whole.
        UserModel w;
        w.score = 100;
        w.allLevelScores = { 80 };
        const DocMap written = w.toMap();
        // Written back, score and the list entries are doubles while level stays an integer, so
        // serializing score gives 100.0, not 100.
        QVERIFY(written.find(u"score")->isDouble());
        QVERIFY(written.find(u"allLevelScores")->toList().at(0).isDouble());
        QVERIFY(written.find(u"level")->isInt());
        QCOMPARE(docjson::serialize(*written.find(u"score")), QByteArray("100.0"));
    }

    void userDefaults()
    {
        // A null theme takes the default just as a missing one does, and every other absent field
        // shows its default.
        const UserModel u = UserModel::fromMap(doc(J("{'uid':'u1','theme':null}")));
        QCOMPARE(u.frequency, QStringLiteral("frequency.never.name"));
        QCOMPARE(u.playerProfile, QStringLiteral("email_template"));
        QCOMPARE(u.theme, QStringLiteral("light"));
        QCOMPARE(u.language, QStringLiteral("en"));
        QCOMPARE(u.level, 0);
        QVERIFY(!u.communitySharing && !u.organisationSharing && !u.tolvexSharing);
    }

    // DocMap keys come back in insertion order, so these lists fix each writer's order;
    // default-constructed models still write every key.
    void writersWriteEveryKeyInOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("actual");

        UserModel u;
        QTest::newRow("user") << QStringList { "uid", "email", "name", "organisation", "theme", "language", "frequency",
            "allLevelScores", "score", "level", "communitySharing", "organisationSharing", "tolvexSharing",
            "playerProfile", "customProfile", "lastAnsweringTime" }
                              << u.toMap().keys();
        AnswerModel a;
        QTest::newRow("answer") << QStringList { "answerId", "emailId", "userId", "score", "level", "duration",
            "answer", "timestamp" }
                                << a.toMap().keys();
        QTest::newRow("answer content") << QStringList { "isPhishingEmail", "problemZones", "phishingReasons",
            "phishingTypes" } << a.answer.toMap().keys();
        QTest::newRow("custom profile") << QStringList { "name", "email" } << CustomProfile { "n", "e" }.toMap().keys();
        // feedbackRecord builds the feedback document directly from the id, the content and the
        // time.
        QTest::newRow("feedback") << QStringList { "feedbackId", "content", "createdDate" }
                                  << feedbackRecord("id", "hello", DocDateTime::now()).keys();
    }

    void writersWriteEveryKeyInOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, actual);
        QCOMPARE(actual, keys);
    }

    void roundTripThroughJson()
    {
        UserModel u;
        u.uid = "u1";
        u.allLevelScores = { 100.0, 33.33 };
        u.score = 66.67;
        u.level = 2;
        const DocMap written = u.toMap();
        // Unset optionals are written as null rather than left out, and they read back as unset.
        QVERIFY(written.find(u"customProfile")->isNull());
        QVERIFY(written.find(u"lastAnsweringTime")->isNull());
        // After serializing to JSON and parsing back, the user compares equal, 33.33 and 66.67
        // included, so these doubles survive the text form.
        const UserModel back = UserModel::fromMap(docjson::parse(docjson::serialize(DocValue(written))).toMap());
        QCOMPARE(back, u);
        // A document is written alike whether or not it was made a value first.
        QCOMPARE(docjson::serialize(written), docjson::serialize(DocValue(written)));
        // Passing true changes how the text is written, and map and value still give the same
        // bytes.
        QCOMPARE(docjson::serialize(written, true), docjson::serialize(DocValue(written), true));
        QVERIFY(!back.customProfile && !back.lastAnsweringTime);

        AnswerModel a;
        a.answerId = "a1";
        a.score = 100.0;
        a.level = 3;
        a.duration = 42;
        // Duplicate problem zones are kept as written.
        a.answer = Answer { true, { "Body", "Body" }, { "r1" }, { "t1" } };
        // A local time with 5 ms and the second member 7 must both survive the round trip.
        a.timestamp = DocDateTime { QDateTime(QDate(2026, 3, 29), QTime(2, 30, 0, 5), Qt::LocalTime), 7 };
        const AnswerModel aBack = AnswerModel::fromMap(docjson::parse(docjson::serialize(DocValue(a.toMap()))).toMap());
        QCOMPARE(aBack, a);
    }

    void dateTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // "" when the text cannot be read

        QTest::newRow("local with milliseconds") << "2024-03-05T07:08:09.123"
                                                 << "2024-03-05T07:08:09.123";
        QTest::newRow("microseconds kept") << "2024-03-05T07:08:09.123456"
                                           << "2024-03-05T07:08:09.123456";
        // A fraction that is all zero after the milliseconds folds back to three digits: .120000
        // is written as .120.
        QTest::newRow("zero microseconds dropped") << "2024-03-05T07:08:09.120000"
                                                   << "2024-03-05T07:08:09.120";
        // A seventh fraction digit is cut, not rounded: .1234567 is written as .123456.
        QTest::newRow("nanoseconds cut") << "2024-03-05T07:08:09.1234567"
                                         << "2024-03-05T07:08:09.123456";
        QTest::newRow("date only") << "2024-03-05"
                                   << "2024-03-05T00:00:00.000";
        QTest::newRow("blank separator, no seconds") << "2024-03-05 07:08"
                                                     << "2024-03-05T07:08:00.000";
        // Text with a zone is kept as UTC and written with Z; without a zone it stays local and
        // has no Z.
        QTest::newRow("basic form UTC") << "20240305T070809Z"
                                        << "2024-03-05T07:08:09.000Z";
        // The offset is applied: 07:08:09 at +02:00 is 05:08:09Z.
        QTest::newRow("offset becomes UTC") << "2024-03-05T07:08:09+02:00"
                                            << "2024-03-05T05:08:09.000Z";
        QTest::newRow("comma fraction") << "2024-03-05T07:08:09,5Z"
                                        << "2024-03-05T07:08:09.500Z";
        // An out-of-range month or hour, or text that is not a date, gives no value.
        QTest::newRow("month 13") << "2024-13-05"
                                  << "";
        QTest::newRow("not a date") << "soon"
                                    << "";
        QTest::newRow("hour 25") << "2024-03-05T25:00"
                                 << "";
    }

    void dateTimeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto parsed = DocDateTime::parse(text);
        // An empty expectation marks text that must fail to parse.
        if (written.isEmpty()) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(parsed->toIsoText(), written);
    }

    void localAnsweringTimeReadsBackAsLocal()
    {
        UserModel u;
        u.lastAnsweringTime = DocDateTime::now();
        const UserModel back = UserModel::fromMap(u.toMap());
        // A local time written and read back is still local and equal to the original, and its
        // written text has no trailing Z.
        QVERIFY(!back.lastAnsweringTime->isUtc());
        QCOMPARE(back.lastAnsweringTime->dateTime, u.lastAnsweringTime->dateTime);
        QVERIFY(!u.toMap().find(u"lastAnsweringTime")->toText().endsWith(u'Z'));
    }

    void json_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("kind"); // -1: parse error
        QTest::addColumn<QByteArray>("written");

        // Whole numbers stay Int, and anything with a fraction or an exponent becomes Double,
        // which is written with .0 when whole: 1e2 becomes 100.0.
        QTest::newRow("whole") << QByteArray("100") << int(DocValue::Kind::Int) << QByteArray("100");
        QTest::newRow("floating whole") << QByteArray("100.0") << int(DocValue::Kind::Double) << QByteArray("100.0");
        QTest::newRow("exponent") << QByteArray("1e2") << int(DocValue::Kind::Double) << QByteArray("100.0");
        // A whole number too long for 64 bits becomes the nearest double and is written out in
        // full with .0, not as an integer.
        QTest::newRow("beyond 64 bits") << QByteArray("123456789012345678901") << int(DocValue::Kind::Double)
                                        << QByteArray("123456789012345683968.0");
        // The surrogate pair is joined into one character, and each non-ASCII character is written
        // back as raw UTF-8 rather than as an escape.
        QTest::newRow("escapes and surrogates")
            << QByteArray("\"a\\\"\\\\\\n\\u00e9\\ud83d\\ude00\"") << int(DocValue::Kind::Text)
            << QByteArray("\"a\\\"\\\\\\n\xc3\xa9\xf0\x9f\x98\x80\"");
        // Keys are written back in the order they were read, b before a.
        QTest::newRow("nested") << J("{'b':[1,2.5,null,true],'a':{}}") << int(DocValue::Kind::Map)
                                << J("{'b':[1,2.5,null,true],'a':{}}");
        // Values below the smallest double become zero with their sign kept, and 5e-324 itself is
        // written in that short form.
        QTest::newRow("below the smallest double is zero")
            << QByteArray("[1e-400,-1e-400]") << int(DocValue::Kind::List) << QByteArray("[0.0,-0.0]");
        QTest::newRow("smallest double") << QByteArray("5e-324") << int(DocValue::Kind::Double) << QByteArray("5e-324");
        QTest::newRow("UTF-8 of every length")
            << QByteArray("\"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"") << int(DocValue::Kind::Text)
            << QByteArray("\"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"");
        QTest::newRow("plain runs between escapes")
            << QByteArray("\"<a href=\\\"https://x.example/?a=1&b=2\\\">caf\\u00e9</a>\\n<p>\\tdone</p>\"")
            << int(DocValue::Kind::Text)
            << QByteArray("\"<a href=\\\"https://x.example/?a=1&b=2\\\">caf\xc3\xa9</a>\\n<p>\\tdone</p>\"");
        QTest::newRow("every escape the writer makes, between and around runs")
            << QByteArray("\"\\\"q\\\"b\\\\s\\/\\b\\f\\n\\r\\t\\u0001e\\\\\"") << int(DocValue::Kind::Text)
            << QByteArray("\"\\\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001e\\\\\"");
        QTest::newRow("one key in sibling objects")
            << J("[{'a':1},{'a':2}]") << int(DocValue::Kind::List) << J("[{'a':1},{'a':2}]");
        // The refused texts are trailing data, an unfinished object, an unpaired surrogate escape,
        // 200 nested lists and a raw tab inside a string.
        QTest::newRow("trailing text") << QByteArray("1 2") << -1 << QByteArray();
        QTest::newRow("unterminated") << J("{'a':") << -1 << QByteArray();
        QTest::newRow("lone surrogate") << QByteArray("\"\\ud83d\"") << -1 << QByteArray();
        QTest::newRow("too deep") << QByteArray(200, '[') << -1 << QByteArray();
        QTest::newRow("control character") << QByteArray("\"a\tb\"") << -1 << QByteArray();
    }

    void json()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, kind);
        QFETCH(QByteArray, written);
        // A negative kind means the text must be refused with JsonError.
        if (kind < 0) {
            QVERIFY_THROWS_EXCEPTION(JsonError, docjson::parse(json));
            return;
        }
        const DocValue v = docjson::parse(json);
        QCOMPARE(int(v.kind()), kind);
        QCOMPARE(docjson::serialize(v), written);
    }

    // What the reader cannot keep exactly it refuses, naming the place: a number past the
    // largest double (it used to read as 0.0), bytes that are not UTF-8 (they used to become
    // U+FFFD) and a key given twice (the second value used to replace the first).
    void refusedJsonNamesThePlace_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("at"); // the text at the offset the error names
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");

        const QString range = QStringLiteral("beyond the range of a double");
        const QString utf8 = QStringLiteral("not UTF-8");
        // The path has $ for the document, .name for a key and [n] for a list index; at is the
        // text that the error's offset must point to.
        QTest::newRow("1e400") << J("{'score':1e400}") << QByteArray("1e400") << "$.score" << range;
        QTest::newRow("-1e400") << J("{'scores':[1.5,-1e400]}") << QByteArray("-1e400") << "$.scores[1]" << range;
        // 400 nines are refused as out of range even though they are written as a whole number.
        QTest::newRow("whole number of 400 digits")
            << QByteArray("[" + QByteArray(400, '9') + "]") << QByteArray(400, '9') << "$[0]" << range;
        QTest::newRow("Latin-1 byte") << QByteArray("{\"subject\":\"caf\xe9!\"}") << QByteArray("\xe9!") << "$.subject"
                                      << utf8;
        QTest::newRow("byte after an escape")
            << QByteArray("{\"html\":\"a\\nb\xff\"}") << QByteArray("\xff") << "$.html" << utf8;
        // For bad UTF-8 the offset is the first byte of the bad sequence: an overlong form, a
        // surrogate encoded directly, a code point past the last one, or a sequence cut short by
        // the quote.
        QTest::newRow("overlong slash") << QByteArray("[\"\xc0\xaf\"]") << QByteArray("\xc0") << "$[0]" << utf8;
        QTest::newRow("encoded surrogate") << QByteArray("[\"\xed\xa0\x80\"]") << QByteArray("\xed") << "$[0]" << utf8;
        QTest::newRow("past U+10FFFF") << QByteArray("[\"\xf4\x90\x80\x80\"]") << QByteArray("\xf4") << "$[0]" << utf8;
        QTest::newRow("cut short") << QByteArray("[\"\xe2\x82\"]") << QByteArray("\xe2") << "$[0]" << utf8;
        // A bad byte inside a key is placed at the object that holds it, $.a, because the key has
        // no readable name to give.
        QTest::newRow("key not UTF-8") << QByteArray("{\"a\":{\"\x80\":1}}") << QByteArray("\x80") << "$.a" << utf8;
        // The offset points at the repeated key itself, the second emailId of the second document.
        QTest::newRow("second emailId") << J(
            "{'documents':[{'emailId':'en-1'},{'emailId':'en-2','subject':'s','emailId':'en-3'}]}")
                                        << J("'emailId':'en-3'") << "$.documents[1].emailId"
                                        << "the key \"emailId\" appears twice in the object";
        // A key with a space is written in brackets and quotes in the path.
        QTest::newRow("key needing quotes") << J("{'a b':{'x':1,'x':2}}") << J("'x':2") << "$[\"a b\"].x"
                                            << "appears twice";
        // An empty at means the error sits at the end of the text, so the offset is the text's
        // length.
        QTest::newRow("syntax error") << J("{'list':[1,") << QByteArray() << "$.list[1]"
                                      << "expected a value";
    }

    void refusedJsonNamesThePlace()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, at);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        try {
            (void)docjson::parse(json);
            QFAIL("the text was read");
        } catch (const JsonError &e) {
            // indexOf finds the first occurrence, which in every row is the place meant.
            const qsizetype offset = at.isEmpty() ? json.size() : json.indexOf(at);
            QCOMPARE(e.path(), path);
            QCOMPARE(e.offset(), offset);
            QVERIFY2(e.reason().contains(reason), qPrintable(e.reason()));
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(path) && text.contains(QString::number(offset)), e.what());
        }
    }

    // The reader passes over plain text several bytes at a time: a byte that ends the run
    // or needs a look must be found wherever it falls in such a step, with the same result
    // and the same offset as before; in a string without escapes, and in one whose escapes
    // come before it (it is decoded as it is passed) or after it (it was passed unread).
    void everyPlaceOfASpecialByte()
    {
        // 48 bytes with nothing special in them, so each step sees only plain text apart from the
        // inserted bytes.
        const QByteArray plain = "abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWX"; // three of the widest steps
        struct Special {
            QByteArray bytes;
            QString text; // what it reads as; empty: refused
            QString reason;
        };
        // Each special is an escape, valid UTF-8 of two to four bytes, or DEL, which is allowed
        // raw, or else something refused: a lone lead byte, a cut-short sequence or a raw control
        // character.
        const std::vector<Special> specials {
            { "\\\"", QStringLiteral("\""), {} },
            { "\\n", QStringLiteral("\n"), {} },
            { "\\u20ac", QString::fromUtf16(u"\u20ac"), {} },
            { "\\ud83d\\ude00", QString::fromUtf16(u"\U0001F600"), {} },
            { "\xc3\xa9", QString::fromUtf16(u"\u00e9"), {} },
            { "\xe2\x82\xac", QString::fromUtf16(u"\u20ac"), {} },
            { "\xf0\x9f\x98\x80", QString::fromUtf16(u"\U0001F600"), {} },
            { "\x7f", QString(QChar(0x7f)), {} },
            { "\xe9", {}, QStringLiteral("not UTF-8") },
            { "\xe2\x82", {}, QStringLiteral("not UTF-8") },
            { "\x01", {}, QStringLiteral("control character") },
            { "\x1f", {}, QStringLiteral("control character") },
        };
        struct Frame {
            QByteArray before;
            QString beforeText;
            QByteArray after;
            QString afterText;
        };
        // The frames put nothing around the string, an escape before it, an escape after it, or
        // escapes on both sides.
        const std::vector<Frame> frames {
            { {}, {}, {}, {} },
            { "\\t", QStringLiteral("\t"), {}, {} },
            { {}, {}, "\\/", QStringLiteral("/") },
            { "\\u00e9", QString::fromUtf16(u"\u00e9"), "\\\\", QStringLiteral("\\") },
        };
        for (const Frame &frame : frames) {
            for (const Special &special : specials) {
                // at runs from 0 to 48 inclusive, placing the special before every plain byte and
                // after the last one.
                for (qsizetype at = 0; at <= plain.size(); ++at) {
                    const QByteArray json
                        = "[\"" + frame.before + plain.left(at) + special.bytes + plain.mid(at) + frame.after + "\"]";
                    const QString where = QString::fromLatin1(json);
                    try {
                        const DocValue v = docjson::parse(json);
                        QVERIFY2(!special.text.isEmpty(), qPrintable(where));
                        const QString expected = frame.beforeText + QString::fromLatin1(plain.left(at)) + special.text
                            + QString::fromLatin1(plain.mid(at)) + frame.afterText;
                        QCOMPARE(v.toList().at(0).toText(), expected);
                    } catch (const JsonError &e) {
                        QVERIFY2(special.text.isEmpty(), qPrintable(where + u' ' + e.reason()));
                        QVERIFY2(e.reason().contains(special.reason), qPrintable(where + u' ' + e.reason()));
                        // The error must name the special's first byte: 2 for the opening [" plus
                        // the frame's prefix plus the plain bytes before it; with the \t frame and
                        // at 5 that is 9.
                        QCOMPARE(e.offset(), 2 + frame.before.size() + at);
                    }
                }
            }
        }
        // The quote that ends a string, at every place of a step.
        for (qsizetype at = 0; at <= plain.size(); ++at) {
            // Key and value of equal length, from 0 to 48 bytes, put the closing quote at every
            // place of a step, and so do the two strings below, one after an escape and one
            // without.
            const QByteArray json = "{\"" + plain.left(at) + "\":\"" + plain.left(at) + "\"}";
            const DocMap m = docjson::parse(json).toMap();
            QCOMPARE(m.keys(), QStringList { QString::fromLatin1(plain.left(at)) });
            const DocList list = docjson::parse("[\"\\n" + plain.left(at) + "\",\"" + plain.left(at) + "\"]").toList();
            QCOMPARE(list.at(0).toText(), u'\n' + QString::fromLatin1(plain.left(at)));
            QCOMPARE(list.at(1).toText(), QString::fromLatin1(plain.left(at)));
        }
    }

    // Long texts full of escapes outgrow the reader's buffer for them, and objects of many
    // keys, nested, outgrow its stack of entries: both read back as written, alone and with
    // the keys of earlier documents lent.
    void longTextsAndWideObjectsReadBack()
    {
        // The pieces mix quoted markup, plain runs, escapes, multibyte characters, a control
        // character and a backslash.
        const std::vector<QString> pieces { QStringLiteral("<p class=\"x\">"), QStringLiteral("plain text, "),
            QStringLiteral("\n\t"), QString::fromUtf16(u"caf\u00e9 \u20ac \U0001F600 \u65e5\u672c"), QString(QChar(1)),
            QStringLiteral("\\"), QStringLiteral("a much longer run of plain text than one step takes. ") };
        QString body;
        // The index formula picks the pieces in a fixed mixed order until the body reaches 20000
        // characters.
        for (int i = 0; body.size() < 20000; ++i)
            body += pieces[std::size_t(i * 7 + i / 3) % pieces.size()];
        DocMap wide;
        for (int i = 0; i < 100; ++i) {
            DocMap inner;
            for (int j = 0; j < 40; ++j)
                inner.insert(QStringLiteral("k") + QString::number(j),
                    DocValue(j % 3 ? DocValue(j) : DocValue(body.left(j * 50))));
            wide.insert(
                QStringLiteral("key ") + QString::number(i), DocValue(DocList { DocValue(inner), DocValue(body) }));
        }
        const DocValue doc(wide);
        const QByteArray json = docjson::serialize(doc);
        docjson::KeyMemory keys;
        // Round 0 parses without key memory and round 1 with it; both must equal the built value
        // and serialize to the same bytes.
        for (int round = 0; round < 2; ++round) {
            const DocValue read = docjson::parse(json, round ? &keys : nullptr);
            QVERIFY(read == doc);
            QCOMPARE(docjson::serialize(read), json);
        }
        // The body also round-trips on its own.
        QCOMPARE(docjson::parse(docjson::serialize(DocValue(body))).toText(), body);
    }

    // The writer takes plain text several units at a time and converts as it escapes: every
    // unit that needs a look, wherever it falls in such a step, is written as the text's
    // UTF-8 with the escapes of JSON, and a text made in code with a lone surrogate as the
    // toolkit's conversion writes it.
    void writerEscapesEveryPlaceOfASpecialUnit()
    {
        auto expected = [](const QString &text) {
            QByteArray out = "\"";
            for (const char c : text.toUtf8()) {
                switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                default:
                    // char may be signed; the cast keeps bytes of 0x80 and above from counting as
                    // controls.
                    if (static_cast<unsigned char>(c) < 0x20)
                        out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
                    else
                        out += c;
                }
            }
            return out + '"';
        };
        const QString plain = QStringLiteral("abcdefghijk"); // a few steps' worth
        // The specials cover each escape, both ends of the control range, DEL, the edges of two-
        // and three-byte UTF-8, U+FEFF, U+FFFF, a four-byte character and broken surrogates, whose
        // expected bytes come from the same toUtf8 conversion.
        const std::vector<QString> specials {
            QStringLiteral("\""), QStringLiteral("\\"), QStringLiteral("\n"), QString(QChar(0)), QString(QChar(0x1f)),
            QString(QChar(0x7f)), QString(QChar(0xe9)), QString(QChar(0x7ff)), QString(QChar(0x800)),
            QString(QChar(0x20ac)), QString(QChar(0xfeff)), QString(QChar(0xffff)), QString::fromUtf16(u"\U0001F600"),
            QString(QChar(0xd83d)), // lone high surrogate
            QString(QChar(0xde00)), // lone low surrogate
            QString(QChar(0xde00)) + QChar(0xd83d), // the wrong way round
        };
        for (const QString &special : specials)
            for (qsizetype at = 0; at <= plain.size(); ++at) {
                const QString text = plain.left(at) + special + plain.mid(at);
                QCOMPARE(docjson::serialize(DocValue(text)), expected(text));
                // The same text used as a map key, with the doubled text as its value, must be
                // escaped the same way.
                QCOMPARE(docjson::serialize(DocValue(DocMap { { text, DocValue(text + text) } })),
                    '{' + expected(text) + ':' + expected(text + text) + '}');
            }
        // An empty text is written as two quotes.
        QCOMPARE(docjson::serialize(DocValue(QString())), QByteArray("\"\""));
        // Texts that write longer than they are grow the output on the way, and what follows
        // lands behind them.
        const QString body = QString(5000, u'x') + QChar(0xe9) + QStringLiteral("\"<p>\"");
        // 300 control characters grow sixfold and 300 euro signs threefold, so the output outgrows
        // the input well before the end.
        const QString controls = QString(300, QChar(1)) + QString(300, QChar(0x20ac)) + QStringLiteral("end");
        // Two long bodies around short items check that each item lands right after the one before
        // it.
        QCOMPARE(docjson::serialize(DocValue(DocList { body, QStringLiteral("a"), controls, body })),
            '[' + expected(body) + ",\"a\"," + expected(controls) + ',' + expected(body) + ']');
    }

    // A reader of many documents lends each key's text to the next document: whatever keys
    // come, in whatever number, every document reads as it does alone.
    void keyMemoryReadsEveryKeyAsWritten()
    {
        docjson::KeyMemory keys;
        std::vector<QByteArray> documents;
        documents.reserve(2001);
        // 2000 documents whose first key cycles through 700 names, so names repeat, while the
        // nested key is unique to each document and name appears at two depths.
        for (int i = 0; i < 2000; ++i)
            documents.push_back(J("{'k") + QByteArray::number(i % 700) + J("':1,'name':'a','k") + QByteArray::number(i)
                + J("x':{'name':2}}"));
        // The last document spells the accented letter raw in one key and escaped in another, and
        // has an empty key and a 60-byte key.
        documents.push_back("{\"caf\xc3\xa9\":1,\"caf\\u00e9x\":2,\"\":3,\"" + QByteArray(60, 'k') + "\":4}");
        // Two rounds, so the second round meets every key already lent during the first.
        for (int round = 0; round < 2; ++round)
            for (const QByteArray &json : documents) {
                const DocMap alone = docjson::parse(json).toMap();
                const DocMap shared = docjson::parse(json, &keys).toMap();
                // The keys and their order match a reading without memory.
                QCOMPARE(shared.keys(), alone.keys());
                QVERIFY(shared == alone);
            }
        // A key given twice is refused with memory as without.
        QVERIFY_THROWS_EXCEPTION(JsonError, docjson::parse(J("{'name':1,'name':2}"), &keys));
    }

    // An e-mail read from its JSON keeps its bodies encoded until they are read: it must
    // read as the whole document does, and refuse what that refuses, with the same words.
    void emailFromJsonReadsAsTheDocument_data()
    {
#ifndef Q_MOC_RUN // moc cannot read these raw string literals
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("escapes of every kind")
            << QByteArray(R"({"emailId":"e1","html":"<p class=\"x\">caf\u00e9 \ud83d\ude00 \/ \\ \b\f\n\r\t</p>",)"
                          R"("text":"caf)"
                          "\xc3\xa9"
                          R"( \uD83D\uDE00 \u0000 end"})");
        QTest::newRow("no escapes") << QByteArray(R"({"html":"<b>plain</b>","text":"plain"})");
        QTest::newRow("spaces around the values") << QByteArray("{ \"html\" :\n \"a\\nb\" , \"text\"\t:\t\"c\" }");
        QTest::newRow("empty and null") << QByteArray(R"({"html":"","text":null})");
        // Only top-level html and text are bodies; a text key inside a sender map is an ordinary
        // field.
        QTest::newRow("a body key inside a map is no body")
            << QByteArray(R"({"from":[{"name":"a","text":"x\u00e9"}],"html":"h"})");
        QTest::newRow("bytes that are not UTF-8") << QByteArray("{\"subject\":\"s\",\"html\":\"a\\nb\xff\"}");
        QTest::newRow("lone surrogate") << QByteArray(R"({"text":"a\ud800b"})");
        QTest::newRow("low surrogate first") << QByteArray(R"({"text":"\udc00"})");
        QTest::newRow("bad surrogate pair") << QByteArray(R"({"html":"\ud800\u0041"})");
        QTest::newRow("unknown escape") << QByteArray(R"({"html":"a\qb"})");
        QTest::newRow("short escape") << QByteArray(R"({"html":"a\u12"})");
        QTest::newRow("control character") << QByteArray("{\"html\":\"a\tb\"}");
        QTest::newRow("unterminated") << QByteArray(R"({"html":"abc)");
        QTest::newRow("unterminated escape") << QByteArray("{\"html\":\"abc\\");
        // A repeated body must be refused like any repeated key, whatever kind the second value
        // has.
        QTest::newRow("body given twice") << QByteArray(R"({"html":"a","subject":"s","html":"b"})");
        QTest::newRow("body given twice, second not text") << QByteArray(R"({"text":"a","text":1})");
        QTest::newRow("body not text") << QByteArray(R"({"html":["a"]})");
        // With a bad subject and a numeric body, the message must match whichever error the whole
        // reading reports.
        QTest::newRow("body a number after a bad subject") << QByteArray(R"({"subject":1,"html":2})");
        QTest::newRow("text after the document") << QByteArray(R"({"html":"a"} x)");
        QTest::newRow("not an object") << QByteArray(R"(["html","text"])");
#endif
    }

    void emailFromJsonReadsAsTheDocument()
    {
        QFETCH(QByteArray, json);
        // The reference: the whole document decoded, then read.
        std::optional<EmailModel> expected;
        QString refusal;
        try {
            const DocValue v = docjson::parse(json);
            if (v.isMap())
                expected = EmailModel::fromMap(v.toMap());
        } catch (const std::exception &e) {
            refusal = QString::fromUtf8(e.what());
        }

        try {
            const std::optional<EmailModel> read = EmailModel::fromJson(json);
            // fromJson must not succeed where the reference refused.
            QVERIFY2(refusal.isEmpty(), qPrintable("read what the document refuses: " + refusal));
            QCOMPARE(read.has_value(), expected.has_value());
            if (!read)
                return;
            // The bodies are compared as text first, with a marker for absent, so a mismatch
            // prints readable values before the whole model is compared.
            QCOMPARE(read->html.value_or("(absent)"), expected->html.value_or("(absent)"));
            QCOMPARE(read->text.value_or("(absent)"), expected->text.value_or("(absent)"));
            QCOMPARE(*read, *expected);
        } catch (const std::exception &e) {
            // When fromJson throws, its message must equal the reference's word for word; a throw
            // where the reference read the text fine also fails here, against an empty refusal.
            QCOMPARE(QString::fromUtf8(e.what()), refusal);
        }
    }

    // The decoded bodies spelled out, so the reference reading above is not the only judge;
    // and bodies compare by their text, whatever JSON each was written as.
    void emailBodiesDecodeExactly()
    {
#ifndef Q_MOC_RUN // moc cannot read these raw string literals
        const std::optional<EmailModel> e
            = EmailModel::fromJson(R"({"html":"<p class=\"x\">caf\u00e9 \ud83d\ude00 \/ \\ \b\f\n\r\t</p>","text":"caf)"
                                   "\xc3\xa9"
                                   R"( \uD83D\uDE00 \u0000 end"})");
        QVERIFY(e);
        QCOMPARE(*e->html, QString::fromUtf16(u"<p class=\"x\">caf\u00e9 \U0001F600 / \\ \b\f\n\r\t</p>"));
        QCOMPARE(*e->text, QString::fromUtf16(u"caf\u00e9 \U0001F600 ") + QChar(0) + QString::fromUtf16(u" end"));

        const auto a = EmailModel::fromJson(R"({"text":"\u0041\u00e9"})");
        const auto b = EmailModel::fromJson("{\"text\":\"A\xc3\xa9\"}");
        QVERIFY(a && b);
        QVERIFY(a->text == b->text);
        QVERIFY(a->text == DeferredText(QString::fromUtf16(u"A\u00e9")));
        QVERIFY(!(a->text == DeferredText()));
        QVERIFY(!(a->text == EmailModel::fromJson(R"({"text":"A"})")->text));
#endif
    }
};

// QtTest's main on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
