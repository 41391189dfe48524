// A store made by today's game, opened by a game whose schema has moved on: every account
// and answer comes through, a copy of the file comes first, a failing step changes nothing,
// and an older game never touches a newer store.
#include "auth/local_fire_auth.h"
#include "data/local_firestore_db.h"
#include "data/store_file.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace hw;
using namespace hw::testing;

namespace {

using Step = std::function<void(SqliteConnection &)>;

// Reads the whole file, or gives an empty array when it cannot be opened, so a comparison with
// store.original then fails instead of throwing.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The email and password an account is created with; everyoneSignsIn later signs in with the same
// pair.
struct Player {
    QString email;
    QString password;
};

// The player at index n gets level 1 + n, score 10 × (n + 1) and n + 2 answers: 2 and 3, so 5 in
// all. The answer and count checks below rely on these numbers.
const QList<Player> players {
    { QStringLiteral("alex@example.com"), QStringLiteral("Alex-Pass-1") },
    { QStringLiteral("sam@example.org"), QStringLiteral("Sam-Pass-22") },
};

// A store as today's game leaves it: accounts, their players, answers, feedback and a
// pending password reset, written through the game's own code.
class TodaysStore {
public:
    TodaysStore()
    {
        {
            // Auth is given the store's own connection, so accounts and reset codes are written to
            // the same file as the documents. The outbox path lies in the same temporary folder.
            LocalFirestoreDB db(path);
            LocalFireAuth auth(db.connection(), { dir.filePath("outbox.txt"), {} });
            int n = 0;
            for (const Player &p : players) {
                const auto account = await(auth.createUserWithEmailAndPasswordAbstract(p.email, p.password));
                // Uids are kept in creation order, so uids[i] belongs to players[i] when
                // everyoneSignsIn checks them.
                uids << account->uid;
                db.put("users", account->uid, userDoc(account->uid, 1 + n, 10.0 * (n + 1)));
                // a runs from 0 to n + 1, giving n + 2 answers keyed "<uid>-<a>", each carrying
                // the player's uid.
                for (int a = 0; a <= n + 1; ++a)
                    QVERIFY(db.submitAnAnswer(answer(account->uid + u'-' + QString::number(a), account->uid, 1 + n)));
                ++n;
            }
            QVERIFY(db.sendFeedback("f1", "More e-mails in French, please"));
            // Leaves a pending row in auth_reset_codes, so the row comparison covers that table
            // too.
            await(auth.sendPasswordResetEmailAbstract(players.first().email));
        }
        // Closed: the journal is in the main file, which now holds the whole store.
        original = bytesOf(path);
    }

    // Every row of today's tables, every column: equal only when nothing was lost or changed.
    [[nodiscard]] QString rows() const
    {
        // Reads through a bare SqliteConnection rather than a LocalFirestoreDB.
        SqliteConnection c(path);
        QString all;
        // sqlite_sequence is listed so that AUTOINCREMENT counters count as well as rows.
        for (const char *table : { "documents", "meta", "auth_accounts", "auth_reset_codes", "sqlite_sequence" }) {
            const std::string columns = c.scalar(("SELECT group_concat('quote(' || name || ')', ' || '','' || ') "
                                                  "FROM pragma_table_info('"
                                                     + std::string(table) + "')")
                                                     .c_str())
                                            .toStdString();
            // ORDER BY rowid fixes the row order, so two listings are equal only when every row
            // and value is. Rows are separated by char(10).
            all += QString::fromLatin1(table) + u'\n'
                + c.scalar(
                    ("SELECT group_concat(" + columns + ", char(10)) FROM (SELECT * FROM " + table + " ORDER BY rowid)")
                        .c_str())
                + u'\n';
        }
        return all;
    }

    // Every player still signs in with the password they chose.
    [[nodiscard]] bool everyoneSignsIn(SqliteConnection &c) const
    {
        // A fresh auth on whichever connection is passed, so the same check runs on a migrated
        // connection or on the game's own.
        LocalFireAuth auth(c, { dir.filePath("outbox.txt"), {} });
        for (qsizetype i = 0; i < players.size(); ++i) {
            const auto account = await(auth.signInWithEmailAndPasswordAbstract(players[i].email, players[i].password));
            // Fails on a missing account and on a uid other than the one created, so accounts that
            // were re-keyed would show.
            if (!account || account->uid != uids[i])
                return false;
        }
        return true;
    }

    [[nodiscard]] QStringList filesBeside() const
    {
        // Sorted by name, so the store comes first and a copy named "store.sqlite.before-…" sorts
        // after it. The tests rely on files.last(). Journal files left beside the store would be
        // listed too.
        return QDir(dir.path()).entryList({ "store.sqlite*" }, QDir::Files, QDir::Name);
    }

    // Must stay declared before path: members are built in declaration order, and path is taken
    // from dir.
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    QStringList uids;
    QByteArray original;
};

// Today's schema and two steps on: a table of answer counts, then its rows, which the
// second step can only write once the first has made the table.
StoreSchema twoStepsOn(Step second = {})
{
    // The default second step fills answer_counts from the answer_user column of documents. That
    // column is NULL for anything that is not an answer.
    if (!second)
        second = [](SqliteConnection &c) {
            c.exec("INSERT INTO answer_counts SELECT answer_user, count(*) FROM documents "
                   "WHERE answer_user IS NOT NULL GROUP BY answer_user");
        };
    // Each step is keyed by the version it starts from. The step from storeSchemaVersion makes the
    // table, the step from storeSchemaVersion + 1 fills it, and the target is two past today's.
    return StoreSchema { storeSchemaVersion + 2,
        { { storeSchemaVersion,
              [](SqliteConnection &c) {
                  c.exec("CREATE TABLE answer_counts (uid TEXT PRIMARY KEY, answers INTEGER NOT NULL)");
              } },
            { storeSchemaVersion + 1, second } } };
}

int userVersion(const QString &path)
{
    SqliteConnection c(path);
    return c.scalar("PRAGMA user_version").toInt();
}

} // namespace

// Lets a Step be a column of QTest data.
Q_DECLARE_METATYPE(Step)

class TestStoreMigration : public QObject {
    Q_OBJECT
private slots:
    // Points QStandardPaths at test locations, so nothing here reaches the player's real data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void todaysStoreOpensWithEveryAccountAndAnswer()
    {
        TodaysStore store;
        const QString before = store.rows();
        {
            LocalFirestoreDB db(store.path);
            QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Opened);
            // 5 = 2 + 3 answers from the two players.
            QCOMPARE(db.documents("answers").size(), 5);
            QCOMPARE(db.document("users", store.uids[1]), std::optional<DocMap>(userDoc(store.uids[1], 2, 20.0)));
        }
        // Opening at today's version writes nothing to any listed table.
        QCOMPARE(store.rows(), before);
        // A store already at today's version gets no copy, and closing leaves no journal file
        // beside it.
        QCOMPARE(store.filesBeside(), QStringList { "store.sqlite" });
    }

    void anOlderStoreIsCopiedThenBroughtUpToDateStepByStep()
    {
        TodaysStore store;
        const QString before = store.rows();
        const StoreSchema later = twoStepsOn();
        {
            StoreOpening opening;
            const auto c = openStoreFile(store.path, opening, later);
            QCOMPARE(opening.outcome, StoreOpening::Outcome::Migrated);
            QCOMPARE(opening.migratedFrom, storeSchemaVersion);
            QVERIFY2(QFileInfo(opening.backup).fileName().startsWith("store.sqlite.before-migration-1-"),
                qPrintable(opening.backup));
            // The copy equals the store before any step ran, byte for byte.
            QCOMPARE(bytesOf(opening.backup), store.original);
            // The copy holds the same password hashes as the store.
            QCOMPARE(QFile::permissions(opening.backup) & ~(QFile::ReadUser | QFile::WriteUser),
                QFile::ReadOwner | QFile::WriteOwner);
            // One count per player, ordered: 2 and 3 answers.
            QCOMPARE(
                c->scalar("SELECT group_concat(answers) FROM (SELECT answers FROM answer_counts ORDER BY answers)"),
                QStringLiteral("2,3"));
            QVERIFY(store.everyoneSignsIn(*c));
        }
        // The version is raised to the target once both steps have run.
        QCOMPARE(userVersion(store.path), later.version);
        // The steps only added answer_counts, which rows() does not list, so every earlier row is
        // untouched.
        QCOMPARE(store.rows(), before);

        // Once up to date, it opens as it is: no second copy.
        StoreOpening again;
        openStoreFile(store.path, again, later);
        QCOMPARE(again.outcome, StoreOpening::Outcome::Opened);
        // The store plus the one copy from the first opening.
        QCOMPARE(store.filesBeside().size(), 2);
    }

    // Writes still in the journal of another open connection belong in the copy too.
    void theCopyHoldsWhatTheJournalHeld()
    {
        TodaysStore store;
        LocalFirestoreDB running(store.path);
        // Turns off automatic checkpoints, so the new row stays in the -wal file while this
        // connection is open; 428 confirms it.
        running.connection().exec("PRAGMA wal_autocheckpoint = 0");
        running.put("users", "late", userDoc("late", 0, 0.0));
        QVERIFY(QFileInfo(store.path + "-wal").size() > 0);

        StoreOpening opening;
        openStoreFile(store.path, opening, twoStepsOn());
        QCOMPARE(opening.outcome, StoreOpening::Outcome::Migrated);
        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath("copy.sqlite");
        // The copy is opened from another folder, so opening it leaves the backup itself as it
        // was.
        QVERIFY(QFile::copy(opening.backup, copy));
        SqliteConnection c(copy);
        QCOMPARE(c.scalar("SELECT count(*) FROM documents WHERE collection = 'users' AND key = 'late'"),
            QStringLiteral("1"));
        // The copy is still at the old version, so it was taken before the steps.
        QCOMPARE(c.scalar("PRAGMA user_version").toInt(), storeSchemaVersion);
    }

    void aNewStoreTakesTheSameSteps()
    {
        QTemporaryDir dir;
        StoreOpening opening;
        const auto c = openStoreFile(dir.filePath("store.sqlite"), opening, twoStepsOn());
        // A new file reports Created, yet it runs the same steps up to the target version.
        QCOMPARE(opening.outcome, StoreOpening::Outcome::Created);
        QCOMPARE(c->scalar("PRAGMA user_version").toInt(), storeSchemaVersion + 2);
        QCOMPARE(c->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'answer_counts'"), QStringLiteral("1"));
    }

    void aFailingStepChangesNothing_data()
    {
        QTest::addColumn<Step>("second");
        // The first statement succeeds before the second fails, so the test proves the first
        // statement's write is undone too.
        QTest::newRow("SQL that fails") << Step([](SqliteConnection &c) {
            c.exec("INSERT INTO answer_counts VALUES ('someone', 1); INSERT INTO no_such_table VALUES (1)");
        });
        QTest::newRow("an exception") << Step([](SqliteConnection &c) {
            // Deletes every document before throwing, so a change that survives the failure would
            // show in rows().
            c.exec("INSERT INTO answer_counts VALUES ('someone', 1); DELETE FROM documents");
            throw std::runtime_error("the step could not finish");
        });
    }

    void aFailingStepChangesNothing()
    {
        QFETCH(Step, second);
        TodaysStore store;
        const QString before = store.rows();

        QString error;
        try {
            StoreOpening opening;
            // NewerStoreError is caught before StoreError, so a failure reported as a newer store
            // is told apart and fails the test.
            openStoreFile(store.path, opening, twoStepsOn(second));
        } catch (const NewerStoreError &) {
            QFAIL("A failing step is not a newer store");
        } catch (const StoreError &e) {
            error = e.text();
        }
        // The failing step is the second one, which starts at storeSchemaVersion + 1.
        QVERIFY2(error.contains("the step from 2 failed"), qPrintable(error));
        QVERIFY2(error.contains("It was left as it was"), qPrintable(error));
        // Neither the first step nor the second's writes stayed; nothing was moved aside.
        QCOMPARE(bytesOf(store.path), store.original);
        QCOMPARE(userVersion(store.path), storeSchemaVersion);
        QCOMPARE(store.rows(), before);
        const QStringList files = store.filesBeside();
        // The store and the copy made before the steps. The error names the copy, so the player
        // can find it.
        QCOMPARE(files.size(), 2);
        QVERIFY(error.contains(files.last()));
        QVERIFY(files.last().startsWith("store.sqlite.before-migration-1-"));

        // Today's game still plays on it.
        LocalFirestoreDB db(store.path);
        QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Opened);
        QVERIFY(store.everyoneSignsIn(db.connection()));
    }

    void anOlderGameLeavesANewerStoreAlone()
    {
        TodaysStore store;
        {
            StoreOpening opening;
            // Migrates the store two versions past today's, so today's game then meets a newer
            // store.
            openStoreFile(store.path, opening, twoStepsOn());
        }
        const QByteArray newer = bytesOf(store.path);
        const QStringList files = store.filesBeside();

        QString error;
        try {
            // Today's schema must refuse with NewerStoreError. If nothing is thrown, error stays
            // empty and the check below fails.
            LocalFirestoreDB db(store.path);
        } catch (const NewerStoreError &e) {
            error = e.text();
        }
        QVERIFY2(error.contains("newer version of the game"), qPrintable(error));
        QVERIFY(error.contains(store.path));
        // Refusing leaves the file and the files beside it exactly as they were.
        QCOMPARE(bytesOf(store.path), newer);
        QCOMPARE(store.filesBeside(), files);
    }

    void aVersionNoStepReachesIsMovedAside()
    {
        TodaysStore store;
        StoreSchema later = twoStepsOn();
        // Leaves only the step from storeSchemaVersion + 1, so no step starts at today's version.
        later.migrations.erase(later.migrations.begin()); // no step from today's version
        StoreOpening opening;
        openStoreFile(store.path, opening, later);
        QCOMPARE(opening.outcome, StoreOpening::Outcome::Reset);
        QVERIFY2(opening.problem.contains("older than any"), qPrintable(opening.problem));
        // The store is moved aside whole, and a fresh one takes its place.
        QCOMPARE(bytesOf(opening.movedTo), store.original);
    }
};

QTEST_GUILESS_MAIN(TestStoreMigration)
#include "tst_store_migration.moc"
