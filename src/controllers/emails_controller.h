#pragma once

#include "core/controller.h"
#include "game/answer_scoring.h"
#include "player_session.h"
#include "record_list_model.h"
#include "stream_binding.h"

#include <functional>
#include <optional>
#include <vector>

namespace hw {

class AnswersController;
class FirebaseDB;

// The mailbox: the catalogue of simulated e-mails in the player's language and in the
// player's own order (mailbox_order.h), its filter, the next unanswered e-mail, and the
// scoring of answers. Each row of the list also carries its subject addressed to the
// player, as the opened e-mail shows it.
class EmailsController : public Controller, public PlayerBound {
    Q_OBJECT
    Q_PROPERTY(hw::RecordListModel *allEmails READ model CONSTANT)
    Q_PROPERTY(bool showAll READ showAll NOTIFY showAllChanged)
public:
    // The answers are made at their first use, like this controller; answers finds them.
    EmailsController(FirebaseDB &db, std::function<AnswersController &()> answers);

    // The mailbox of another player starts empty, with its filter off.
    void leavePlayer() override;
    // Binds the catalogue in the player's language unless already bound to it; a change of
    // the identity the e-mails are addressed to rewrites the subjects.
    void followPlayer(const UserModel &player) override;

    [[nodiscard]] const std::vector<EmailModel> &allEmails() const { return emails_.value(); }
    [[nodiscard]] RecordListModel *model() { return &model_; }
    [[nodiscard]] bool showAll() const { return showAll_; }

    Q_INVOKABLE void updateLanguage(const QString &language);
    Q_INVOKABLE void nextLevel();
    Q_INVOKABLE void changeFilter();
    [[nodiscard]] std::optional<EmailModel> getEmailById(const QString &emailId) const;
    // For pages: the e-mail as a map, or undefined. Its bodies are decoded here, when the
    // e-mail first opens; lists never decode them.
    Q_INVOKABLE QVariant emailById(const QString &emailId) const;
    // The first e-mail of the catalogue not answered at the current level, or none.
    [[nodiscard]] std::optional<EmailModel> nextUnansweredEmail(const QStringList &answeredEmails) const;
    Q_INVOKABLE QString nextUnansweredEmailId() const;

    double calculateScore(int level, const EmailModel &email, bool isPhishing, const QStringList &zones,
        const QStringList &reasons, const QStringList &types, const std::vector<PhishingReason> &allReasons,
        const std::vector<PhishingType> &allTypes) const
    {
        return scoring::calculateScore(level, email, { isPhishing, zones, reasons, types }, allReasons, allTypes);
    }

signals:
    void allEmailsChanged();
    void showAllChanged();

private:
    void bind(const std::optional<QString> &language);
    void take(std::vector<EmailModel> delivered);
    void showRows();

    FirebaseDB &db_;
    std::function<AnswersController &()> answers_;
    StreamBinding<std::vector<EmailModel>> emails_;
    RecordListModel model_;
    bool showAll_ = true;
    // The player the mailbox is ordered and addressed for, and the language it is bound to.
    std::optional<UserModel> player_;
    std::optional<QString> boundLanguage_;
};

} // namespace hw
