// Player progress, the knowledge base and mailbox controllers, and the road of an answer
// on the embedded store without the interface.
#include "controllers/answers_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "game/levels.h"
#include "game/player_profile.h"
#include "game_fixture.h"
#include "services/notice_queue.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace hw;
using hw::test::GameFixture;
using hw::test::waitFor;

namespace {

// Builds a history of n equal scores, so a player can be seeded just short of the ten-answer
// window with a known level score.
std::vector<double> repeated(int n, double score)
{
    return std::vector<double>(size_t(n), score);
}

} // namespace

// Slots that touch the store each build their own GameFixture and reach controllers through
// service<T>(); the pure helpers of UserController are called directly without one.
class TestProgress : public QObject {
    Q_OBJECT
private slots:
    // The rows expect the sum of the last ten scores divided by ten, whatever the count: three
    // answers of 100 give 300 / 10 = 30, and eleven entries drop their leading 0 to give 800 / 10
    // = 80.
    void levelScore_data()
    {
        QTest::addColumn<QList<double>>("scores");
        QTest::addColumn<double>("expected");
        QTest::newRow("none") << QList<double> {} << 0.0;
        QTest::newRow("three of 100 still divide by ten") << QList<double> { 100, 100, 100 } << 30.0;
        QTest::newRow("nine of 100") << QList<double>(9, 100.0) << 90.0;
        QTest::newRow("ten of 80") << QList<double>(10, 80.0) << 80.0;
        QList<double> eleven(10, 80.0);
        eleven.prepend(0.0);
        QTest::newRow("only the last ten count") << eleven << 80.0;
    }

    void levelScore()
    {
        QFETCH(QList<double>, scores);
        QFETCH(double, expected);
        // The rows carry a QList, but the controller takes a std::vector, so the list is copied
        // through its iterator range.
        QCOMPARE(UserController::calculateScore(std::vector<double>(scores.begin(), scores.end())), expected);
    }

    // What the dashboard shows on the way up: "4 of 10 answers, average 85 %, 80 % needed".
    void levelProgress_data()
    {
        // Unlike the level score, the average divides by the number of answers counted, which is
        // capped at ten: { 100, 50, 75 } gives 225 / 3 = 75.
        QTest::addColumn<QList<double>>("scores");
        QTest::addColumn<int>("answers");
        QTest::addColumn<double>("average");
        QTest::newRow("none yet") << QList<double> {} << 0 << 0.0;
        // Not the level score (34, divided by ten): what the player scored on average.
        QTest::newRow("four of 85") << QList<double>(4, 85.0) << 4 << 85.0;
        QTest::newRow("mixed") << QList<double> { 100, 50, 75 } << 3 << 75.0;
        // The two leading zeros fall outside the window; counting them would pull the average down
        // to 900 / 12 = 75 and the count up to twelve.
        QList<double> twelve { 0, 0 };
        twelve.append(QList<double>(10, 90.0));
        QTest::newRow("only the last ten count") << twelve << 10 << 90.0;
    }

    void levelProgress()
    {
        QFETCH(QList<double>, scores);
        QFETCH(int, answers);
        QFETCH(double, average);
        // The figures come from the score list alone, so no signed-in player is needed here.
        const auto progress = UserController::levelProgress(std::vector<double>(scores.begin(), scores.end()));
        QCOMPARE(progress.answers, answers);
        QCOMPARE(progress.average, average);
    }

    // The figures the dashboard reads follow the player's document, and stop at the top.
    void levelProgressOfThePlayer()
    {
        GameFixture game;
        UserModel p = game.addPlayer("p1", "en", 1);
        // The history is written into the player's document before sign-in, so the controller
        // picks it up from the store.
        p.allLevelScores = { 80.0, 90.0 };
        game.store().put("users", "p1", p.toMap());
        game.signInAs("p1");
        auto &users = service<UserController>();
        // Sign-in is asynchronous: the current user exists only once the store has delivered the
        // document, so the figures are read after this wait.
        QVERIFY(waitFor([&] { return users.currentUser().has_value(); }));
        // Scores of 80 and 90 give two answers with an average of 85, inside a window of ten, with
        // 80 needed to advance.
        QVariantMap progress = users.levelProgressData();
        QCOMPARE(progress.value("answers").toInt(), 2);
        QCOMPARE(progress.value("window").toInt(), 10);
        QCOMPARE(progress.value("average").toDouble(), 85.0);
        QCOMPARE(progress.value("needed").toDouble(), 80.0);

        // The count reads three straight after updateUserScore, with no wait, so the in-memory
        // user changes before the store delivers anything.
        users.updateUserScore(100.0, QDateTime::currentDateTime());
        QCOMPARE(users.levelProgressData().value("answers").toInt(), 3);

        // A player already at highestLevel() has no level left to climb, and the dashboard figures
        // come back as an empty map.
        game.addPlayer("p2", "en", highestLevel());
        game.signInAs("p2");
        // The wait checks the uid, not just presence, because p1 is still the current user until
        // p2's document arrives.
        QVERIFY(waitFor([&] { return users.currentUser() && users.currentUser()->uid == "p2"; }));
        QVERIFY(users.levelProgressData().isEmpty());
    }

    void levelAdvance_data()
    {
        // Each row seeds earlier scores and then submits one more, so earlier + 1 scores sit in
        // the window: ten at 80 or above raise the level, while nine of 100 do not.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("earlier"); // scores already at the level
        QTest::addColumn<double>("earlierScore");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("advance");
        // Each row's overall figure is level × 25 plus a quarter of the level score: 0 + 90 / 4 =
        // 22.5; 25 after rising to level 1 with an empty history; 25 + 79.99 / 4 = 44.9975; and 75
        // + 100 / 4 = 100.
        QTest::addColumn<double>("overall");
        QTest::newRow("nine answers of 100: too few") << 0 << 8 << 100.0 << 100.0 << false << 22.5;
        QTest::newRow("ten of 80: threshold inclusive") << 0 << 9 << 80.0 << 80.0 << true << 25.0;
        QTest::newRow("ten of 79.99 stay") << 1 << 9 << 79.99 << 79.99 << false << 44.9975;
        QTest::newRow("level 3 never rises") << 3 << 9 << 100.0 << 100.0 << false << 100.0;
    }

    void levelAdvance()
    {
        QFETCH(int, level);
        QFETCH(int, earlier);
        QFETCH(double, earlierScore);
        QFETCH(double, score);
        QFETCH(bool, advance);
        QFETCH(double, overall);

        GameFixture game;
        UserModel p = game.addPlayer("p1", "en", level);
        p.allLevelScores = repeated(earlier, earlierScore);
        // Sharing has to be on for sendUserScore to be called;
        // nothingGoesToTheToolboxWithoutSharing checks the case where it is off.
        p.tolvexSharing = true;
        game.store().put("users", "p1", p.toMap());
        game.signInAs("p1");

        auto &users = service<UserController>();
        std::optional<double> sent;
        // The outgoing hook is replaced by a capture, so the test can see the exact figure handed
        // out.
        users.sendUserScore = [&](double v) { sent = v; };
        const QDateTime when = QDateTime::currentDateTime();
        // The return value reports synchronously whether the level rose.
        QCOMPARE(users.updateUserScore(score, when), advance);
        QVERIFY(sent);
        QCOMPARE(*sent, overall);

        QVERIFY(waitFor([&] { return users.currentUser()->lastAnsweringTime.has_value(); }));
        const UserModel stored = *users.currentUser();
        QCOMPARE(stored.level, advance ? level + 1 : level);
        // On advance the history is emptied for the new level; otherwise it holds the seeded
        // scores plus the new one, for example 8 + 1 = 9.
        QCOMPARE(stored.allLevelScores.size(), advance ? size_t(0) : size_t(earlier + 1));
        // Without an advance the stored score is recomputed from the history, so nine scores of
        // 100 give 900 / 10 = 90.
        QCOMPARE(stored.score, advance ? 0.0 : UserController::calculateScore(stored.allLevelScores));
        // getTolvexValue returns the same overall figure that was sent.
        QCOMPARE(users.getTolvexValue(), overall);
    }

    void nothingGoesToTheToolboxWithoutSharing()
    {
        GameFixture game;
        // tolvexSharing is never set for this player, and the hook must stay unused even after a
        // perfect answer.
        game.addPlayer("p1");
        game.signInAs("p1");
        auto &users = service<UserController>();
        bool sent = false;
        users.sendUserScore = [&](double) { sent = true; };
        users.updateUserScore(100.0, QDateTime::currentDateTime());
        QVERIFY(!sent);
    }

    void leaderboardSwitchAndUsers()
    {
        GameFixture game;
        game.addPlayer("a", "en", 1);
        game.addPlayer("b", "en", 2);
        game.signInAs("a");
        auto &users = service<UserController>();
        // QAbstractItemModelTester checks that the model's signals and row counts stay consistent
        // while the stream fills it.
        QAbstractItemModelTester tester(users.allUsersModel());
        // The users list stays empty until the stream is bound.
        users.bindUsersStream();
        QVERIFY(waitFor([&] { return users.allUsers().size() == 2; }));
        // Player b at level 2 comes ahead of player a at level 1.
        QCOMPARE(users.allUsers().front().uid, QStringLiteral("b")); // by level, descending
        QVERIFY(!users.showOrganisationBoard());
        // Switching the filter moves the view from the general board to the organisation board.
        users.changeHightScoreFilter();
        QVERIFY(users.showOrganisationBoard());
    }

    void knowledgeBase()
    {
        GameFixture game;
        auto &reasons = service<PhishingReasonController>();
        auto &types = service<PhishingTypeController>();
        // Both lists stay empty until their streams are bound.
        QVERIFY(reasons.phishingReasons().empty() && types.phishingTypes().empty());
        reasons.bindPhishingReasonStream();
        types.bindPhishingTypeStream();
        // The fixture's store holds three reasons and two types.
        QVERIFY(waitFor([&] { return reasons.phishingReasons().size() == 3 && types.phishingTypes().size() == 2; }));
        // Two of the three seeded reasons carry the scope Body.
        QCOMPARE(reasons.getReasonsByScope("Body").size(), size_t(2));
        QVERIFY(reasons.getReasonsByScope("body").empty()); // letter case counts
        // The list model exposes all three reasons as rows.
        QCOMPARE(reasons.model()->rowCount(), 3);
    }

    void mailboxFollowsLanguageAndFinds()
    {
        // Under this fixture the English mailbox holds three e-mails and the French one holds two.
        GameFixture game(3);
        game.addPlayer("p1", "en");
        game.signInAs("p1");
        auto &emails = service<EmailsController>();
        QAbstractItemModelTester tester(emails.model());
        QVERIFY(waitFor([&] { return emails.allEmails().size() == 3; }));
        // An id that is not in the mailbox gives an empty result rather than an error.
        QVERIFY(emails.getEmailById("en-002"));
        QVERIFY(!emails.getEmailById("zz-404"));

        // Changing the language reloads the mailbox, so the count drops from three to two and
        // every id carries the fr- prefix.
        emails.updateLanguage("fr");
        QVERIFY(waitFor([&] { return emails.allEmails().size() == 2; }));
        QVERIFY(emails.allEmails().front().emailId.startsWith("fr-"));

        // After two calls the filter is back to showing all e-mails.
        emails.changeFilter();
        emails.changeFilter();
        QVERIFY(emails.showAll());
    }

    // The mailbox's line reads as the opened e-mail does, and follows a change of profile.
    void mailboxLinesAddressedAsTheOpenedEmail()
    {
        GameFixture game(3);
        game.addPlayer("p1", "en");
        // The playerProfile field on the player's document decides how subjects are addressed;
        // with registered_email each row reads "Message <id> for Player p1".
        FirebaseDB::instance().updateUser("p1", DocMap { { "playerProfile", "registered_email" } });
        game.signInAs("p1");
        auto &emails = service<EmailsController>();
        auto shown = [&](int row) { return emails.model()->get(row).value("shownSubject").toString(); };
        QVERIFY(waitFor([&] { return emails.model()->rowCount() == 3; }));
        for (int row = 0; row < 3; ++row) {
            const QString id = emails.model()->get(row).value("emailId").toString();
            QCOMPARE(shown(row), QStringLiteral("Message %1 for Player p1").arg(id));
            // Each row's shownSubject must equal PlayerProfile::apply on the raw subject, so the
            // list and the opened e-mail read the same.
            QCOMPARE(shown(row),
                PlayerProfile::apply(*emails.allEmails()[size_t(row)].subject, emails.allEmails()[size_t(row)],
                    *service<UserController>().currentUser()));
        }

        // Changing the profile on the stored document re-renders the rows once the update is
        // delivered, which is why the check waits.
        FirebaseDB::instance().updateUser("p1", DocMap { { "playerProfile", "email_template" } });
        QVERIFY(waitFor([&] { return shown(0).endsWith("for Alex Morgan"); }));
    }

    void nextUnansweredEmail()
    {
        GameFixture game(3);
        game.addPlayer("p1");
        game.signInAs("p1");
        auto &emails = service<EmailsController>();
        QVERIFY(waitFor([&] { return emails.allEmails().size() == 3; }));
        // The walk starts at the head of the player's mailbox every time.
        const auto &all = emails.allEmails();
        // The walk goes in mailbox order and returns the first id not in the given list: nothing
        // answered gives all[0]; 0 and 2 answered give all[1]; only 1 answered gives all[0].
        QCOMPARE(emails.nextUnansweredEmail({})->emailId, all[0].emailId);
        QCOMPARE(emails.nextUnansweredEmail({ all[0].emailId, all[2].emailId })->emailId, all[1].emailId);
        QCOMPARE(emails.nextUnansweredEmail({ all[1].emailId })->emailId, all[0].emailId);
        // With all three answered the result is empty; the literal ids rely on the fixture naming
        // its English e-mails en-001 to en-003.
        QVERIFY(!emails.nextUnansweredEmail({ "en-001", "en-002", "en-003" }));
    }

    void submittingAnAnswer()
    {
        GameFixture game;
        game.addPlayer("p1");
        game.signInAs("p1");
        auto &answers = service<AnswersController>();
        QVERIFY(waitFor([&] { return answers.answers().empty(); }));

        // A verdict of legitimate with zones still chosen is stored as phishing.
        answers.setPhishing(false);
        answers.setSelectedZones({ "Body", "Body" });
        // submitAnswer returns the new answer's id, or nothing when the write fails, as
        // failedSubmissionKeepsTheComposition shows.
        const auto id = answers.submitAnswer("en-001", "p1", 0, 0.0, 12, QDateTime::currentDateTime());
        QVERIFY(id);
        // A successful submit clears the verdict and the zones, ready for the next e-mail.
        QVERIFY(!answers.isPhishing() && answers.selectedZones().isEmpty());
        QCOMPARE(answers.answeredEmails(), QStringList { "en-001" }); // before the store delivers

        // The raw stored document is read, to check what was written rather than what the
        // controller shows.
        const auto stored = AnswerModel::fromMap(*game.store().document("answers", *id));
        QCOMPARE(stored.answer.isPhishingEmail, std::optional<bool>(true));
        // Zones are stored exactly as chosen, duplicates included.
        QCOMPARE(stored.answer.problemZones, (QStringList { "Body", "Body" }));

        // The same e-mail answered twice: lookups take the first answer.
        answers.submitAnswer("en-001", "p1", 0, 100.0, 3, QDateTime::currentDateTime());
        QVERIFY(waitFor([&] { return answers.answers().size() == 2; }));
        // With two answers for en-001 in the store, lookups return the first one, so the score is
        // its 0 rather than the later 100.
        QCOMPARE(answers.findAnswerByEmailId("en-001")->answerId, *id);
        QCOMPARE(answers.scoreOf("en-001").toDouble(), 0.0);
        QVERIFY(!answers.findAnswerByEmailId("en-002"));
    }

    void theRoadOfTenAnswers()
    {
        // Twelve e-mails leave an unanswered one available at every one of the ten steps.
        GameFixture game(12);
        game.addPlayer("p1");
        game.signInAs("p1");
        auto &users = service<UserController>();
        auto &emails = service<EmailsController>();
        auto &answers = service<AnswersController>();
        QVERIFY(waitFor([&] { return emails.allEmails().size() == 12; }));

        bool advanced = false;
        for (int i = 0; i < 10; ++i) {
            const QString next = emails.nextUnansweredEmailId();
            QVERIFY(!next.isEmpty());
            answers.setPhishing(true);
            const qint64 level = users.currentUser()->level;
            // Each answer is filed under the player's current level.
            QVERIFY(answers.submitAnswer(next, "p1", level, 80.0, 20, QDateTime::currentDateTime()));
            advanced = users.updateUserScore(80.0, QDateTime::currentDateTime());
            // Only the tenth score of 80 reaches the threshold, so updateUserScore returns true on
            // i == 9 alone.
            QCOMPARE(advanced, i == 9);
            // Each delivery of the player's document arrives before the next answer.
            QVERIFY(waitFor([&] { return users.currentUser()->allLevelScores.size() == size_t(i + 1) || advanced; }));
        }
        QVERIFY(advanced);
        // The level is already 1 in memory right after the tenth update, before the store has
        // delivered anything.
        QCOMPARE(users.currentUser()->level, 1); // raised in memory at once
        // The mailbox and the answers only move to the new level through these explicit nextLevel
        // calls.
        emails.nextLevel();
        answers.nextLevel();

        // The ten answer documents stay in the store, while the controller's list empties for the
        // new level.
        QCOMPARE(game.store().documents("answers").size(), size_t(10));
        QVERIFY(waitFor([&] {
            const auto &u = *users.currentUser();
            return u.level == 1 && u.allLevelScores.empty() && u.score == 0.0 && answers.answers().empty();
        }));
        QCOMPARE(UserModel::fromMap(*game.store().document("users", "p1")).level, 1);
        // With no answers at level 1, the head of the mailbox is unanswered again.
        QCOMPARE(emails.nextUnansweredEmailId(), emails.allEmails().front().emailId); // all new again
    }

    void failedSubmissionKeepsTheComposition()
    {
        GameFixture game;
        game.addPlayer("p1");
        game.signInAs("p1");
        auto &answers = service<AnswersController>();
        game.store().connection().exec("PRAGMA query_only = ON");
        answers.setSelectedReasons({ "reason-weird-link" });
        QVERIFY(!answers.submitAnswer("en-001", "p1", 0, 50.0, 3, QDateTime::currentDateTime()));
        // Writes are allowed again before the remaining checks run.
        game.store().connection().exec("PRAGMA query_only = OFF");
        // The chosen reasons survive the failed submit, so the player can send the same answer
        // again.
        QCOMPARE(answers.selectedReasons(), QStringList { "reason-weird-link" });
        // The failure is reported through the NoticeQueue, and its last entry carries the error.
        const auto &shown = service<NoticeQueue>().history();
        QVERIFY(!shown.empty());
        QCOMPARE(shown.back().title, QStringLiteral("Error"));
        QCOMPARE(shown.back().message, QStringLiteral("Cannot submit answer! Please try again later!"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, which provides the event loop that
// the waitFor calls spin.
QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
