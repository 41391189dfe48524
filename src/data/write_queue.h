#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace hw {

// One of the writes the game makes without waiting for the store: an answer, a feedback
// record, or an update of the player's own document.
struct QueuedWrite {
    enum class Kind { Answer, Feedback, UserUpdate };

    Kind kind = Kind::Answer;
    // The document the write goes to ("answers/<id>", "feedback/<id>", "users/<uid>"),
    // for the log line of a write that is refused.
    QString documentPath;
    // Everything the sender needs to make the write again, even after a restart; the queue
    // keeps it as it is.
    QByteArray payload;
};

// What became of one attempt to send a queued write.
struct WriteResult {
    enum class Outcome {
        Sent, // the store has it
        RetryLater, // no network, a time-out, 429 or 5xx: try again later
        Refused, // the service refused it for good: log and drop it
    };

    Outcome outcome = Outcome::Sent;
    // Why it was not sent (the service's status and message); empty when it was.
    QString reason;
};

using WriteSender = std::function<QCoro::Task<WriteResult>(QueuedWrite)>;

// Where a back end puts the writes that return at once, so that they are sent in the order
// they were made and none is lost while the store cannot be reached.
class WriteQueue {
public:
    virtual ~WriteQueue() = default;

    // Keeps the write and sends it in its turn through the sender. False when it could not
    // be kept (the write then did not start).
    virtual bool enqueue(QueuedWrite write) = 0;
    // How the queue sends; it starts sending (the writes kept from an earlier run too) once
    // it has one.
    virtual void setSender(WriteSender sender) = 0;
    // How many answers are kept and not yet sent.
    [[nodiscard]] virtual int pendingAnswers() const = 0;
    // How many writes of any kind are kept and not yet sent; a queue that counts only its
    // answers reports those.
    [[nodiscard]] virtual int pendingWrites() const { return pendingAnswers(); }
    // Called on the UI thread whenever pendingAnswers() changes.
    virtual void onPendingAnswersChanged(std::function<void()> changed) = 0;
};

} // namespace hw
