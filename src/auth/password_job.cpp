/*
 * Runs one hash or verify from password_hash on a QThread made for the job. The static factories
 * build the job and start its thread before handing it back. run fills encoded_, matches_ or
 * error_ on that thread. The thread's finished signal reaches the job through a queued connection,
 * sets finished_ and is re-emitted. The destructor joins the thread, so dropping the job blocks
 * until the work has ended.
 */
#include "password_job.h"

#include "password_hash.h"

#include <QThread>

#include <stdexcept>

namespace hw::passwords {

PasswordJob::PasswordJob(Kind kind, const QByteArray &encoded, const QString &password)
    : kind_(kind)
    , password_(password)
    , encoded_(encoded)
{
}

std::unique_ptr<PasswordJob> PasswordJob::hash(const QString &password)
{
    std::unique_ptr<PasswordJob> job(new PasswordJob(Kind::Hash, {}, password));
    job->start();
    return job;
}

std::unique_ptr<PasswordJob> PasswordJob::verify(const QByteArray &encoded, const QString &password)
{
    std::unique_ptr<PasswordJob> job(new PasswordJob(Kind::Verify, encoded, password));
    job->start();
    return job;
}

void PasswordJob::start()
{
    // The thread touches only the job's inputs and results until it ends; the job reads
    // them after the thread's finished signal, which orders the two.
    thread_ = QThread::create([this] { run(); });
    connect(thread_, &QThread::finished, this, [this] {
        finished_ = true;
        emit finished();
    });
    thread_->start();
}

PasswordJob::~PasswordJob()
{
    if (thread_) {
        // Deleting a QThread that still runs aborts the program, so the destructor waits first,
        // even when the result is no longer wanted.
        thread_->wait();
        delete thread_;
    }
}

void PasswordJob::run()
{
    try {
        if (kind_ == Kind::Hash)
            encoded_ = passwords::hash(password_);
        else
            matches_ = passwords::verify(encoded_, password_);
    } catch (const std::exception &e) {
        // A failed hash leaves encoded_ empty and a failed verify reports no match, so a caller
        // that skips error() still gets a safe negative.
        encoded_.clear();
        matches_ = false;
        error_ = QString::fromUtf8(e.what());
    }
}

} // namespace hw::passwords
