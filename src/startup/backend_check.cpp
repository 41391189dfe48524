/*
 * Provides start-up's choice of back end and a check that exercises it end to end.
 * openConfiguredBackend() falls back to the embedded store unless the cloud settings are complete.
 * runBackendCheck() signs up a throwaway account and writes its user document, an answer and a
 * feedback record. It reads these and the catalogue back through the database streams, then
 * removes what it wrote, deleting the account last. StepPrinter prints each step and remembers
 * whether all of them passed. A failed step makes the later dependent steps print SKIP, while the
 * clean-up still runs.
 */
#include "backend_check.h"

#include "auth/auth_backend.h"
#include "core/debug_log.h"
#include "core/number_text.h"
#include "core/utils.h"
#include "data/firebase_db.h"
#include "data/write_queue.h"
#include "startup.h"

#include <qcoro/qcorotimer.h>

#include <QElapsedTimer>

#include <algorithm>

namespace hw {
namespace {

using namespace std::chrono_literals;

// Converts milliseconds to seconds for messages: 2500 ms is passed on as 2.5.
QString secondsText(std::chrono::milliseconds wait)
{
    return numberText(double(wait.count()) / 1000.0);
}

// Prints each step with its outcome and how long it took. The reason of a failure is the
// error's own text, or else the last line the back end logged while the step ran.
class StepPrinter {
public:
    explicit StepPrinter(std::function<void(const QString &)> print)
        : print_(std::move(print))
    {
    }

    // Each step calls start() first, so its elapsed time and its captured log both begin with that
    // step.
    void start()
    {
        log_.clear();
        clock_.restart();
    }
    // False once a step failed: the steps that depend on it are skipped.
    [[nodiscard]] bool going() const { return passed_; }
    [[nodiscard]] bool allPassed() const { return passed_; }

    // Returns passed so the caller can use it at once. A failure clears passed_ for good, so after
    // one failed step going() is false for the rest of the run. A failure with no reason and
    // nothing logged names only the step.
    bool record(bool passed, const QString &what, QString why = {})
    {
        if (!passed && why.isEmpty() && !log_.lines().isEmpty())
            why = log_.lines().last();
        line(passed ? "PASS" : "FAIL", passed || why.isEmpty() ? what : what + QStringLiteral(": ") + why);
        passed_ = passed_ && passed;
        return passed;
    }
    void skip(const QString &what) { print_(QStringLiteral("SKIP %1").arg(what)); }
    void note(const QString &what) { line("NOTE", what); }

private:
    void line(const char *outcome, const QString &what)
    {
        // Padding to six characters lines up the step texts for times of up to six digits.
        const QString ms = numberText(double(clock_.elapsed()), 0);
        print_(QStringLiteral("%1 %2 ms  %3").arg(QLatin1String(outcome), ms.rightJustified(6), what));
    }

    std::function<void(const QString &)> print_;
    LogCapture log_;
    QElapsedTimer clock_;
    bool passed_ = true;
};

// done is set by the first value or error; after a timeout it stays false and error gives the
// reason.
template<typename T> struct Delivery {
    std::optional<T> value;
    QString error;
    bool done = false;
};

// The first delivery of a query, or why none came.
template<typename T>
QCoro::Task<Delivery<T>> firstDelivery(
    std::function<Subscription(StreamHandlers<T>)> subscribe, std::chrono::milliseconds wait)
{
    // The handlers share the state by pointer, so it lives as long as any handler that the stream
    // keeps.
    auto state = std::make_shared<Delivery<T>>();
    Subscription subscription;
    try {
        subscription = subscribe(StreamHandlers<T> { [state](T value) {
                                                        if (!std::exchange(state->done, true))
                                                            state->value = std::move(value);
                                                    },
            [state](const std::exception &e) {
                if (!std::exchange(state->done, true))
                    state->error = QString::fromUtf8(e.what());
            } });
    } catch (const std::exception &e) {
        // A subscribe call that throws counts as an error delivered at once.
        co_return Delivery<T> { std::nullopt, QString::fromUtf8(e.what()), true };
    }
    QElapsedTimer clock;
    clock.start();
    // Polling every 10 ms, rather than waiting on the handlers, lets the time limit end the wait.
    while (!state->done && clock.elapsed() < wait.count())
        co_await QCoro::sleepFor(10ms);
    if (!state->done)
        state->error = QStringLiteral("nothing arrived within %1 s").arg(secondsText(wait));
    co_return *state;
}

// The outbox of a cloud back end sends the writes later: what the check reads back must have
// been sent first. A back end without one has them already.
QCoro::Task<QString> outboxSent(WriteQueue *queue, const QString &documentPath, std::chrono::milliseconds wait)
{
    // With no write queue there is nothing to wait for, and the empty text means success.
    if (!queue)
        co_return QString();
    // The capture begins before the wait, so the lines searched below include those logged while
    // the outbox worked.
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    while (queue->pendingWrites() > 0 && clock.elapsed() < wait.count())
        co_await QCoro::sleepFor(20ms);
    const QString dropped = QStringLiteral("Dropped the write to ") + documentPath;
    // A dropped write is reported by its own log line even when the outbox has emptied; only lines
    // of the "outbox" log are searched.
    for (const QString &line : log.lines(QStringLiteral("outbox"))) {
        if (line.startsWith(dropped))
            co_return line;
    }
    if (queue->pendingWrites() > 0)
        co_return QStringLiteral("the outbox still holds %1 writes after %2 s")
            .arg(numberText(double(queue->pendingWrites()), 0), secondsText(wait));
    co_return QString();
}

// True when the member that field points to, such as &UserModel::uid, equals id in any element;
// false for an empty list.
template<typename T> bool containsId(const std::vector<T> &list, const QString &id, QString T::*field)
{
    return std::any_of(list.begin(), list.end(), [&](const T &item) { return item.*field == id; });
}

} // namespace

std::shared_ptr<Backend> openConfiguredBackend(const CloudConfig &cloud, StartupServices &services)
{
    // Incomplete settings open the embedded store at its standard location. A partly filled
    // configuration also logs which keys are missing, while an empty one falls back without a
    // word.
    if (!cloud.isComplete()) {
        if (!cloud.isEmpty())
            Log(QStringLiteral("startup"))(cloud.missingKeys().join(QStringLiteral(", "))
                + QStringLiteral(" is not set") + QStringLiteral(": playing on the embedded store"));
        return services.openEmbeddedStore(EmbeddedStoreLocation::standard());
    }
    // A failure to set up the cloud clients is only logged; the cloud back end is still returned
    // and told through clientsReady that its clients are not ready.
    bool clientsReady = false;
    try {
        services.initCloudClients(cloud);
        clientsReady = true;
    } catch (const std::exception &e) {
        Log(QStringLiteral("startup"))
            .error(QStringLiteral("Failed to initialize Fireabse on Windows"), QString::fromUtf8(e.what()));
    }
    return Backend::cloud(cloud, clientsReady);
}

QCoro::Task<bool> runBackendCheck(
    std::shared_ptr<Backend> backend, BackendCheckOptions options, std::function<void(const QString &)> print)
{
    StepPrinter steps(std::move(print));
    const std::chrono::milliseconds wait = options.wait;
    // The check points the shared database instance at this back end and resets it before
    // returning.
    FirebaseDB &db = FirebaseDB::instance();
    db.init(backend);

    steps.start();
    std::unique_ptr<FireAuthAdapter> auth;
    try {
        auth = makeAuthAdapter(backend, [&db](const QString &uid) { return db.deleteUser(uid); });
    } catch (const std::exception &e) {
        // Without an accounts client nothing else can run, so the check ends here as a failure.
        steps.record(false, QStringLiteral("make the accounts client"), QString::fromUtf8(e.what()));
        db.reset();
        co_return false;
    }

    // An address no player has; the reserved example domain receives no mail.
    const QString tag = newUuid().left(8);
    const QString email = QStringLiteral("hookwarden-check-%1@example.org").arg(tag);
    const QString password = QStringLiteral("Check-%1-Aa1!").arg(newUuid());

    steps.start();
    std::optional<FirebaseUser> account;
    QString why;
    try {
        account = co_await auth->createUserWithEmailAndPasswordAbstract(email, password);
    } catch (const std::exception &e) {
        why = QString::fromUtf8(e.what());
    }
    // A failed sign-up clears going(), so every later write and read is skipped.
    steps.record(account.has_value(), QStringLiteral("sign up the throwaway account ") + email, why);

    UserModel player;
    bool userWritten = false;
    if (account) {
        player.uid = account->uid;
        player.email = email;
        player.name = QStringLiteral("Backend check %1").arg(tag);
        player.organisation = QStringLiteral("hookwarden --check-backend");
        player.language = options.language;
        // The source refers to the local player, so it is valid only while this coroutine runs.
        db.setCurrentUserSource([&player] { return std::optional<UserModel>(player); });
        steps.start();
        why.clear();
        try {
            co_await db.createUser(player.uid, player);
            userWritten = true;
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
        steps.record(userWritten, QStringLiteral("create its user document users/") + player.uid, why);
    } else {
        steps.skip(QStringLiteral("create its user document"));
    }

    AnswerModel answer;
    answer.answerId = newUuid();
    answer.emailId = QStringLiteral("backend-check");
    answer.userId = player.uid;
    // The answer takes the player's level; if sign-up failed, player keeps its defaults but the
    // answer is never submitted.
    answer.level = player.level;
    answer.score = 100.0;
    answer.duration = 1;
    answer.answer = Answer { true, {}, {}, {} };
    answer.timestamp = DocDateTime::now();
    const QString answerPath = QStringLiteral("answers/") + answer.answerId;
    bool answerWritten = false;
    if (steps.going()) {
        steps.start();
        // Submission reports at once whether the write was taken. With a write queue it may still
        // sit in the outbox, so the next step waits for it to be sent.
        answerWritten = db.submitAnAnswer(answer).has_value();
        steps.record(answerWritten, QStringLiteral("submit an answer ") + answerPath);
        if (answerWritten && backend->writeQueue()) {
            steps.start();
            const QString failure = co_await outboxSent(backend->writeQueue(), answerPath, wait);
            steps.record(failure.isEmpty(), QStringLiteral("the outbox sends it"), failure);
        }
    } else {
        steps.skip(QStringLiteral("submit an answer"));
    }

    // A read passes when it delivered and found what the check wrote.
    const auto read = [&steps](const QString &what, const QString &error, const QString &outcome, bool found,
                          const QString &missing) {
        if (!error.isEmpty())
            steps.record(false, what, error);
        else
            steps.record(found, what + outcome, found ? QString() : missing);
    };
    const auto countText = [](std::size_t n) { return numberText(double(n), 0); };

    if (steps.going()) {
        steps.start();
        // Passes only when the first delivery is the document written above, with the same uid and
        // e-mail.
        const auto user = co_await firstDelivery<UserModel>(
            [&](StreamHandlers<UserModel> h) { return db.currentUserStream(player.uid, std::move(h)); }, wait);
        read(QStringLiteral("read the current user"), user.error, QStringLiteral(" (%1)").arg(player.name),
            user.value && user.value->uid == player.uid && user.value->email == email,
            QStringLiteral("another document arrived"));
    } else {
        steps.skip(QStringLiteral("read the current user"));
    }
    if (steps.going()) {
        steps.start();
        // The new account must be in the first list delivered; the printed count is the size of
        // that list.
        const auto users = co_await firstDelivery<std::vector<UserModel>>(
            [&](StreamHandlers<std::vector<UserModel>> h) { return db.usersStream(std::move(h)); }, wait);
        read(QStringLiteral("read the users"), users.error,
            QStringLiteral(" (%1, the new account among them)").arg(countText(users.value ? users.value->size() : 0)),
            users.value && containsId(*users.value, player.uid, &UserModel::uid),
            QStringLiteral("the new account is not among them"));
    } else {
        steps.skip(QStringLiteral("read the users"));
    }
    if (steps.going()) {
        steps.start();
        const auto answers = co_await firstDelivery<std::vector<AnswerModel>>(
            [&](StreamHandlers<std::vector<AnswerModel>> h) { return db.answersStream(player, std::move(h)); }, wait);
        read(QStringLiteral("read its answers"), answers.error,
            QStringLiteral(" (%1, the new answer among them)")
                .arg(countText(answers.value ? answers.value->size() : 0)),
            answers.value && containsId(*answers.value, answer.answerId, &AnswerModel::answerId),
            QStringLiteral("the new answer is not among them"));
    } else {
        steps.skip(QStringLiteral("read its answers"));
    }
    if (steps.going()) {
        steps.start();
        // The catalogue reads pass on any non-empty list. An empty list without an error fails
        // with the advice to import the catalogue, and a stream error gives its own text.
        const auto emails = co_await firstDelivery<std::vector<EmailModel>>(
            [&](StreamHandlers<std::vector<EmailModel>> h) { return db.emailsStream(options.language, std::move(h)); },
            wait);
        const std::size_t n = emails.value ? emails.value->size() : 0;
        steps.record(emails.error.isEmpty() && n > 0,
            QStringLiteral("read the e-mails in %1 (%2)").arg(options.language, countText(n)),
            emails.error.isEmpty() && n == 0 ? QStringLiteral("there are none: import the catalogue") : emails.error);
    } else {
        steps.skip(QStringLiteral("read the e-mails"));
    }
    if (steps.going()) {
        steps.start();
        const auto reasons = co_await firstDelivery<std::vector<PhishingReason>>(
            [&](StreamHandlers<std::vector<PhishingReason>> h) { return db.phishingReasonStream(std::move(h)); }, wait);
        const std::size_t n = reasons.value ? reasons.value->size() : 0;
        steps.record(reasons.error.isEmpty() && n > 0,
            QStringLiteral("read the phishing reasons (%1)").arg(countText(n)),
            reasons.error.isEmpty() && n == 0 ? QStringLiteral("there are none: import the catalogue") : reasons.error);
    } else {
        steps.skip(QStringLiteral("read the phishing reasons"));
    }
    if (steps.going()) {
        steps.start();
        const auto types = co_await firstDelivery<std::vector<PhishingType>>(
            [&](StreamHandlers<std::vector<PhishingType>> h) { return db.phishingTypeStream(std::move(h)); }, wait);
        const std::size_t n = types.value ? types.value->size() : 0;
        steps.record(types.error.isEmpty() && n > 0, QStringLiteral("read the phishing types (%1)").arg(countText(n)),
            types.error.isEmpty() && n == 0 ? QStringLiteral("there are none: import the catalogue") : types.error);
    } else {
        steps.skip(QStringLiteral("read the phishing types"));
    }

    std::optional<QString> feedbackId;
    if (steps.going()) {
        steps.start();
        // Whoever reads the project's feedback can tell this record from a player's.
        feedbackId = db.sendFeedback(
            QStringLiteral("Written by hookwarden --check-backend for the account %1; safe to delete.").arg(email));
        // The step name includes the record's path only when a record was created.
        steps.record(feedbackId.has_value(),
            QStringLiteral("send feedback") + (feedbackId ? QStringLiteral(" feedbacks/") + *feedbackId : QString()));
        if (feedbackId && backend->writeQueue()) {
            steps.start();
            const QString failure
                = co_await outboxSent(backend->writeQueue(), QStringLiteral("feedbacks/") + *feedbackId, wait);
            steps.record(failure.isEmpty(), QStringLiteral("the outbox sends it"), failure);
        }
    } else {
        steps.skip(QStringLiteral("send feedback"));
    }

    // What was written goes, whatever failed before: the account's own documents while it
    // may still write them, then the account.
    if (answerWritten) {
        steps.start();
        why.clear();
        try {
            // The answer must have left the outbox before it is deleted. This wait's result was
            // already recorded when the answer was sent, so it is ignored here.
            co_await outboxSent(backend->writeQueue(), answerPath, wait);
            co_await db.deleteAnswer(answer.answerId);
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
        steps.record(why.isEmpty(), QStringLiteral("delete the answer ") + answerPath, why);
    }
    if (feedbackId) {
        steps.start();
        why.clear();
        try {
            co_await db.deleteFeedback(*feedbackId);
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
        // A cloud project lets players write feedback and nobody but its owners remove it:
        // the record stays, and its text says where it came from.
        if (why.isEmpty())
            steps.record(true, QStringLiteral("delete the feedback feedbacks/") + *feedbackId);
        else
            steps.note(QStringLiteral("the feedback feedbacks/%1 stays (%2); its text names this check")
                           .arg(*feedbackId, why));
    }
    if (userWritten) {
        steps.start();
        why.clear();
        try {
            co_await db.deleteUser(player.uid);
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
        steps.record(why.isEmpty(), QStringLiteral("delete the user document users/") + player.uid, why);
    }
    if (account) {
        steps.start();
        why.clear();
        try {
            // The account is removed through the accounts client, by its uid.
            co_await auth->deleteUserAbstract(account->uid);
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
        steps.record(why.isEmpty(), QStringLiteral("delete the account ") + email, why);
    }

    auth.reset();
    db.reset();
    // A failed clean-up step fails the whole check, but feedback that stays behind does not.
    co_return steps.allPassed();
}

} // namespace hw
