#pragma once

#include "core/controller.h"
#include "models/answer_model.h"
#include "player_session.h"
#include "stream_binding.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

namespace hw {

class FirebaseDB;
class NoticeQueue;

// The player's answers at the current level, and the answer being composed on the answer
// pages. The composition survives moving between the e-mail and answer pages. Both belong
// to the signed-in player: another account starts with none of them.
class AnswersController : public Controller, public PlayerBound {
    Q_OBJECT
    Q_PROPERTY(bool isPhishing READ isPhishing WRITE setPhishing NOTIFY compositionChanged)
    Q_PROPERTY(QStringList selectedZones READ selectedZones WRITE setSelectedZones NOTIFY compositionChanged)
    Q_PROPERTY(QStringList selectedReasons READ selectedReasons WRITE setSelectedReasons NOTIFY compositionChanged)
    Q_PROPERTY(QStringList selectedTypes READ selectedTypes WRITE setSelectedTypes NOTIFY compositionChanged)
    Q_PROPERTY(QStringList answeredEmails READ answeredEmails NOTIFY answersChanged)
public:
    AnswersController(FirebaseDB &db, NoticeQueue &notices);

    void onClose() override { resetAnswer(); }

    void leavePlayer() override;
    // Binds the player's answers at their level, unless already bound to those.
    void followPlayer(const UserModel &player) override;

    [[nodiscard]] const std::vector<AnswerModel> &answers() const { return answers_.value(); }
    [[nodiscard]] bool isPhishing() const { return isPhishing_; }
    [[nodiscard]] const QStringList &selectedZones() const { return zones_; }
    [[nodiscard]] const QStringList &selectedReasons() const { return reasons_; }
    [[nodiscard]] const QStringList &selectedTypes() const { return types_; }
    void setPhishing(bool value);
    void setSelectedZones(const QStringList &zones);
    void setSelectedReasons(const QStringList &reasons);
    void setSelectedTypes(const QStringList &types);

    // Stores the composition as an answer document; its identifier, or none when the store
    // could not take it (the composition is then kept and the player told).
    std::optional<QString> submitAnswer(const QString &emailId, const QString &userId, qint64 level, double score,
        qint64 duration, const QDateTime &timestamp);
    Q_INVOKABLE void resetAnswer();
    [[nodiscard]] std::optional<AnswerModel> findAnswerByEmailId(const QString &emailId) const;
    Q_INVOKABLE QVariant answerByEmailId(const QString &emailId) const;
    // Reads the current player's answers again, at their level now.
    Q_INVOKABLE void nextLevel();

    [[nodiscard]] QStringList answeredEmails() const;
    [[nodiscard]] QList<double> emailScores() const;
    // The score of the first answer to the e-mail, or undefined when it is not answered.
    Q_INVOKABLE QVariant scoreOf(const QString &emailId) const;

signals:
    void answersChanged();
    void compositionChanged();

private:
    void bindFor(const UserModel &player);

    FirebaseDB &db_;
    NoticeQueue &notices_;
    StreamBinding<std::vector<AnswerModel>> answers_;
    // Whose answers at which level answers_ follows.
    QString boundUid_;
    qint64 boundLevel_ = -1;
    bool isPhishing_ = false;
    QStringList zones_;
    QStringList reasons_;
    QStringList types_;
};

} // namespace hw
