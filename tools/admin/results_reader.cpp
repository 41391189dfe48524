#include "results_reader.h"

#include "game/levels.h"
#include "i18n/languages.h"
#include "report_text.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace hw::admintool {
namespace {

// The first deliveries of several queries. Every stream delivers on the event loop after
// the call that subscribes, so the loop runs until each has delivered once or one failed.
class FirstDeliveries {
public:
    template<typename T> StreamHandlers<T> handlers(std::function<void(T)> take)
    {
        ++waiting_;
        auto done = std::make_shared<bool>(false);
        return StreamHandlers<T> {
            [this, done, take = std::move(take)](T value) {
                if (std::exchange(*done, true))
                    return; // a later change; the snapshot is taken from the first
                take(std::move(value));
                settle();
            },
            [this, done](const std::exception &e) {
                if (std::exchange(*done, true))
                    return;
                if (failure_.isEmpty())
                    failure_ = QString::fromUtf8(e.what());
                settle();
            },
        };
    }

    void keep(Subscription s) { subscriptions_.push_back(std::move(s)); }

    // Runs the event loop until every query has delivered; throws StoreError on a failure.
    void wait(std::chrono::milliseconds patience)
    {
        if (waiting_ > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            bool timedOut = false;
            QObject::connect(&timer, &QTimer::timeout, &loop_, [&] {
                timedOut = true;
                loop_.quit();
            });
            timer.start(patience);
            loop_.exec();
            if (timedOut && waiting_ > 0)
                throw StoreError(QStringLiteral("the store did not answer within %1 seconds")
                                     .arg(countText(qsizetype(patience.count() / 1000))));
        }
        subscriptions_.clear();
        if (!failure_.isEmpty())
            throw StoreError(failure_);
    }

private:
    void settle()
    {
        if (--waiting_ == 0)
            loop_.quit();
    }

    QEventLoop loop_;
    int waiting_ = 0;
    QString failure_;
    std::vector<Subscription> subscriptions_;
};

} // namespace

ResultsData readResults(FirestoreAdapter &store, std::chrono::milliseconds patience)
{
    ResultsData data;
    {
        FirstDeliveries first;
        first.keep(store.usersStream(first.handlers<std::vector<UserModel>>(
            [&](std::vector<UserModel> users) { data.players = std::move(users); })));
        first.keep(store.phishingTypeStream(first.handlers<std::vector<PhishingType>>(
            [&](std::vector<PhishingType> types) { data.types = std::move(types); })));
        first.keep(store.phishingReasonStream(first.handlers<std::vector<PhishingReason>>(
            [&](std::vector<PhishingReason> reasons) { data.reasons = std::move(reasons); })));
        for (const Language &language : languages())
            first.keep(store.emailsStream(
                language.code, first.handlers<std::vector<EmailModel>>([&](std::vector<EmailModel> emails) {
                    std::move(emails.begin(), emails.end(), std::back_inserter(data.emails));
                })));
        first.wait(patience);
    }
    // Answers are kept per player and level; the players are known only now.
    FirstDeliveries first;
    for (const UserModel &player : data.players)
        for (const Level &level : levelTable())
            first.keep(store.answersStream(player.uid, level.number,
                first.handlers<std::vector<AnswerModel>>([&](std::vector<AnswerModel> answers) {
                    std::move(answers.begin(), answers.end(), std::back_inserter(data.answers));
                })));
    first.wait(patience);
    return data;
}

} // namespace hw::admintool
