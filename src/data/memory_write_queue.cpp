/*
 * Keeps writes in a deque and sends the front one at a time through the sender. enqueue and
 * setSender only schedule sendNext on the event loop, and sending_ stops a second send from
 * starting while one is awaited. When the outcome arrives, the front is dropped and the next send
 * starts, or a retry is scheduled after a pause that doubles up to longestRetry. Listeners hear
 * each time an answer write joins or leaves the queue.
 */
#include "memory_write_queue.h"

#include "core/debug_log.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace hw {
namespace {

const Log log(QStringLiteral("store"));

} // namespace

MemoryWriteQueue::MemoryWriteQueue(std::chrono::milliseconds firstRetry, std::chrono::milliseconds longestRetry)
    : firstRetry_(firstRetry)
    , longestRetry_(longestRetry)
    , nextRetry_(firstRetry)
{
}

MemoryWriteQueue::~MemoryWriteQueue() = default;

bool MemoryWriteQueue::enqueue(QueuedWrite write)
{
    const bool answer = write.kind == QueuedWrite::Kind::Answer;
    writes_.push_back(std::move(write));
    // Only answer writes change the pending count, so other kinds notify nobody.
    if (answer)
        for (const auto &changed : listeners_)
            changed();
    // From the event loop: the write returns before anything is sent.
    QTimer::singleShot(0, this, &MemoryWriteQueue::sendNext);
    return true;
}

void MemoryWriteQueue::setSender(WriteSender sender)
{
    sender_ = std::move(sender);
    QTimer::singleShot(0, this, &MemoryWriteQueue::sendNext);
}

int MemoryWriteQueue::pendingAnswers() const
{
    return int(std::count_if(
        writes_.begin(), writes_.end(), [](const QueuedWrite &w) { return w.kind == QueuedWrite::Kind::Answer; }));
}

void MemoryWriteQueue::onPendingAnswersChanged(std::function<void()> changed)
{
    listeners_.push_back(std::move(changed));
}

void MemoryWriteQueue::sendNext()
{
    // Nothing to do while a send is in flight, before a sender exists, or when the queue is empty;
    // the end of a send calls this again.
    if (sending_ || !sender_ || writes_.empty())
        return;
    sending_ = true;
    sendFront();
}

QCoro::Task<> MemoryWriteQueue::sendFront()
{
    // The queue may be destroyed while the send is awaited, and then its members must not be
    // touched.
    const QPointer<MemoryWriteQueue> alive(this);
    WriteResult result;
    try {
        result = co_await sender_(writes_.front());
    } catch (const std::exception &e) {
        result = { WriteResult::Outcome::RetryLater, QString::fromUtf8(e.what()) };
    }
    if (!alive)
        co_return;
    // Cleared before the outcome is handled so that sendNext below, or the retry timer, can start
    // the next send.
    sending_ = false;
    switch (result.outcome) {
    case WriteResult::Outcome::Sent:
        nextRetry_ = firstRetry_;
        dropFront();
        sendNext();
        break;
    case WriteResult::Outcome::Refused:
        log(QStringLiteral("The write to %1 was refused and is dropped: %2")
                .arg(writes_.front().documentPath, result.reason));
        nextRetry_ = firstRetry_;
        dropFront();
        sendNext();
        break;
    case WriteResult::Outcome::RetryLater:
        log(QStringLiteral("The write to %1 waits to be sent again: %2")
                .arg(writes_.front().documentPath, result.reason));
        QTimer::singleShot(nextRetry_, this, &MemoryWriteQueue::sendNext);
        // With the defaults of 2 s and 2 min the pauses run 2, 4, 8, 16, 32, 64 and then 120 s for
        // every later retry, until a send succeeds or is refused and the pause returns to
        // firstRetry.
        nextRetry_ = std::min(nextRetry_ * 2, longestRetry_);
        break;
    }
}

void MemoryWriteQueue::dropFront()
{
    const bool answer = writes_.front().kind == QueuedWrite::Kind::Answer;
    writes_.pop_front();
    if (answer)
        for (const auto &changed : listeners_)
            changed();
}

} // namespace hw
