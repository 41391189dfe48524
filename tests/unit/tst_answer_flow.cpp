// What the answer pages hand over once the player has answered: scoring, storing, progress
// and the level advance, on the embedded store without the interface.
#include "controllers/answer_flow.h"
#include "controllers/answers_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "core/service_registry.h"
#include "game_fixture.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QSignalSpy>
#include <QTest>

using namespace hw;
using hw::test::GameFixture;
using hw::test::waitFor;

namespace {

// A signed-in player with the catalogue and the knowledge base delivered, as after sign-in.
void startPlaying(GameFixture &game, qint64 level, int earlierScores = 0, double earlierScore = 100.0)
{
    UserModel p = game.addPlayer("p1", "en", level);
    // Gives the player earlierScores copies of earlierScore, so that startPlaying(game, 0, 9,
    // 80.0) leaves nine scores of 80 and the next answer is the tenth.
    p.allLevelScores = std::vector<double>(size_t(earlierScores), earlierScore);
    // The edited scores are written back before sign-in, so the signed-in player is read with them
    // already in place.
    game.store().put("users", "p1", p.toMap());
    game.signInAs("p1");
    service<PhishingReasonController>().bindPhishingReasonStream();
    service<PhishingTypeController>().bindPhishingTypeStream();
    // Every submit below scores against en-001 and the delivered reasons and types. Waiting for
    // the full counts keeps a test from scoring against a catalogue that is still arriving.
    QVERIFY(waitFor([] {
        return service<EmailsController>().allEmails().size() == 12 && service<AnswersController>().answers().empty()
            && service<PhishingReasonController>().phishingReasons().size() == 3
            && service<PhishingTypeController>().phishingTypes().size() == 2;
    }));
}

// Reads the answers straight from the store rather than through AnswersController, so a test sees
// what was persisted and not what the controller holds in memory.
std::vector<AnswerModel> storedAnswers(GameFixture &game)
{
    std::vector<AnswerModel> out;
    for (const auto &[key, doc] : game.store().documents("answers"))
        out.push_back(AnswerModel::fromMap(doc));
    return out;
}

} // namespace

class TestAnswerFlow : public QObject {
    Q_OBJECT
private slots:
    // Each row shows that withoutRepeats keeps the first position of each name and compares names
    // with their letter case, so "Body" and "body" both stay.
    void repeatsRemoved_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList {} << QStringList {};
        QTest::newRow("no repeats") << QStringList { "Subject", "Body" } << QStringList { "Subject", "Body" };
        QTest::newRow("first positions kept") << QStringList { "Body", "Subject", "Body", "Other", "Subject" }
                                              << QStringList { "Body", "Subject", "Other" };
        QTest::newRow("letter case is another name")
            << QStringList { "Body", "body" } << QStringList { "Body", "body" };
    }

    void repeatsRemoved()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QCOMPARE(AnswerFlow::withoutRepeats(names), expected);
    }

    // Level 0: a verdict alone, stored with the player's progress at one moment.
    void verdictFromTheEmailPage()
    {
        GameFixture game;
        startPlaying(game, 0);
        // The flow must not navigate by itself. An empty spy shows that any page change is left to
        // the caller.
        QSignalSpy navigation(&service<Navigation>(), &Navigation::replaceAllRequested);

        // The arguments are the e-mail id, the player's verdict (phishing) and a duration of 7.
        const QVariantMap result = service<AnswerFlow>().submitFromEmailPage("en-001", true, 7);
        QVERIFY(result.value("submitted").toBool());
        QVERIFY(result.value("stored").toBool());
        QVERIFY(!result.value("levelUp").toBool());
        QCOMPARE(result.value("score").toDouble(), 100.0);
        QVERIFY(navigation.isEmpty());

        const auto answers = storedAnswers(game);
        QCOMPARE(answers.size(), size_t(1));
        const AnswerModel &a = answers.front();
        QCOMPARE(a.emailId, QStringLiteral("en-001"));
        QCOMPARE(a.userId, QStringLiteral("p1"));
        QCOMPARE(a.duration, 7);
        QCOMPARE(a.score, 100.0);
        QCOMPARE(a.answer.isPhishingEmail, std::optional<bool>(true));
        QVERIFY(a.answer.problemZones.isEmpty() && a.answer.phishingReasons.isEmpty());

        auto &users = service<UserController>();
        QVERIFY(waitFor([&] { return users.currentUser()->lastAnsweringTime.has_value(); }));
        // Comparing the ISO text shows that the player's last answering time and the stored answer
        // share one timestamp.
        QCOMPARE(users.currentUser()->lastAnsweringTime->toIsoText(), a.timestamp->toIsoText());
        // The score is appended to the player's progress, and the single entry shows that it is
        // counted once.
        QCOMPARE(users.currentUser()->allLevelScores, std::vector<double> { 100.0 });
    }

    // Level 2: two reasons under "Body" add the zone twice; the stored answer and its score
    // count it once.
    void choicesFromTheAnswerPage()
    {
        GameFixture game;
        startPlaying(game, 2);
        auto &answers = service<AnswersController>();
        answers.setSelectedReasons({ "reason-weird-link", "reason-empty-body", "reason-urgent-subject" });
        // "Body" is selected twice, so the submit has to remove the repeat before scoring and
        // storing.
        answers.setSelectedZones({ "Body", "Body", "Subject" });

        // en-001 has the zones Subject, Body and Other and the reasons urgent-subject and
        // weird-link: zones 7/8, reasons 2/3.
        const QVariantMap result = service<AnswerFlow>().submitFromAnswerPage("en-001", 31);
        QVERIFY(result.value("submitted").toBool());
        QCOMPARE(result.value("score").toDouble(), 84.72);

        const auto stored = storedAnswers(game);
        QCOMPARE(stored.size(), size_t(1));
        // The repeat is dropped and first positions are kept: { Body, Body, Subject } becomes {
        // Body, Subject }.
        QCOMPARE(stored.front().answer.problemZones, (QStringList { "Body", "Subject" }));
        // All three selected reasons are stored, including reason-empty-body, which en-001 does
        // not have. Only the score reflects the mismatch.
        QCOMPARE(stored.front().answer.phishingReasons.size(), 3);
        // No verdict was set on this page, yet the stored answer records the e-mail as phishing.
        QCOMPARE(stored.front().answer.isPhishingEmail, std::optional<bool>(true));
        QCOMPARE(stored.front().duration, 31);
        // A successful submit clears the page's selections and resets the verdict, so the next
        // e-mail starts blank.
        QVERIFY(answers.selectedZones().isEmpty() && !answers.isPhishing());
    }

    // Each row has nine earlier scores and a perfect tenth. Nine scores of 80 plus 100 average 82
    // and advance. Nine scores of 70 plus 100 average 73 and do not. Level 3 stays even at 100.
    void levelAdvance_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("fromAnswerPage");
        QTest::addColumn<double>("earlierScore");
        QTest::addColumn<bool>("advance");
        QTest::newRow("tenth answer from the e-mail page") << 0 << false << 80.0 << true;
        QTest::newRow("tenth answer from the answer page") << 2 << true << 100.0 << true;
        QTest::newRow("tenth answer below 80 on average") << 0 << false << 70.0 << false;
        QTest::newRow("level 3 stays") << 3 << true << 100.0 << false;
    }

    void levelAdvance()
    {
        QFETCH(int, level);
        QFETCH(bool, fromAnswerPage);
        QFETCH(double, earlierScore);
        QFETCH(bool, advance);

        GameFixture game;
        // Nine earlier scores, so the answer below is the tenth at this level.
        startPlaying(game, level, 9, earlierScore);
        auto &answers = service<AnswersController>();
        QSignalSpy navigation(&service<Navigation>(), &Navigation::replaceAllRequested);

        // A perfect answer to en-001 at any level.
        QVariantMap result;
        if (fromAnswerPage) {
            // This selection matches en-001's zones, reasons and type, which is why the
            // answer-page row also scores 100.
            answers.setSelectedZones({ "Subject", "Body", "Other" });
            answers.setSelectedReasons({ "reason-urgent-subject", "reason-weird-link" });
            answers.setSelectedTypes({ "type-delivery-scams" });
            result = service<AnswerFlow>().submitFromAnswerPage("en-001", 20);
        } else {
            result = service<AnswerFlow>().submitFromEmailPage("en-001", true, 20);
        }
        QCOMPARE(result.value("score").toDouble(), 100.0);
        QCOMPARE(result.value("levelUp").toBool(), advance);
        QCOMPARE(result.value("level").toInt(), advance ? level + 1 : level);
        if (!advance) {
            QVERIFY(navigation.isEmpty());
            // Without an advance, the answer counts at the current level and en-001 is marked as
            // answered.
            QCOMPARE(answers.answeredEmails(), QStringList { "en-001" });
            return;
        }
        // The page shows the score first; the route is the page's to take.
        QVERIFY(navigation.isEmpty());
        // The route is built from the new level, for example level 0 gives "/next-level/1".
        QCOMPARE(result.value("nextLevelRoute").toString(), QStringLiteral("/next-level/%1").arg(level + 1));
        // The answers follow the new level, where nothing is answered yet.
        QVERIFY(waitFor([&] {
            const auto &u = *service<UserController>().currentUser();
            return u.level == level + 1 && u.allLevelScores.empty() && answers.answers().empty();
        }));
        // Every e-mail is new again: the next one is the head of the player's mailbox.
        QCOMPARE(service<EmailsController>().nextUnansweredEmailId(),
            service<EmailsController>().allEmails().front().emailId);
        // The stored answer keeps the level at which it was given, not the one reached by it.
        QCOMPARE(storedAnswers(game).front().level, level);
    }

    // Without the e-mail there is nothing to score against: nothing is stored or counted.
    void missingEmailSubmitsNothing()
    {
        GameFixture game;
        startPlaying(game, 1);
        service<AnswersController>().setSelectedZones({ "Body" });
        // An id that matches no e-mail and an empty id are both refused before scoring.
        QVERIFY(!service<AnswerFlow>().submitFromAnswerPage("zz-404", 5).value("submitted").toBool());
        QVERIFY(!service<AnswerFlow>().submitFromEmailPage("", false, 5).value("submitted").toBool());
        // Lets any pending store work finish, so the empty checks below cannot pass merely because
        // a write has not landed yet.
        GameFixture::settle();
        QVERIFY(storedAnswers(game).empty());
        QVERIFY(service<UserController>().currentUser()->allLevelScores.empty());
        // A refused submit leaves the selections as they were, unlike a successful one, so the
        // player's choices are not lost.
        QCOMPARE(service<AnswersController>().selectedZones(), QStringList { "Body" });
    }

    // A store that refuses the answer still counts it in the player's progress.
    void refusedAnswerStillCounts()
    {
        GameFixture game;
        startPlaying(game, 0);
        // A temporary trigger makes the store abort any insert into the answers collection, while
        // other collections, such as users, stay writable.
        game.store().connection().exec("CREATE TEMP TRIGGER refuse_answers BEFORE INSERT ON documents "
                                       "WHEN NEW.collection = 'answers' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const QVariantMap result = service<AnswerFlow>().submitFromEmailPage("en-002", false, 4);
        QVERIFY(result.value("submitted").toBool());
        // "submitted" and "stored" are reported apart: the answer was scored even though it could
        // not be saved.
        QVERIFY(!result.value("stored").toBool());
        QCOMPARE(result.value("score").toDouble(), 100.0);
        // The failed write is shown to the player as an error notice.
        QCOMPARE(service<NoticeQueue>().history().back().title, QStringLiteral("Error"));
        QVERIFY(storedAnswers(game).empty());
        QCOMPARE(
            UserModel::fromMap(*game.store().document("users", "p1")).allLevelScores, std::vector<double> { 100.0 });
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestAnswerFlow)
#include "tst_answer_flow.moc"
