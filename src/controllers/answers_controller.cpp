/*
 * Holds two things for the signed-in player. The first is the stream of their stored answers at
 * one level, bound through a StreamBinding whose callback emits answersChanged. The second is the
 * answer being composed (phishing flag, zones, reasons, types), announced through
 * compositionChanged. bindFor records which uid and level the stream follows so that followPlayer
 * can skip rebinding. submitAnswer writes the composition, adds it to the local list and clears
 * it.
 */
#include "answers_controller.h"

#include "controllers/find_by_id.h"
#include "core/utils.h"
#include "data/firebase_db.h"
#include "models/variant_conversions.h"
#include "services/notice_queue.h"

namespace hw {

AnswersController::AnswersController(FirebaseDB &db, NoticeQueue &notices)
    : db_(db)
    , notices_(notices)
    , answers_(QStringLiteral("Failed to stream answers"), [this] { emit answersChanged(); })
{
}

void AnswersController::bindFor(const UserModel &player)
{
    boundUid_ = player.uid;
    boundLevel_ = player.level;
    // player is captured by value, so the stream factory does not depend on the caller's object
    // staying alive.
    answers_.bind([this, player](auto handlers) { return db_.answersStream(player, std::move(handlers)); });
}

void AnswersController::leavePlayer()
{
    // The old stream is cancelled before the list is emptied.
    answers_.cancel();
    boundUid_.clear();
    // -1 matches no player's level, so the next followPlayer always binds.
    boundLevel_ = -1;
    answers_.edit().clear();
    emit answersChanged();
    resetAnswer();
}

void AnswersController::followPlayer(const UserModel &player)
{
    // A live binding to the same uid and level would only restart the stream to no purpose.
    if (answers_.isBound() && player.uid == boundUid_ && player.level == boundLevel_)
        return;
    bindFor(player);
}

void AnswersController::nextLevel()
{
    // Uses the user the database reports now, so after a level up the stream follows the new
    // level.
    if (const auto player = db_.currentUser()) {
        bindFor(*player);
        return;
    }
    // Nobody to read answers of: the binding logs why and stays unbound.
    answers_.bind([this](auto handlers) { return db_.answersStream(std::move(handlers)); });
}

void AnswersController::setPhishing(bool value)
{
    // Emits only on a real change, unlike the three list setters, which always emit.
    if (value != isPhishing_) {
        isPhishing_ = value;
        emit compositionChanged();
    }
}

void AnswersController::setSelectedZones(const QStringList &zones)
{
    zones_ = zones;
    emit compositionChanged();
}

void AnswersController::setSelectedReasons(const QStringList &reasons)
{
    reasons_ = reasons;
    emit compositionChanged();
}

void AnswersController::setSelectedTypes(const QStringList &types)
{
    types_ = types;
    emit compositionChanged();
}

std::optional<QString> AnswersController::submitAnswer(const QString &emailId, const QString &userId, qint64 level,
    double score, qint64 duration, const QDateTime &timestamp)
{
    // An answer that names any zone, reason or type says phishing.
    if (!zones_.isEmpty() || !reasons_.isEmpty() || !types_.isEmpty())
        isPhishing_ = true;

    AnswerModel answer;
    answer.answerId = newUuid();
    answer.emailId = emailId;
    answer.userId = userId;
    answer.level = level;
    answer.score = score;
    answer.duration = duration;
    // The caller's timestamp is used, so the answer and the player's progress can share one
    // moment.
    answer.timestamp = DocDateTime { timestamp, 0 };
    answer.answer = Answer { isPhishing_, zones_, reasons_, types_ };

    std::optional<QString> id;
    try {
        id = db_.submitAnAnswer(answer);
    } catch (const std::exception &e) {
        Log(QStringLiteral("answers")).error(QStringLiteral("Failed to submit an answer"), QString::fromUtf8(e.what()));
    }
    // Both a thrown error and an empty result land here; the composition is kept for another try,
    // and compositionChanged reports the flag that may have been forced above.
    if (!id) {
        notices_.show(QStringLiteral("Error"), QStringLiteral("Cannot submit answer! Please try again later!"));
        emit compositionChanged();
        return std::nullopt;
    }
    // answer already holds its own copies of the lists, so clearing them does not change it.
    resetAnswer();
    // The local list gains the answer at once, without waiting for the stream.
    answers_.edit().push_back(answer);
    emit answersChanged();
    return id;
}

void AnswersController::resetAnswer()
{
    isPhishing_ = false;
    zones_.clear();
    reasons_.clear();
    types_.clear();
    emit compositionChanged();
}

std::optional<AnswerModel> AnswersController::findAnswerByEmailId(const QString &emailId) const
{
    return copyById(answers_.value(), &AnswerModel::emailId, emailId);
}

QVariant AnswersController::answerByEmailId(const QString &emailId) const
{
    const auto a = findAnswerByEmailId(emailId);
    return a ? QVariant(toVariant(*a)) : QVariant();
}

QStringList AnswersController::answeredEmails() const
{
    QStringList out;
    for (const AnswerModel &a : answers_.value())
        out << a.emailId;
    return out;
}

QList<double> AnswersController::emailScores() const
{
    QList<double> out;
    for (const AnswerModel &a : answers_.value())
        out << a.score;
    return out;
}

QVariant AnswersController::scoreOf(const QString &emailId) const
{
    // The pointer refers into the bound list and is read at once, before anything can change it.
    const AnswerModel *a = findById(answers_.value(), &AnswerModel::emailId, emailId);
    return a ? QVariant(a->score) : QVariant();
}

} // namespace hw
