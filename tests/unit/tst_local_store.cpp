// What the embedded store does beyond the contract every back end keeps: its file, its
// indexes and how it re-runs live queries.
#include "core/debug_log.h"
#include "data/local_firestore_db.h"
#include "models/variant_conversions.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace hw;
using namespace hw::testing;

namespace {

// Wraps Latin-1 ISO time text as a text DocValue, the form the e-mail documents below take for
// their timestamps.
DocValue at(const char *isoText)
{
    return DocValue(QString::fromLatin1(isoText));
}

// Gives an empty array when the path cannot be opened, for example when a folder stands there.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate drops any longer old content; a failed open records the failure and returns from this
// helper only.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Makes a file at path that is not a usable store; returns what it holds.
using Spoil = std::function<void(const QString &path)>;

} // namespace

// Declares the function type to Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry it through a data row.
Q_DECLARE_METATYPE(Spoil)

class TestLocalStore : public QObject {
    Q_OBJECT
private slots:
    // The inner block closes the first store before the second opens the same path, so the first
    // open makes a new file (Created) and the second finds it (Opened); both the user and the
    // answer must read back unchanged.
    void reopeningKeepsEverything()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        {
            LocalFirestoreDB db(path);
            QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Created);
            // The store runs in write-ahead-log mode, which is why later tests checkpoint before
            // reading the main file's bytes.
            QCOMPARE(db.connection().scalar("PRAGMA journal_mode"), QStringLiteral("wal"));
            db.put("users", "u1", userDoc("u1", 2, 40.0));
            QVERIFY(db.submitAnAnswer(answer("a1", "u1", 2)));
        }
        LocalFirestoreDB db(path);
        QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Opened);
        QCOMPARE(db.document("users", "u1"), std::optional<DocMap>(userDoc("u1", 2, 40.0)));
        // An answer handed to submitAnAnswer is read back from the "answers" collection under its
        // own id, equal to its toMap form.
        QCOMPARE(db.document("answers", "a1"), std::optional<DocMap>(answer("a1", "u1", 2).toMap()));
    }

    // Four ways the path can hold something that is not a usable store; each must end in a Reset
    // opening.
    void unusableFileIsMovedAside_data()
    {
        QTest::addColumn<Spoil>("spoil");
        // 8192 bytes of one letter carry no database header at all.
        QTest::newRow("not a database") << Spoil([](const QString &p) { writeFile(p, QByteArray(8192, 'z')); });
        // Fills a real store with 50 users whose keys grow by one character each, up to 50, so the
        // file spans more than four 4096-byte pages, then overwrites 2000 bytes from offset 8292,
        // 100 bytes into the third page.
        QTest::newRow("damaged pages") << Spoil([](const QString &p) {
            {
                LocalFirestoreDB db(p);
                for (int i = 1; i <= 50; ++i)
                    db.put("users", "user-" + QString(i, u'x'), userDoc("u", 1, 1.0));
                // The checkpoint moves the rows from the write-ahead log into the main file and
                // empties the log; without it the damage could land on pages that hold none of the
                // data.
                db.connection().scalar("PRAGMA wal_checkpoint(TRUNCATE)");
            }
            QByteArray bytes = readFile(p);
            // Guards that the overwritten range lies inside the file.
            QVERIFY(bytes.size() > 4 * 4096);
            bytes.replace(2 * 4096 + 100, 2000, QByteArray(2000, '\x5a'));
            writeFile(p, bytes);
        });
        // A valid database with an unrelated table must not be taken over as a store.
        QTest::newRow("another program's database") << Spoil([](const QString &p) {
            SqliteConnection c(p);
            c.exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')");
        });
        // A folder cannot be read as a file, so wasFile is false and only its survival under
        // movedTo is checked.
        QTest::newRow("a folder in its place") << Spoil([](const QString &p) { QVERIFY(QDir().mkpath(p)); });
    }

    void unusableFileIsMovedAside()
    {
        QFETCH(Spoil, spoil);
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        spoil(path);
        // The bytes are kept only for a file; after the store opens they must equal what sits at
        // movedTo.
        const bool wasFile = QFileInfo(path).isFile();
        const QByteArray original = wasFile ? readFile(path) : QByteArray();

        LogCapture log;
        LocalFirestoreDB db(path);
        QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Reset);
        QVERIFY(!db.opening().problem.isEmpty());
        // Kept as it was, beside the fresh store, never deleted.
        QVERIFY(QFileInfo::exists(db.opening().movedTo));
        if (wasFile)
            QCOMPARE(readFile(db.opening().movedTo), original);
        // The new location must appear in a line logged under the "store" category, so a user can
        // find the old file.
        QVERIFY(log.lines("store").join('\n').contains(db.opening().movedTo));

        // The fresh store that replaced the spoiled one accepts writes and reads them back.
        db.put("users", "u1", userDoc("u1", 0, 0.0));
        QVERIFY(db.document("users", "u1"));
    }

    void queriesReadThroughTheirIndexes()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        QStringList statements;
        // The trace hook appends the SQL text of each statement the store runs to the list passed
        // as its context; it returns 0 as the hook requires.
        sqlite3_trace_v2(
            db.connection().handle(), SQLITE_TRACE_STMT,
            [](unsigned, void *context, void *, void *sql) {
                static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)));
                return 0;
            },
            &statements);

        Deliveries<std::vector<UserModel>> u;
        Deliveries<std::vector<AnswerModel>> a;
        Deliveries<std::vector<EmailModel>> e;
        Deliveries<std::vector<PhishingType>> t;
        // Opens four live queries; the phishing-type one grows with neither players nor catalogue,
        // so it is not in the expected list.
        Subscription s1 = db.usersStream(u.handlers());
        Subscription s2 = db.answersStream("p1", 1, a.handlers());
        Subscription s3 = db.emailsStream("en", e.handlers());
        Subscription s4 = db.phishingTypeStream(t.handlers());
        // Waiting for each first delivery makes sure every query has run and been traced.
        QVERIFY(u.waitFor(1) && a.waitFor(1) && e.waitFor(1) && t.waitFor(1));
        // Tracing stops before the loop, whose own EXPLAIN statements would otherwise append to
        // the list while it is being iterated.
        sqlite3_trace_v2(db.connection().handle(), 0, nullptr, nullptr);

        // The three lists that grow with the players and the catalogue: each read straight
        // from its index, in the index's order.
        const QList<std::pair<QString, QString>> expected { { "user_listed", "users_by_rank" },
            { "answer_user", "answers_by_player" }, { "email_language", "emails_by_language" } };
        int checked = 0;
        for (const QString &sql : statements) {
            for (const auto &[column, index] : expected) {
                // Only the live-query selects, which start with "SELECT id, version", are checked,
                // each against the column it filters on.
                if (!sql.startsWith("SELECT id, version") || !sql.contains(column))
                    continue;
                // Each row of EXPLAIN QUERY PLAN carries its detail text in column 3, such as
                // "USING INDEX" with the index name.
                auto plan = db.connection().prepare(("EXPLAIN QUERY PLAN " + sql).toStdString());
                QStringList steps;
                while (plan->step())
                    steps << plan->text(3);
                const QString text = steps.join(" | ");
                QVERIFY2(text.contains("USING INDEX " + index), qPrintable(sql + ": " + text));
                // A TEMP B-TREE step means SQLite sorts the rows itself instead of reading them in
                // index order.
                QVERIFY2(!text.contains("TEMP B-TREE"), qPrintable(sql + ": " + text));
                ++checked;
            }
        }
        // Exactly three matches: a missing query or one traced twice changes the count.
        QCOMPARE(checked, 3);
    }

    // Three updates made in one event-loop turn must bring each stream a single new delivery,
    // carrying the last value, 30.
    void writesOfOneTurnDeliverOnce()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        db.put("users", "u1", userDoc("u1", 0, 0.0));
        Deliveries<UserModel> me;
        Deliveries<std::vector<UserModel>> all;
        Subscription s1 = db.currentUserStream("u1", nullptr, me.handlers());
        Subscription s2 = db.usersStream(all.handlers());
        QVERIFY(me.waitFor(1) && all.waitFor(1));

        for (double score : { 10.0, 20.0, 30.0 })
            db.updateUser("u1", DocMap { { "score", score } });
        QVERIFY(me.waitFor(2) && all.waitFor(2));
        // staysQuiet confirms no third delivery follows the one counted by waitFor(2).
        QVERIFY(me.staysQuiet() && all.staysQuiet());
        QCOMPARE(me.last().score, 30.0);
        // u1 is the only user, so the front of the list is its row.
        QCOMPARE(all.last().front().score, 30.0);
    }

    // The list is subscribed before the player's own stream, yet after an update the own document
    // must be delivered first.
    void playersOwnDocumentComesBeforeTheLists()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        db.put("users", "u1", userDoc("u1", 0, 0.0));
        QStringList order;
        Subscription all = db.usersStream({ [&](const std::vector<UserModel> &) { order << "users"; }, {} });
        Subscription me = db.currentUserStream("u1", nullptr, { [&](const UserModel &) { order << "me"; }, {} });
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 2; }));
        // The first two entries are the initial deliveries; only the order after the update is
        // compared.
        order.clear();
        db.updateUser("u1", DocMap { { "score", 10.0 } });
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 2; }));
        QCOMPARE(order, (QStringList { "me", "users" }));
    }

    // A re-run reads only the rows that changed; what it delivers must still be exactly
    // what a fresh query reads, whatever happened to the rows in between.
    void rerunMatchesFreshRead()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        // Six users u0 to u5 with level i % 3 and score 10 * i, so u5 starts at level 2 with score
        // 50.
        for (int i = 0; i < 6; ++i) {
            // Adding i to the character '0' names the users u0 to u5; it gives one digit only
            // while i stays below ten.
            const QString uid = QStringLiteral("u") + QChar(u'0' + i);
            db.put("users", uid, userDoc(uid, i % 3, 10.0 * i));
        }
        db.put("emails", "e1", emailDoc("e1", "en", at("2026-01-01T00:00:00.000Z"), true));
        db.put("emails", "e2", emailDoc("e2", "en", at("2026-02-01T00:00:00.000Z"), true));

        Deliveries<std::vector<UserModel>> users;
        Deliveries<std::vector<EmailModel>> emails;
        Subscription s1 = db.usersStream(users.handlers());
        Subscription s2 = db.emailsStream("en", emails.handlers());
        QVERIFY(users.waitFor(1) && emails.waitFor(1));

        // Changes of every kind before the re-run: an update, a delete, a create under an existing
        // key, and a batch that clears the e-mails and puts the same keys back.
        db.updateUser("u0", DocMap { { "level", 3 }, { "name", "Climber" } });
        // Deleting resolves to the removed user's id.
        QCOMPARE(await(db.deleteUser("u5")), QStringLiteral("u5"));
        QCOMPARE(await(db.createUser("u4", UserModel::fromMap(userDoc("u4", 0, 1.0)))), QStringLiteral("u4"));
        // The catalogue replaced: same keys, new rows, new content.
        WriteBatch batch;
        batch.clearCollection("emails");
        DocMap renamed = emailDoc("e1", "en", at("2026-03-01T00:00:00.000Z"), true);
        renamed.insert("subject", "Renamed");
        batch.put("emails", "e1", renamed);
        batch.put("emails", "e2", emailDoc("e2", "en", at("2026-02-01T00:00:00.000Z"), true));
        db.apply(batch);
        QVERIFY(users.waitFor(2) && emails.waitFor(2));

        // Fresh subscriptions read everything from scratch; the re-run results must equal them
        // exactly.
        Deliveries<std::vector<UserModel>> freshUsers;
        Deliveries<std::vector<EmailModel>> freshEmails;
        Subscription f1 = db.usersStream(freshUsers.handlers());
        Subscription f2 = db.emailsStream("en", freshEmails.handlers());
        QVERIFY(freshUsers.waitFor(1) && freshEmails.waitFor(1));
        QCOMPARE(users.last(), freshUsers.last());
        QCOMPARE(emails.last(), freshEmails.last());
        // u0 is now the only user at level 3 and is expected at the front of the list.
        QCOMPARE(users.last().front().name, QStringLiteral("Climber"));
        // e1's new timestamp is later than e2's, so the renamed e-mail is expected first.
        QCOMPARE(emails.last().front().subject, std::optional<QString>("Renamed"));
    }

    void storedValueThatIsNotADocument()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        // The raw insert bypasses the store's own writes and leaves a JSON array where a document
        // object is expected.
        db.connection().exec("INSERT INTO documents (collection, key, body) VALUES ('users', 'odd', '[1, 2]')");
        Deliveries<UserModel> d;
        Subscription s = db.currentUserStream("odd", nullptr, d.handlers());
        QVERIFY(d.waitFor(1));
        // The stream reports one error naming the collection and key instead of delivering a user.
        QCOMPARE(d.errors.size(), 1);
        QVERIFY(d.errors.front().contains("users/odd"));
        // A write to that key throws StoreError.
        QVERIFY_THROWS_EXCEPTION(StoreError, db.updateUser("odd", DocMap { { "name", "x" } }));
    }

    // Lists keep e-mail bodies encoded; the one opened must still read exactly as written,
    // and a body the reader refuses leaves its e-mail out with the reader's own words.
    void emailBodiesAtDelivery()
    {
#ifndef Q_MOC_RUN // moc cannot read these raw string literals
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        // Builds each e-mail's JSON by hand around the given body fields, binds key and bytes as
        // parameters, and returns the JSON so the test can parse the same bytes later.
        auto putRaw = [&](const char *key, const QByteArray &bodies) {
            QByteArray json = "{\"emailId\":\"" + QByteArray(key)
                + "\",\"language\":\"en\",\"isVerified\":true,\"lastUpdated\":\"2026-01-01T00:00:00.000Z\"," + bodies
                + "}";
            db.connection()
                .use("INSERT INTO documents (collection, key, body) VALUES ('emails', ?1, ?2)")
                ->bind(1, QString::fromLatin1(key))
                .bind(2, QByteArrayView(json))
                .run();
            return json;
        };
        // As another writer may have written it: every escape JSON has, a character past
        // U+FFFF as a surrogate pair, non-ASCII both as it is and escaped.
        putRaw("good",
            R"("html":"<p class=\"x\">caf\u00e9 \ud83d\ude00 \/ \\ \b\f\n\r\t</p>","text":"caf)"
            "\xc3\xa9"
            R"( \uD83D\uDE00 end")");
        // Three bodies the reader must refuse: a byte that is not UTF-8, a lone surrogate escape,
        // and a key given twice.
        const QByteArray notUtf8 = putRaw("not-utf8", "\"html\":\"a\\nb\xff\"");
        const QByteArray lone = putRaw("lone-surrogate", R"("text":"a\ud800b")");
        const QByteArray twice = putRaw("twice", R"("html":"a","html":"b")");

        LogCapture log;
        Deliveries<std::vector<EmailModel>> d;
        Subscription s = db.emailsStream("en", d.handlers());
        QVERIFY(d.waitFor(1));
        QVERIFY(d.errors.isEmpty());
        // Of the four e-mails only "good" is delivered; the refused ones leave no error on the
        // stream.
        QCOMPARE(d.last().size(), size_t(1));
        const QVariantMap opened = toVariant(d.last().front());
        QCOMPARE(opened.value("html").toString(),
            QString::fromUtf16(u"<p class=\"x\">caf\u00e9 \U0001F600 / \\ \b\f\n\r\t</p>"));
        QCOMPARE(opened.value("text").toString(), QString::fromUtf16(u"caf\u00e9 \U0001F600 end"));
        // The list row of an e-mail carries no html field.
        QVERIFY(!toListRow(d.last().front()).contains("html"));

        const std::pair<const char *, QByteArray> refused[]
            = { { "not-utf8", notUtf8 }, { "lone-surrogate", lone }, { "twice", twice } };
        // Each refused e-mail's JSON goes through docjson::parse to get the reader's own message,
        // which must appear in the log as "emails/<key>: <message>".
        for (const auto &[key, json] : refused) {
            QString reason;
            try {
                (void)docjson::parse(json);
            } catch (const JsonError &e) {
                reason = QString::fromUtf8(e.what());
            }
            // A key whose body parsed without an error would leave the reason empty and fail here.
            QVERIFY2(!reason.isEmpty(), key);
            QVERIFY2(log.contains(QStringLiteral("emails/") + QString::fromLatin1(key) + QStringLiteral(": ") + reason),
                qPrintable(log.lines().join('\n')));
        }
#endif
    }

    // The subscription is held outside the block, so the store is destroyed while its first
    // delivery may still be queued.
    void subscriptionMayOutliveTheStore()
    {
        QTemporaryDir dir;
        Subscription s;
        Deliveries<std::vector<UserModel>> d;
        {
            LocalFirestoreDB db(dir.filePath("store.sqlite"));
            s = db.usersStream(d.handlers());
        }
        QTest::qWait(20); // a delivery queued for the closed store never arrives
        // Cancelling after the store is gone must still work, and no delivery may have reached the
        // handlers.
        s.cancel();
        QCOMPARE(d.count, 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_local_store.moc"
