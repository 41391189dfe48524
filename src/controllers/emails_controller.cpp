#include "emails_controller.h"

#include "controllers/answers_controller.h"
#include "controllers/find_by_id.h"
#include "data/firebase_db.h"
#include "models/variant_conversions.h"

namespace hw {

EmailsController::EmailsController(FirebaseDB &db, std::function<AnswersController &()> answers)
    : db_(db)
    , answers_(std::move(answers))
    , emails_(QStringLiteral("Failed to stream emails"),
          [this] {
              model_.replace(toRows(emails_.value()));
              emit allEmailsChanged();
          })
    , model_({ "emailId", "subject", "from", "to", "date", "isPhishing", "attachments", "language" })
{
}

void EmailsController::onInit()
{
    bind(std::nullopt);
}

void EmailsController::bind(const std::optional<QString> &language)
{
    emails_.bind([this, language](auto handlers) { return db_.emailsStream(language, std::move(handlers)); });
}

void EmailsController::updateLanguage(const QString &language)
{
    bind(language);
}

void EmailsController::nextLevel()
{
    bind(std::nullopt);
}

void EmailsController::changeFilter()
{
    showAll_ = !showAll_;
    emit showAllChanged();
}

std::optional<EmailModel> EmailsController::getEmailById(const QString &emailId) const
{
    return copyById(emails_.value(), &EmailModel::emailId, emailId);
}

QVariant EmailsController::emailById(const QString &emailId) const
{
    const EmailModel *e = findById(emails_.value(), &EmailModel::emailId, emailId);
    return e ? QVariant(toVariant(*e)) : QVariant();
}

std::optional<EmailModel> EmailsController::nextUnansweredEmail(const QStringList &answeredEmails) const
{
    for (const EmailModel &e : emails_.value())
        if (!answeredEmails.contains(e.emailId))
            return e;
    return std::nullopt;
}

QString EmailsController::nextUnansweredEmailId() const
{
    const auto e = nextUnansweredEmail(answers_().answeredEmails());
    return e ? e->emailId : QString();
}

} // namespace hw
