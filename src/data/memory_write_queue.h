#pragma once

#include "write_queue.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <vector>

namespace hw {

// The writes that return at once, kept in memory and sent one at a time in the order they
// were made. A write that may succeed later is tried again after a growing pause; one the
// service refused for good is logged and dropped. Nothing survives the process: the
// persistent outbox replaces it where the game must not lose an answer across a restart.
class MemoryWriteQueue final : public QObject, public WriteQueue {
    Q_OBJECT
public:
    explicit MemoryWriteQueue(std::chrono::milliseconds firstRetry = std::chrono::seconds(2),
        std::chrono::milliseconds longestRetry = std::chrono::minutes(2));
    ~MemoryWriteQueue() override;

    bool enqueue(QueuedWrite write) override;
    void setSender(WriteSender sender) override;
    [[nodiscard]] int pendingAnswers() const override;
    void onPendingAnswersChanged(std::function<void()> changed) override;

    // Writes kept, the one being sent included.
    [[nodiscard]] qsizetype size() const { return qsizetype(writes_.size()); }

private:
    void sendNext();
    QCoro::Task<> sendFront();
    void dropFront();

    std::deque<QueuedWrite> writes_;
    WriteSender sender_;
    std::vector<std::function<void()>> listeners_;
    std::chrono::milliseconds firstRetry_;
    std::chrono::milliseconds longestRetry_;
    std::chrono::milliseconds nextRetry_;
    bool sending_ = false;
};

} // namespace hw
