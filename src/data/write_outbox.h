#pragma once

#include "write_queue.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace hw {

class SqliteConnection;

// How long the outbox waits before it tries a write again that could not be sent: the
// first wait, doubled after each failure up to the longest, and back to the first after a
// write got through.
struct OutboxBackoff {
    std::chrono::milliseconds first { 1'000 };
    std::chrono::milliseconds longest { 300'000 };
};

// The writes that return at once, kept in an SQLite file of their own until the store has
// them. A write is removed only after the sender said it was sent, so a write kept here
// survives the game being killed at any moment; a crash between the store taking a write
// and its removal here sends it once more on the next start, which is harmless because
// every write goes to a document of a fixed name (answers/<answerId>, feedbacks/<id>,
// users/<uid>) and only sets it again.
class WriteOutbox final : public QObject, public WriteQueue {
    Q_OBJECT
public:
    // Opens (or makes, private to this account) the outbox file; the writes an earlier run
    // left wait for a sender. Throws StoreError when the file cannot be opened.
    explicit WriteOutbox(const QString &path, OutboxBackoff backoff = {});
    ~WriteOutbox() override;
    WriteOutbox(const WriteOutbox &) = delete;
    WriteOutbox &operator=(const WriteOutbox &) = delete;

    bool enqueue(QueuedWrite write) override;
    void setSender(WriteSender sender) override;
    [[nodiscard]] int pendingAnswers() const override { return pendingAnswers_; }
    [[nodiscard]] int pendingWrites() const override { return pendingWrites_; }
    void onPendingAnswersChanged(std::function<void()> changed) override;

    [[nodiscard]] QString path() const;
    // The wait before the next attempt after the last failure; zero while writes go through.
    [[nodiscard]] std::chrono::milliseconds currentBackoff() const { return backoff_; }

private:
    struct Row;

    void countKept();
    std::optional<Row> head();
    void remove(std::int64_t seq);
    void startSending();
    QCoro::Task<void> sendAll();
    void notifyAnswers();

    std::unique_ptr<SqliteConnection> db_;
    OutboxBackoff limits_;
    std::chrono::milliseconds backoff_ { 0 };
    WriteSender sender_;
    QTimer retry_;
    bool sending_ = false;
    int pendingAnswers_ = 0;
    int pendingWrites_ = 0;
    std::vector<std::function<void()>> listeners_;
};

// The outbox of the cloud back end: outbox.sqlite in the data folder, beside the embedded
// store's file.
std::unique_ptr<WriteQueue> openWriteOutbox(const QString &dataFolder);

} // namespace hw
