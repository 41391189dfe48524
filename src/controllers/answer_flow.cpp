/*
 * Turns the player's verdict on an e-mail into a stored answer. Both public entry points set the
 * composition held by AnswersController, then submit scores it with
 * EmailsController::calculateScore at the player's level against the reason and type lists, stores
 * it and adds the score to the player's progress. On a level up, both the catalogue and the
 * answers move to the new level. The returned map is what the page reads.
 */
#include "answer_flow.h"

#include "controllers/answers_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/phishing_reason_controller.h"
#include "controllers/phishing_type_controller.h"
#include "controllers/user_controller.h"
#include "core/debug_log.h"
#include "core/number_text.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QDateTime>

namespace hw {
namespace {

const Log log(QStringLiteral("answers"));

QVariantMap notSubmitted()
{
    return { { QStringLiteral("submitted"), false } };
}

} // namespace

// Keeps first positions and drops later repeats: [a, b, a, c, b] gives [a, b, c].
QStringList AnswerFlow::withoutRepeats(const QStringList &names)
{
    QStringList out;
    for (const QString &name : names)
        if (!out.contains(name))
            out << name;
    return out;
}

QVariantMap AnswerFlow::submitFromEmailPage(const QString &emailId, bool isPhishing, int duration)
{
    with_.answers().setPhishing(isPhishing);
    return submit(emailId, duration, Origin::EmailPage);
}

QVariantMap AnswerFlow::submitFromAnswerPage(const QString &emailId, int duration)
{
    auto &answers = with_.answers();
    // The answer page always stores phishing, whatever the e-mail page set before.
    answers.setPhishing(true);
    // A zone is added once per chosen reason or type; the stored answer names each zone once.
    if (!answers.selectedZones().isEmpty())
        answers.setSelectedZones(withoutRepeats(answers.selectedZones()));
    return submit(emailId, duration, Origin::AnswerPage);
}

QVariantMap AnswerFlow::submit(const QString &emailId, int duration, Origin origin)
{
    auto &users = with_.users;
    auto &emails = with_.emails();
    auto &answers = with_.answers();

    const auto &user = users.currentUser();
    const auto email = emails.getEmailById(emailId);
    // Nothing to score against: the page stays as it is rather than store a made-up score.
    if (!user || !email) {
        log(QStringLiteral("Cannot submit an answer to %1: %2")
                .arg(emailId,
                    user ? QStringLiteral("the e-mail is not in the catalogue")
                         : QStringLiteral("nobody is signed in")));
        return notSubmitted();
    }
    // Copied now: updateUserScore below may change the current user's level.
    const QString uid = user->uid;
    const qint64 level = user->level;

    const double score = emails.calculateScore(int(level), *email, answers.isPhishing(), answers.selectedZones(),
        answers.selectedReasons(), answers.selectedTypes(), with_.reasons.phishingReasons(),
        with_.types.phishingTypes());
    // The answer and the player's progress carry the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    // The progress update below runs even when storing failed; stored then reports false while the
    // score still counts.
    const bool stored = answers.submitAnswer(emailId, uid, level, score, duration, now).has_value();

    bool levelUp = false;
    // A failure here is told to the player, but the result still says submitted, with levelUp
    // false.
    try {
        levelUp = users.updateUserScore(score, now);
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to update the player's progress"), QString::fromUtf8(e.what()));
        with_.notices.show(QStringLiteral("snackbar_failed.title"), QStringLiteral("snackbar_failed.user_update"));
    }

    QVariantMap result { { QStringLiteral("submitted"), true }, { QStringLiteral("score"), score },
        { QStringLiteral("stored"), stored }, { QStringLiteral("levelUp"), levelUp },
        { QStringLiteral("level"), qlonglong(users.currentUser() ? users.currentUser()->level : level) } };
    if (levelUp) {
        // The two origins differ only in the order of the two nextLevel calls.
        if (origin == Origin::EmailPage) {
            answers.nextLevel();
            emails.nextLevel();
        } else {
            emails.nextLevel();
            answers.nextLevel();
        }
        // The page shows this answer's score first, then takes the player there.
        result.insert(QStringLiteral("nextLevelRoute"),
            QStringLiteral("/next-level/") + numberText(result.value(QStringLiteral("level")).toDouble(), 0));
    }
    return result;
}

} // namespace hw
