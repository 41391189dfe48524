// The leaderboards: the embedded store answers a board's first rows and the viewer's rank in
// SQL and must agree with the board rule applied to the whole users list (what every other
// back end delivers); updates name only the rows that changed; the page's model follows
// them row by row and fetches more as the view scrolls.
#include "controllers/user_controller.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "game_fixture.h"
#include "lists/leaderboard_model.h"
#include "store_test_support.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using namespace hw::testing;
using hw::test::GameFixture;

namespace {

struct Player {
    const char *key;
    std::int64_t level;
    double score;
    bool community;
    bool organisation;
    const char *organisationName;
};

// Ties on level and score (b, c: the later key first, as the users query orders them), one
// who shares with the community only (b), a player without an organisation (e), one whose
// organisation differs only in case (f), one without level and score (g: never listed).
const QList<Player> field {
    { "a", 3, 10.0, true, true, "Acme" },
    { "b", 2, 90.0, true, false, "Acme" },
    { "c", 2, 90.0, true, true, "Acme" },
    { "d", 2, 50.0, true, true, "Other" },
    { "e", 1, 99.0, true, true, nullptr },
    { "f", 1, 20.0, true, true, "acme" },
    { "h", 0, 0.0, true, true, "Acme" },
};

DocMap doc(const Player &p)
{
    UserModel u;
    u.uid = QString::fromLatin1(p.key);
    u.name = QStringLiteral("Player ") + u.uid;
    u.level = p.level;
    u.score = p.score;
    u.communitySharing = p.community;
    u.organisationSharing = p.organisation;
    DocMap m = u.toMap();
    if (p.organisationName)
        m.insert(QStringLiteral("organisation"), QString::fromLatin1(p.organisationName));
    else
        m.remove(QStringLiteral("organisation"));
    return m;
}

void fill(LocalFirestoreDB &db)
{
    for (const Player &p : field)
        db.put("users", QString::fromLatin1(p.key), doc(p));
    DocMap unlisted = doc({ "g", 0, 0.0, true, true, "Acme" });
    unlisted.remove(QStringLiteral("level"));
    unlisted.remove(QStringLiteral("score"));
    db.put("users", "g", unlisted);
}

QStringList keysOf(const BoardDelivery &d)
{
    return QStringList(d.order.begin(), d.order.end());
}

QStringList changedOf(const BoardDelivery &d)
{
    QStringList out;
    for (const BoardRow &r : d.changed)
        out << r.key;
    return out;
}

BoardDelivery first(const std::function<Subscription(StreamHandlers<BoardDelivery>)> &open)
{
    Deliveries<BoardDelivery> got;
    Subscription s = open(got.handlers());
    if (!got.waitFor(1) || !got.errors.isEmpty())
        throw std::runtime_error("no board was delivered");
    return got.last();
}

int rankRole(const LeaderboardModel &m, int row)
{
    return m.data(m.index(row), LeaderboardModel::RankRole).toInt();
}

QStringList rowsOf(const LeaderboardModel &m)
{
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row) {
        out << m.data(m.index(row), LeaderboardModel::UidRole).toString();
        if (rankRole(m, row) != row + 1)
            out << QStringLiteral("(rank %1)").arg(rankRole(m, row));
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(BoardKind)

class TestLeaderboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void boardsAgreeWithTheRuleOverAllUsers_data()
    {
        QTest::addColumn<BoardKind>("board");
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<int>("rank"); // 0: not on the board

        QTest::newRow("community, ties by key") << BoardKind::Community << QString() << "h" << 10
                                                << QStringList { "a", "c", "b", "d", "e", "f", "h" } << false << 7;
        QTest::newRow("community, first rows; rank counted past them")
            << BoardKind::Community << QString() << "f" << 2 << QStringList { "a", "c" } << true << 6;
        QTest::newRow("organisation in exact text") << BoardKind::Organisation << "Acme"
                                                    << "c" << 10 << QStringList { "a", "c", "h" } << false << 2;
        QTest::newRow("organisation past the first row") << BoardKind::Organisation << "Acme"
                                                         << "h" << 1 << QStringList { "a" } << true << 3;
        QTest::newRow("no organisation is the empty one") << BoardKind::Organisation << ""
                                                          << "e" << 10 << QStringList { "e" } << false << 1;
        QTest::newRow("a viewer who does not share with it")
            << BoardKind::Organisation << "Acme"
            << "b" << 10 << QStringList { "a", "c", "h" } << false << 0;
        QTest::newRow("a viewer of another organisation") << BoardKind::Organisation << "acme"
                                                          << "a" << 10 << QStringList { "f" } << false << 0;
        QTest::newRow("an organisation nobody is in") << BoardKind::Organisation << "Nowhere"
                                                      << "a" << 10 << QStringList {} << false << 0;
    }

    // The store's SQL and the filter over the users query (the default for back ends that
    // do not answer boards themselves) give the same rows and ranks.
    void boardsAgreeWithTheRuleOverAllUsers()
    {
        QFETCH(BoardKind, board);
        QFETCH(QString, organisation);
        QFETCH(QString, viewer);
        QFETCH(int, limit);
        QFETCH(QStringList, rows);
        QFETCH(bool, hasMore);
        QFETCH(int, rank);

        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        fill(db);
        const BoardQuery query { board, organisation, viewer, limit };
        const BoardDelivery inSql
            = first([&](auto handlers) { return db.leaderboardStream(query, std::move(handlers)); });
        const BoardDelivery filtered
            = first([&](auto handlers) { return db.FirestoreAdapter::leaderboardStream(query, std::move(handlers)); });
        for (const BoardDelivery *d : { &inSql, &filtered }) {
            QCOMPARE(keysOf(*d), rows);
            QCOMPARE(changedOf(*d), rows); // a first delivery has every row
            QCOMPARE(d->hasMore, hasMore);
            QCOMPARE(d->viewerRank.value_or(0), rank);
        }
    }

    // The board's first rows and the viewer's rank come from its index, not from reading
    // every player: their cost follows the rows shown.
    void boardsReadTheirIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        const QString window = "SELECT id FROM documents AS d WHERE %1 ORDER BY user_level DESC, user_score DESC, "
                               "key DESC LIMIT 50";
        const QString community = "d.user_listed AND json_type(d.body, '$.communitySharing') = 'true'";
        const QString organisation = "d.user_listed AND json_type(d.body, '$.organisationSharing') = 'true' AND "
                                     "ifnull(json_extract(d.body, '$.organisation'), '') = 'Acme'";
        QTest::newRow("community") << window.arg(community) << "users_on_community_board";
        QTest::newRow("organisation") << window.arg(organisation) << "users_on_organisation_board";
        QTest::newRow("rank") << "SELECT count(*) FROM documents AS v, documents AS d WHERE v.collection = 'users' "
                                 "AND v.key = 'a' AND "
                + QString(community).replace("d.", "v.") + " AND " + community
                + " AND (d.user_level, d.user_score, d.key) > (v.user_level, v.user_score, v.key)"
                              << "users_on_community_board";
    }

    void boardsReadTheirIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        fill(db);
        StatementUse s = db.connection().use(("EXPLAIN QUERY PLAN " + sql).toStdString());
        QString details;
        while (s->step())
            details += s->text(3) + u'\n';
        QVERIFY2(details.contains(index), qPrintable(details));
        QVERIFY2(!details.contains("TEMP B-TREE"), qPrintable(details)); // no sort of the board
    }

    // One player's answer moves one row: the next delivery names only that row, and a
    // write that changes neither the rows shown nor the rank delivers nothing.
    void updatesNameOnlyTheRowsThatChanged()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        fill(db);
        Deliveries<BoardDelivery> got;
        Subscription s = db.leaderboardStream({ BoardKind::Community, {}, "f", 3 }, got.handlers());
        QVERIFY(got.waitFor(1));
        QCOMPARE(keysOf(got.last()), (QStringList { "a", "c", "b" }));
        QCOMPARE(got.last().viewerRank, std::optional<qint64>(6));

        db.updateUser("d", DocMap { { "level", std::int64_t(3) }, { "score", 50.0 } });
        QVERIFY(got.waitFor(2));
        QCOMPARE(keysOf(got.last()), (QStringList { "d", "a", "c" }));
        QCOMPARE(changedOf(got.last()), QStringList { "d" });
        QCOMPARE(got.last().viewerRank, std::optional<qint64>(6));

        db.updateUser("h", DocMap { { "name", "Someone else" } }); // past the rows shown, behind the viewer
        QVERIFY(got.staysQuiet());

        db.updateUser("e", DocMap { { "score", 5.0 } }); // past the rows shown, now behind the viewer
        QVERIFY(got.waitFor(3));
        QCOMPARE(changedOf(got.last()), QStringList {});
        QCOMPARE(got.last().viewerRank, std::optional<qint64>(5));
        QVERIFY(got.errors.isEmpty());
    }

    // The board reads only the rows it shows: a damaged document further down does not
    // take the board away, one among the rows shown fails the delivery, and the board
    // comes back whole once it is mended.
    void aDamagedRowFailsOnlyTheBoardThatShowsIt()
    {
        QTemporaryDir dir;
        LocalFirestoreDB db(dir.filePath("store.sqlite"));
        fill(db);
        DocMap damaged = doc(field.last());
        damaged.insert("name", std::int64_t(7));
        db.put("users", "h", damaged);
        Deliveries<BoardDelivery> top;
        Subscription s = db.leaderboardStream({ BoardKind::Community, {}, "a", 2 }, top.handlers());
        QVERIFY(top.waitFor(1));
        QVERIFY(top.errors.isEmpty());

        Deliveries<BoardDelivery> whole;
        Subscription t = db.leaderboardStream({ BoardKind::Community, {}, "a", 50 }, whole.handlers());
        QVERIFY(whole.waitFor(1));
        QCOMPARE(whole.errors.size(), 1);
        QVERIFY2(whole.errors.first().contains("users/h"), qPrintable(whole.errors.first()));
        db.put("users", "h", doc(field.last()));
        QVERIFY(whole.waitFor(2));
        QCOMPARE(keysOf(whole.last()).size(), 7);
        QCOMPARE(changedOf(whole.last()).size(), 7);
    }

    // The page's model: ranks are positions, the viewer is marked, a move is a move, the
    // next page comes on fetchMore, and another board starts over.
    void theModelFollowsTheBoard()
    {
        GameFixture game;
        for (const Player &p : field)
            game.store().put("users", QString::fromLatin1(p.key), doc(p));
        game.signInAs("f");
        auto &users = service<UserController>();

        LeaderboardModel model;
        QAbstractItemModelTester tester(&model);
        model.setPageSize(3);
        model.setSource(&users);
        model.setViewerUid("f");
        model.setBoard(LeaderboardModel::CommunityBoard);
        QVERIFY(hw::test::waitFor([&] { return model.count() == 3; }));
        QCOMPARE(rowsOf(model), (QStringList { "a", "c", "b" }));
        QCOMPARE(model.viewerRank(), 6);
        QVERIFY(model.canFetchMore({}));

        model.fetchMore({});
        QVERIFY(hw::test::waitFor([&] { return model.count() == 6; }));
        model.fetchMore({});
        QVERIFY(hw::test::waitFor([&] { return model.count() == 7; }));
        QCOMPARE(rowsOf(model), (QStringList { "a", "c", "b", "d", "e", "f", "h" }));
        QVERIFY(!model.canFetchMore({}));
        QVERIFY(model.data(model.index(5), LeaderboardModel::IsViewerRole).toBool());
        QVERIFY(!model.data(model.index(4), LeaderboardModel::IsViewerRole).toBool());

        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        game.store().updateUser("f", DocMap { { "level", std::int64_t(3) }, { "score", 50.0 } });
        QVERIFY(hw::test::waitFor([&] { return model.viewerRank() == 1; }));
        QCOMPARE(rowsOf(model), (QStringList { "f", "a", "c", "b", "d", "e", "h" }));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.data(model.index(0), LeaderboardModel::ScoreRole).toDouble(), 50.0);

        model.setOrganisation("Acme");
        model.setBoard(LeaderboardModel::OrganisationBoard);
        QVERIFY(hw::test::waitFor([&] { return model.count() == 3 && rowsOf(model).first() == "a"; }));
        QCOMPARE(rowsOf(model), (QStringList { "a", "c", "h" }));
        QCOMPARE(model.viewerRank(), 0);

        model.setBoard(LeaderboardModel::NoBoard);
        QVERIFY(hw::test::waitFor([&] { return model.count() == 0; }));
        QVERIFY(!model.canFetchMore({}));
    }
};

QTEST_GUILESS_MAIN(TestLeaderboard)
#include "tst_leaderboard.moc"
