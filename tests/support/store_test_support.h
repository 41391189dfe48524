/*
 * Builds sample user, email, answer, phishing type and phishing reason documents for the store
 * tests, runs coroutine tasks to their end from plain test code, and records what streams deliver.
 * await wraps a task in a second coroutine that keeps either the result or the thrown exception.
 * It then turns the event loop until a done flag is set, and returns the result or rethrows the
 * failure. Deliveries hands out a pair of handlers that append to its values and errors and raise
 * one shared count, which waitFor and staysQuiet poll. The Deliveries object must outlive the
 * stream it feeds, because both handlers capture this.
 */
#pragma once

// Documents, delivery recorders and waits shared by the document store tests.
#include "data/firestore_adapter.h"
#include "models/doc_json.h"

#include <qcoro/qcorotask.h>

#include <QTest>

#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

namespace hw::testing {

inline DocMap userDoc(const QString &uid, std::int64_t level, double score)
{
    // Goes through UserModel so the map holds exactly the keys and encodings that the model itself
    // writes.
    UserModel u;
    u.uid = uid;
    u.name = QStringLiteral("Player ") + uid;
    u.email = uid + QStringLiteral("@example.com");
    u.level = level;
    u.score = score;
    return u.toMap();
}

inline DocMap emailDoc(
    const QString &id, const QString &language, const DocValue &lastUpdated, const DocValue &isVerified)
{
    DocMap m {
        { QStringLiteral("emailId"), id },
        { QStringLiteral("language"), language },
        { QStringLiteral("subject"), QStringLiteral("Subject of ") + id },
        { QStringLiteral("problemZones"), DocList { QStringLiteral("Subject") } },
    };
    // A null isVerified or lastUpdated leaves its key out entirely, so tests can build documents
    // that lack the field rather than hold a null in it.
    if (!isVerified.isNull())
        m.insert(QStringLiteral("isVerified"), isVerified);
    if (!lastUpdated.isNull())
        m.insert(QStringLiteral("lastUpdated"), lastUpdated);
    return m;
}

inline AnswerModel answer(const QString &answerId, const QString &userId, std::int64_t level, double score = 80.0)
{
    AnswerModel a;
    a.answerId = answerId;
    a.emailId = QStringLiteral("email-") + answerId;
    a.userId = userId;
    a.level = level;
    a.score = score;
    a.duration = 12;
    a.answer = Answer { true, { QStringLiteral("Subject") }, { QStringLiteral("reason-1") }, {} };
    return a;
}

inline DocMap typeDoc(const QString &id)
{
    return DocMap { { QStringLiteral("phishingTypeId"), id },
        { QStringLiteral("name"), QStringLiteral("Name of ") + id },
        { QStringLiteral("description"), QStringLiteral("About ") + id },
        { QStringLiteral("references"), DocList { QStringLiteral("https://example.com/") + id } } };
}

inline DocMap reasonDoc(const QString &id, const QString &scope = QStringLiteral("Subject"))
{
    return DocMap { { QStringLiteral("phishingReasonId"), id },
        { QStringLiteral("name"), QStringLiteral("Name of ") + id }, { QStringLiteral("scope"), scope } };
}

// The result of a task, or its failure rethrown. QCoro's own waitFor never returns from a
// task that fails before it first suspends.
template<typename T> T await(QCoro::Task<T> task)
{
    // A void task has no value to keep, so the slot becomes an unused bool and one declaration
    // serves both kinds of task.
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result {};
    std::exception_ptr failure;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
            } else {
                // Initialise, then move: GCC 12 destroys the result of "x = co_await …" twice.
                T value = co_await task;
                result = std::move(value);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Set on both paths, after success or after a caught failure, so the wait below ends
        // either way.
        done = true;
    };
    // The wrapper is held in a local so it stays alive while the event loop below drives it to the
    // end.
    QCoro::Task<> running = run();
    // Gives up after 30 seconds of event-loop turns; the exception ends the test instead of
    // letting it hang.
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        throw std::runtime_error("the task did not finish");
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Records what a stream delivers, in order.
template<typename T> class Deliveries {
public:
    StreamHandlers<T> handlers()
    {
        return { [this](T v) {
                    values.push_back(std::move(v));
                    ++count;
                },
            [this](const std::exception &e) {
                errors << QString::fromUtf8(e.what());
                ++count;
            } };
    }

    // Waits until the stream has delivered n times in all (values and errors).
    [[nodiscard]] bool waitFor(int n, int ms = 5000)
    {
        // Values and errors count alike, so waitFor(2) succeeds after one value and one error.
        return QTest::qWaitFor([&] { return count >= n; }, ms);
    }
    // Lets the event loop turn a while; true when nothing more arrived.
    [[nodiscard]] bool staysQuiet(int ms = 100)
    {
        const int before = count;
        QTest::qWait(ms);
        return count == before;
    }
    // Callable only after at least one value has arrived; back() on an empty vector is undefined.
    [[nodiscard]] const T &last() const { return values.back(); }

    std::vector<T> values;
    QStringList errors;
    int count = 0;
};

// Collects one member per model through a pointer to member, in the vector's order; for example,
// idsOf(answers, &AnswerModel::answerId) over answers a1 and a2 gives [a1, a2].
template<typename Model, typename Field> QStringList idsOf(const std::vector<Model> &list, Field field)
{
    QStringList out;
    for (const Model &m : list)
        out << m.*field;
    return out;
}

} // namespace hw::testing
