// The order of the mailbox: phishing and legitimate e-mails spread in the catalogue's
// proportion, the same for a player at every delivery, another for another player.
#include "game/mailbox_order.h"

#include <QTest>

#include <algorithm>

using namespace hw;

namespace {

// Makes phishing + legitimate e-mails with ids prefix0, prefix1, and so on. The first phishing
// ones get a problem zone, which is the only thing that tells the two kinds apart here.
std::vector<EmailModel> catalogue(int phishing, int legitimate, const QString &prefix = QStringLiteral("e"))
{
    std::vector<EmailModel> out;
    for (int i = 0; i < phishing + legitimate; ++i) {
        EmailModel e;
        e.emailId = prefix + QString::number(i);
        // The catalogue's own order puts every phishing e-mail first, as the bundled one did.
        if (i < phishing)
            e.problemZones = { QStringLiteral("Subject") };
        out.push_back(e);
    }
    return out;
}

QStringList ids(const std::vector<EmailModel> &emails)
{
    QStringList out;
    for (const EmailModel &e : emails)
        out << e.emailId;
    return out;
}

// The ids in order, keeping only those of the given kind.
QStringList idsOfKind(const std::vector<EmailModel> &emails, bool phishing)
{
    // The relative order within one kind is what the test of an added e-mail compares.
    QStringList out;
    for (const EmailModel &e : emails)
        if (e.isPhishing() == phishing)
            out << e.emailId;
    return out;
}

} // namespace

class TestMailboxOrder : public QObject {
    Q_OBJECT
private slots:
    void everyRunOfTenKeepsTheProportion_data()
    {
        QTest::addColumn<int>("phishing");
        QTest::addColumn<int>("legitimate");
        // The rows cover mixed proportions, a single kind only, fewer e-mails than one run of ten,
        // and none at all.
        QTest::newRow("60 % phishing") << 30 << 20;
        QTest::newRow("bundled: 8 phishing of 12") << 8 << 4;
        QTest::newRow("half") << 10 << 10;
        QTest::newRow("7 of 23") << 7 << 16;
        QTest::newRow("only legitimate") << 0 << 14;
        QTest::newRow("only phishing") << 9 << 0;
        QTest::newRow("few") << 2 << 3;
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("none") << 0 << 0;
    }

    void everyRunOfTenKeepsTheProportion()
    {
        QFETCH(int, phishing);
        QFETCH(int, legitimate);
        const int n = phishing + legitimate;
        // Each player, the empty name included, must get a permutation of the catalogue.
        for (const QString player : { "alex", "jo", "n9lUGXXq2", "" }) {
            const auto ordered = mailboxOrder(catalogue(phishing, legitimate), player);
            QStringList expected = ids(catalogue(phishing, legitimate));
            QStringList got = ids(ordered);
            // Both lists are sorted so that they compare as multisets: each id appears once, in
            // any order.
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            QCOMPARE(got, expected); // every e-mail once

            // A run is ten e-mails long, or the whole mailbox when there are fewer.
            const int window = std::min(n, 10);
            // The window > 0 guard skips the empty catalogue, where share would be 0 * 0 / 0,
            // which is NaN.
            for (int start = 0; window > 0 && start + window <= n; ++start) {
                const auto first = ordered.begin() + start;
                const auto count
                    = std::count_if(first, first + window, [](const EmailModel &e) { return e.isPhishing(); });
                // For 30 of 50 the share is 6.0, so each run must hold exactly 6. For 7 of 23 it
                // is about 3.04, so runs with 3 or 4 pass.
                const double share = double(window) * phishing / n;
                QVERIFY2(std::abs(double(count) - share) < 1.0,
                    qPrintable(QStringLiteral("%1: %2 phishing in the run at %3, %4 expected")
                                   .arg(player)
                                   .arg(count)
                                   .arg(start)
                                   .arg(share)));
            }

            // The same order at every delivery, whatever order the store delivers in.
            auto reversed = catalogue(phishing, legitimate);
            // The same e-mails in reversed order must give the same mailbox, so the order depends
            // on the player and the ids, not on the input order.
            std::reverse(reversed.begin(), reversed.end());
            QCOMPARE(ids(mailboxOrder(reversed, player)), ids(ordered));
        }
        // Only mailboxes of ten or more are checked for different players; smaller ones may
        // coincide.
        if (n >= 10)
            QVERIFY(ids(mailboxOrder(catalogue(phishing, legitimate), "alex"))
                != ids(mailboxOrder(catalogue(phishing, legitimate), "jo")));
    }

    void aNewEmailLeavesTheOthersOfItsKindInTheirOrder_data()
    {
        QTest::addColumn<bool>("newIsPhishing");
        QTest::newRow("a phishing e-mail joins") << true;
        QTest::newRow("a legitimate e-mail joins") << false;
    }

    void aNewEmailLeavesTheOthersOfItsKindInTheirOrder()
    {
        QFETCH(bool, newIsPhishing);
        // Twelve phishing and eight legitimate e-mails.
        auto emails = catalogue(12, 8);
        const auto before = mailboxOrder(emails, "alex");
        EmailModel added;
        added.emailId = QStringLiteral("new");
        if (newIsPhishing)
            added.problemZones = { QStringLiteral("Body") };
        emails.push_back(added);
        const auto after = mailboxOrder(emails, "alex");
        for (bool phishing : { true, false }) {
            QStringList kept = idsOfKind(after, phishing);
            // With the new e-mail taken out, each kind must keep its earlier relative order; only
            // the interleaving may shift.
            kept.removeAll(QStringLiteral("new"));
            QCOMPARE(kept, idsOfKind(before, phishing));
        }
    }
};

QTEST_GUILESS_MAIN(TestMailboxOrder)
#include "tst_mailbox_order.moc"
