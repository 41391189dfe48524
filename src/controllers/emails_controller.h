#pragma once

#include "core/controller.h"
#include "game/answer_scoring.h"
#include "record_list_model.h"
#include "stream_binding.h"

#include <functional>
#include <optional>
#include <vector>

namespace hw {

class AnswersController;
class FirebaseDB;

// The mailbox: the catalogue of simulated e-mails in the player's language, its filter,
// the next unanswered e-mail, and the scoring of answers.
class EmailsController : public Controller {
    Q_OBJECT
    Q_PROPERTY(hw::RecordListModel *allEmails READ model CONSTANT)
    Q_PROPERTY(bool showAll READ showAll NOTIFY showAllChanged)
public:
    // The answers are made at their first use, like this controller; answers finds them.
    EmailsController(FirebaseDB &db, std::function<AnswersController &()> answers);

    // Binds the catalogue in the current player's language.
    void onInit() override;

    [[nodiscard]] const std::vector<EmailModel> &allEmails() const { return emails_.value(); }
    [[nodiscard]] RecordListModel *model() { return &model_; }
    [[nodiscard]] bool showAll() const { return showAll_; }

    Q_INVOKABLE void updateLanguage(const QString &language);
    Q_INVOKABLE void nextLevel();
    Q_INVOKABLE void changeFilter();
    [[nodiscard]] std::optional<EmailModel> getEmailById(const QString &emailId) const;
    // For pages: the e-mail as a map, or undefined.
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

    FirebaseDB &db_;
    std::function<AnswersController &()> answers_;
    StreamBinding<std::vector<EmailModel>> emails_;
    RecordListModel model_;
    bool showAll_ = true;
};

} // namespace hw
