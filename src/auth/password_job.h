#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace hw::passwords {

// One password hashing or verification on a thread of its own, so the interface keeps
// drawing for the moment Argon2id takes (and the memory it holds meanwhile). finished()
// arrives on the thread that made the job; await it with qCoro(job, &PasswordJob::finished).
// A plain worker with a signal rather than a coroutine over a future: the latter with a
// capturing lambda is what GCC 12 miscompiles. Destroying the job waits for its thread.
class PasswordJob : public QObject {
    Q_OBJECT
public:
    static std::unique_ptr<PasswordJob> hash(const QString &password);
    static std::unique_ptr<PasswordJob> verify(const QByteArray &encoded, const QString &password);
    ~PasswordJob() override;

    [[nodiscard]] bool isFinished() const { return finished_; }
    // hash: the encoded hash; empty when it failed (then error() says why).
    [[nodiscard]] const QByteArray &encoded() const { return encoded_; }
    // verify: whether the password matched.
    [[nodiscard]] bool matches() const { return matches_; }
    [[nodiscard]] const QString &error() const { return error_; }

signals:
    void finished();

private:
    enum class Kind { Hash, Verify };
    PasswordJob(Kind kind, const QByteArray &encoded, const QString &password);
    void run();
    void start();

    Kind kind_;
    QString password_;
    QByteArray encoded_;
    bool matches_ = false;
    QString error_;
    bool finished_ = false;
    QThread *thread_ = nullptr;
};

} // namespace hw::passwords
