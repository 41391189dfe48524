/*
 * Keeps the mailbox list in step with a streamed e-mail catalogue. bind opens the stream for a
 * language, and each delivery is ordered for the current player and stored in emails_, whose
 * callback runs showRows to refill the list model. followPlayer and leavePlayer move the mailbox
 * between players. The lookups read the same stored vector, so they see the player's order.
 */
#include "emails_controller.h"

#include "controllers/answers_controller.h"
#include "controllers/find_by_id.h"
#include "data/firebase_db.h"
#include "game/mailbox_order.h"
#include "game/player_profile.h"
#include "models/variant_conversions.h"

namespace hw {

// Every delivery of the binding calls showRows; the model's columns are the keys of each row map.
EmailsController::EmailsController(FirebaseDB &db, std::function<AnswersController &()> answers)
    : db_(db)
    , answers_(std::move(answers))
    , emails_(QStringLiteral("Failed to stream emails"), [this] { showRows(); })
    , model_({ "emailId", "subject", "shownSubject", "from", "to", "date", "isPhishing", "attachments", "language" })
{
}

void EmailsController::leavePlayer()
{
    // The stream is cancelled first and the data then emptied, so showRows publishes an empty
    // list.
    emails_.cancel();
    player_.reset();
    boundLanguage_.reset();
    emails_.edit().clear();
    showRows();
    // The filter goes back to showing all, signalling only when it was off.
    if (!showAll_) {
        showAll_ = true;
        emit showAllChanged();
    }
}

void EmailsController::followPlayer(const UserModel &player)
{
    // Rows are rewritten when there was no player before, or when the identity the subjects use or
    // the uid changed.
    const bool addressedAnew = !player_ || PlayerProfile::identityOf(*player_) != PlayerProfile::identityOf(player)
        || player_->uid != player.uid;
    player_ = player;
    // A rebind is needed when nothing is bound yet or the language differs; its deliveries refresh
    // the rows, so showRows is only called directly otherwise.
    if (!emails_.isBound() || boundLanguage_ != player.language)
        bind(player.language);
    else if (addressedAnew)
        showRows();
}

void EmailsController::bind(const std::optional<QString> &language)
{
    // With no player followed, the store's current user is used for ordering and addressing.
    if (!player_)
        player_ = db_.currentUser();
    // Without a language, the player's language is recorded, e.g. nullopt with a player in "de"
    // records "de"; the stream itself still receives nullopt.
    boundLanguage_ = language ? language : (player_ ? std::optional(player_->language) : std::nullopt);
    emails_.bind([this, language](auto handlers) {
        // Each delivery is put in the player's order before anything sees it.
        return db_.emailsStream(language,
            { [this, onData = std::move(handlers.onData)](std::vector<EmailModel> delivered) {
                 // Without a player, the order is made with an empty uid.
                 onData(mailboxOrder(std::move(delivered), player_ ? player_->uid : QString()));
             },
                std::move(handlers.onError) });
    });
}

void EmailsController::showRows()
{
    // The list never shows a body: its rows leave them undecoded until an e-mail opens.
    QList<QVariantMap> rows;
    rows.reserve(qsizetype(emails_.value().size()));
    for (const EmailModel &email : emails_.value()) {
        QVariantMap row = toListRow(email);
        const QString subject = email.subject.value_or(QString());
        // Without a player the raw subject is shown; a missing subject becomes empty.
        row.insert(QStringLiteral("shownSubject"), player_ ? PlayerProfile::apply(subject, email, *player_) : subject);
        rows << std::move(row);
    }
    model_.replace(std::move(rows));
    emit allEmailsChanged();
}

void EmailsController::updateLanguage(const QString &language)
{
    bind(language);
}

void EmailsController::nextLevel()
{
    // The player is reread from the store, so the new binding orders and addresses for the stored
    // user.
    player_ = db_.currentUser();
    bind(std::nullopt);
}

void EmailsController::changeFilter()
{
    // Toggles and always signals.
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
    // Scans in catalogue order, which is the player's order.
    for (const EmailModel &e : emails_.value())
        if (!answeredEmails.contains(e.emailId))
            return e;
    return std::nullopt;
}

QString EmailsController::nextUnansweredEmailId() const
{
    const auto e = nextUnansweredEmail(answers_().answeredEmails());
    // Empty when every e-mail is answered or the catalogue is empty.
    return e ? e->emailId : QString();
}

} // namespace hw
