/*
 * Wraps QtKeychain's read, write and delete jobs as coroutines. Each call builds a job for
 * service_ and the key, refuses the insecure fallback, and runs it through finish, which waits at
 * most limit_. A read or write that times out or meets an error other than a missing entry sets
 * unavailable_. From then on every call returns Unavailable at once, without starting a job.
 */
#include "desktop_secret_vault.h"

#include "core/debug_log.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace hw {
namespace {

const Log log(QStringLiteral("auth"));

// Runs a job to its end or to the limit. A job still running at the limit is left to
// delete itself whenever it ends; the result then is none.
template<typename JobType>
QCoro::Task<std::unique_ptr<JobType>> finish(std::unique_ptr<JobType> job, std::chrono::milliseconds limit)
{
    // With auto-delete off, the job survives its finished signal, so its error and data can still
    // be read; the unique_ptr owns it meanwhile.
    job->setAutoDelete(false);
    // The wait is connected before the job starts, so even a job that ends at once is seen.
    auto waiting = qCoro(static_cast<QKeychain::Job *>(job.get()), &QKeychain::Job::finished, limit);
    job->start();
    const auto ended = co_await std::move(waiting);
    // ended is empty when the limit passed before finished.
    if (!ended) {
        // Ownership goes back to the job itself, so it is freed when it finally finishes rather
        // than destroyed while still running.
        job->setAutoDelete(true);
        (void)job.release(); // NOLINT(bugprone-unused-return-value): the running job deletes itself
        co_return std::unique_ptr<JobType>();
    }
    co_return std::move(job);
}

// Only EntryNotFound counts as Missing; every other error means the secret service cannot be used.
SecretVault::Outcome outcomeOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretVault::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretVault::Outcome::Missing;
    default:
        return SecretVault::Outcome::Unavailable;
    }
}

} // namespace

DesktopSecretVault::DesktopSecretVault(QString service, std::chrono::milliseconds limit)
    : service_(std::move(service))
    , limit_(limit)
{
}

QCoro::Task<SecretVault::ReadResult> DesktopSecretVault::read(QString key)
{
    if (unavailable_)
        co_return ReadResult { Outcome::Unavailable, {} };
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
    job->setInsecureFallback(false);
    job->setKey(key);
    auto ended = co_await finish(std::move(job), limit_);
    if (!ended) {
        unavailable_ = true;
        log(QStringLiteral("The secret service did not answer"));
        co_return ReadResult { Outcome::Unavailable, {} };
    }
    const Outcome outcome = outcomeOf(*ended);
    if (outcome == Outcome::Unavailable) {
        unavailable_ = true;
        log.error(QStringLiteral("The secret service cannot be used"), ended->errorString());
    }
    // Bytes are returned only for Done; a missing entry gives Missing with empty data and leaves
    // the vault usable.
    co_return ReadResult { outcome, outcome == Outcome::Done ? ended->binaryData() : QByteArray() };
}

QCoro::Task<SecretVault::Outcome> DesktopSecretVault::write(QString key, QByteArray secret)
{
    if (unavailable_)
        co_return Outcome::Unavailable;
    auto job = std::make_unique<QKeychain::WritePasswordJob>(service_);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setBinaryData(secret);
    auto ended = co_await finish(std::move(job), limit_);
    // Any failure, a timeout included, is reported as Unavailable and disables the vault for later
    // calls.
    const Outcome outcome = ended ? outcomeOf(*ended) : Outcome::Unavailable;
    if (outcome != Outcome::Done) {
        unavailable_ = true;
        log.error(QStringLiteral("The secret service cannot be used"),
            ended ? ended->errorString() : QStringLiteral("it did not answer"));
        co_return Outcome::Unavailable;
    }
    co_return outcome;
}

QCoro::Task<SecretVault::Outcome> DesktopSecretVault::remove(QString key)
{
    if (unavailable_)
        co_return Outcome::Unavailable;
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
    job->setInsecureFallback(false);
    job->setKey(key);
    auto ended = co_await finish(std::move(job), limit_);
    // A failed delete is passed on but never marks the vault unavailable.
    co_return ended ? outcomeOf(*ended) : Outcome::Unavailable;
}

} // namespace hw
