// The lists pages show: the mailbox, the leaderboards, the records of a catalogue by id.
#include "controllers/record_list_model.h"
#include "lists/mailbox_model.h"
#include "lists/ranking_model.h"
#include "lists/record_filter_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace hw;

namespace {

QList<QVariantMap> emails(const QStringList &ids)
{
    QList<QVariantMap> rows;
    for (const QString &id : ids)
        rows << QVariantMap { { "emailId", id }, { "subject", "About " + id } };
    return rows;
}

struct Player {
    const char *uid;
    const char *organisation;
    bool community;
    bool organisationSharing;
};

QList<QVariantMap> players(std::initializer_list<Player> list)
{
    QList<QVariantMap> rows;
    for (const Player &p : list)
        rows << QVariantMap { { "uid", p.uid }, { "name", QString::fromLatin1(p.uid).toUpper() },
            { "organisation", p.organisation }, { "score", 50.0 }, { "level", 1 }, { "communitySharing", p.community },
            { "organisationSharing", p.organisationSharing } };
    return rows;
}

// Looks the role up by its name in roleNames() and reads that role from column 0 of every row, in
// row order, as strings.
template<typename Model> QStringList column(const Model &model, const char *role)
{
    const int r = model.roleNames().key(role, -1);
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), r).toString();
    return out;
}

} // namespace

class TestLists : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the catalogue, the answered ids, the rows left once answered ones are hidden,
    // and the count of distinct answered ids found in the catalogue. For example, answered e2, e2,
    // fr-1 over a catalogue of e1, e2 counts only e2, so the count is 1 and e1 alone stays shown.
    void mailbox_data()
    {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QStringList>("answered");
        QTest::addColumn<QStringList>("shownWhenFiltered");
        QTest::addColumn<int>("answeredCount");

        QTest::newRow("nothing answered")
            << QStringList { "e1", "e2", "e3" } << QStringList {} << QStringList { "e1", "e2", "e3" } << 0;
        QTest::newRow("catalogue order kept")
            << QStringList { "e3", "e1", "e2" } << QStringList { "e1" } << QStringList { "e3", "e2" } << 1;
        // Answered twice, or an e-mail of another language: counted once, or not at all.
        QTest::newRow("repeats and strangers")
            << QStringList { "e1", "e2" } << QStringList { "e2", "e2", "fr-1" } << QStringList { "e1" } << 1;
        QTest::newRow("all answered") << QStringList { "e1", "e2" } << QStringList { "e2", "e1" } << QStringList {}
                                      << 2;
        QTest::newRow("empty catalogue") << QStringList {} << QStringList { "e1" } << QStringList {} << 0;
    }

    void mailbox()
    {
        QFETCH(QStringList, catalogue);
        QFETCH(QStringList, answered);
        QFETCH(QStringList, shownWhenFiltered);
        QFETCH(int, answeredCount);

        RecordListModel source({ "emailId", "subject" });
        MailboxModel mailbox;
        // The QtTest reporting mode turns any inconsistency in the model's signals or indexes into
        // a failure of this test.
        QAbstractItemModelTester tester(&mailbox, QAbstractItemModelTester::FailureReportingMode::QtTest);
        mailbox.setSource(&source);
        // The answered ids are set before the rows arrive, so the marks must still apply to rows
        // delivered later.
        mailbox.setAnsweredIds(answered);
        source.replace(emails(catalogue));

        // Before setShowAll(false) every catalogue row is listed in catalogue order, and
        // AnsweredRole marks exactly the rows whose id was answered.
        QCOMPARE(column(mailbox, "emailId"), catalogue);
        QCOMPARE(mailbox.answeredCount(), answeredCount);
        for (int row = 0; row < mailbox.rowCount(); ++row)
            QCOMPARE(mailbox.data(mailbox.index(row, 0), MailboxModel::AnsweredRole).toBool(),
                answered.contains(catalogue.at(row)));

        mailbox.setShowAll(false);
        QCOMPARE(column(mailbox, "emailId"), shownWhenFiltered);
        QCOMPARE(mailbox.count(), int(shownWhenFiltered.size()));
        // value(0) is an empty string when nothing is left, so the "all answered" and "empty
        // catalogue" rows check that emailIdAt(0) is empty too; an index equal to count() is past
        // the end and also gives an empty string.
        QCOMPARE(mailbox.emailIdAt(0), shownWhenFiltered.value(0));
        QCOMPARE(mailbox.emailIdAt(mailbox.count()), QString());
        QCOMPARE(mailbox.answeredCount(), answeredCount); // the filter hides, it does not uncount
    }

    // Here the filter and the spy are in place before any rows arrive, and the answered ids come
    // after the catalogue: the reverse of the order in mailbox().
    void mailboxFollowsDeliveries()
    {
        RecordListModel source({ "emailId", "subject" });
        MailboxModel mailbox;
        QAbstractItemModelTester tester(&mailbox, QAbstractItemModelTester::FailureReportingMode::QtTest);
        mailbox.setSource(&source);
        mailbox.setShowAll(false);
        QSignalSpy counted(&mailbox, &MailboxModel::answeredCountChanged);

        source.replace(emails({ "e1", "e2", "e3" }));
        mailbox.setAnsweredIds({ "e2" });
        QCOMPARE(column(mailbox, "emailId"), (QStringList { "e1", "e3" }));
        QCOMPARE(mailbox.answeredCount(), 1);

        // The same number of e-mails again, in another language: the count follows.
        source.replace(emails({ "fr-1", "fr-2", "fr-3" }));
        QCOMPARE(mailbox.answeredCount(), 0);
        QCOMPARE(mailbox.count(), 3);
        // Two changes of the count are expected: 0 to 1 when e2 is marked answered, then 1 to 0
        // when the French catalogue replaces the rows. None of the new ids is answered, so all
        // three rows show even with the filter on.
        QCOMPARE(counted.count(), 2);
    }

    // The community board lists every player who shares with the community, whatever their
    // organisation (a, c, d). The organisation board lists only those who share with their
    // organisation and whose organisation text equals the one asked for (b and c for "Acme", e for
    // "acme").
    void ranking_data()
    {
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<QStringList>("uids");

        QTest::newRow("community") << int(RankingModel::CommunityBoard) << "Acme" << QStringList { "a", "c", "d" };
        QTest::newRow("organisation") << int(RankingModel::OrganisationBoard) << "Acme" << QStringList { "b", "c" };
        // Organisation names are what players typed: no folding of case.
        QTest::newRow("organisation, other case")
            << int(RankingModel::OrganisationBoard) << "acme" << QStringList { "e" };
        QTest::newRow("organisation nobody shares with")
            << int(RankingModel::OrganisationBoard) << "Nowhere" << QStringList {};
        // With NoBoard nothing is listed, whatever the organisation.
        QTest::newRow("no board") << int(RankingModel::NoBoard) << "Acme" << QStringList {};
    }

    void ranking()
    {
        QFETCH(int, board);
        QFETCH(QString, organisation);
        QFETCH(QStringList, uids);

        RecordListModel source(
            { "uid", "name", "organisation", "score", "level", "communitySharing", "organisationSharing" });
        RankingModel ranking;
        QAbstractItemModelTester tester(&ranking, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ranking.setSource(&source);
        // The viewer is c, so IsViewerRole must be true on c's row and false on every other row.
        ranking.setViewerUid("c");
        source.replace(players({ { "a", "Acme", true, false }, { "b", "Acme", false, true },
            { "c", "Acme", true, true }, { "d", "Other", true, true }, { "e", "acme", false, true } }));
        ranking.setOrganisation(organisation);
        ranking.setBoard(RankingModel::Board(board));

        QCOMPARE(column(ranking, "uid"), uids);
        // Every player here has the same level and score: the rank is the position still.
        QStringList ranks;
        // The expected ranks are 1 to n as strings, because every player has level 1 and score 50
        // and ties still rank by position.
        for (int row = 1; row <= uids.size(); ++row)
            ranks << QString::number(row);
        QCOMPARE(column(ranking, "rank"), ranks);
        for (int row = 0; row < ranking.rowCount(); ++row)
            QCOMPARE(ranking.data(ranking.index(row, 0), RankingModel::IsViewerRole).toBool(), uids.at(row) == "c");
    }

    // The rows arrive after the board is chosen. Player c ranks second on the community board,
    // behind a, but first on the organisation board, because a does not share with the
    // organisation.
    void rankingMovesRanksWithTheBoard()
    {
        RecordListModel source(
            { "uid", "name", "organisation", "score", "level", "communitySharing", "organisationSharing" });
        RankingModel ranking;
        QAbstractItemModelTester tester(&ranking, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ranking.setSource(&source);
        ranking.setOrganisation("Acme");
        ranking.setBoard(RankingModel::CommunityBoard);
        source.replace(players({ { "a", "Acme", true, false }, { "c", "Acme", true, true } }));
        QCOMPARE(column(ranking, "rank"), (QStringList { "1", "2" }));

        // The same player, another rank on the other board.
        ranking.setBoard(RankingModel::OrganisationBoard);
        QCOMPARE(column(ranking, "uid"), (QStringList { "c" }));
        QCOMPARE(column(ranking, "rank"), (QStringList { "1" }));
    }

    // The names follow the catalogue's order (r1, r2, r3), not the order of the ids asked for. A
    // repeated id shows once, and an id absent from the catalogue adds nothing.
    void recordsById_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("catalogue order, not the answer's")
            << QStringList { "r3", "r1" } << QStringList { "One", "Three" };
        QTest::newRow("a repeated id once") << QStringList { "r2", "r2" } << QStringList { "Two" };
        QTest::newRow("an id the catalogue lacks") << QStringList { "r9", "r2" } << QStringList { "Two" };
        QTest::newRow("none") << QStringList {} << QStringList {};
    }

    void recordsById()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, names);

        RecordListModel source({ "phishingReasonId", "name", "scope" });
        RecordFilterModel records;
        QAbstractItemModelTester tester(&records, QAbstractItemModelTester::FailureReportingMode::QtTest);
        records.setSource(&source);
        records.setRole("phishingReasonId");
        // The wanted values are set before the catalogue is delivered, so the filter must still
        // apply to rows that arrive later.
        records.setValues(ids);
        source.replace({ { { "phishingReasonId", "r1" }, { "name", "One" }, { "scope", "Body" } },
            { { "phishingReasonId", "r2" }, { "name", "Two" }, { "scope", "Subject" } },
            { { "phishingReasonId", "r3" }, { "name", "Three" }, { "scope", "Body" } } });

        QCOMPARE(records.names(), names);
        QCOMPARE(records.count(), int(names.size()));
        // get() past the last row returns an empty map, and names.value(0) is empty for the "none"
        // row, so both checks hold when nothing matches.
        QCOMPARE(records.get(0).value("name").toString(), names.value(0));
        QVERIFY(records.get(records.count()).isEmpty());
    }

    // The scope filter compares letter for letter, so "body" is left out. Each replace() rebuilds
    // the names from the new catalogue, and each change of names is expected to emit namesChanged,
    // hence at least two signals.
    void recordsByScopeFollowTheCatalogue()
    {
        RecordListModel source({ "phishingReasonId", "name", "scope" });
        RecordFilterModel body;
        QAbstractItemModelTester tester(&body, QAbstractItemModelTester::FailureReportingMode::QtTest);
        body.setSource(&source);
        body.setRole("scope");
        body.setValues({ "Body" });
        QSignalSpy names(&body, &RecordFilterModel::namesChanged);

        source.replace({ { { "phishingReasonId", "r1" }, { "name", "One" }, { "scope", "Body" } },
            { { "phishingReasonId", "r2" }, { "name", "Two" }, { "scope", "body" } } });
        QCOMPARE(body.names(), (QStringList { "One" })); // the scope matches letter for letter
        source.replace({ { { "phishingReasonId", "r3" }, { "name", "Three" }, { "scope", "Body" } } });
        QCOMPARE(body.names(), (QStringList { "Three" }));
        QVERIFY(names.count() >= 2);

        // A role that no row has matches nothing, so the filtered model becomes empty.
        body.setRole("noSuchField");
        QCOMPARE(body.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
