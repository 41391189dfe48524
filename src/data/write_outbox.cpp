#include "write_outbox.h"

#include "core/debug_log.h"
#include "core/number_text.h"
#include "core/private_files.h"
#include "sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace hw {
namespace {

const Log log(QStringLiteral("outbox"));

constexpr std::array journalSuffixes { "-wal", "-shm", "-journal" };

// SQLite makes a new file readable by all (less the umask) and gives its journals the
// file's rights: an empty file made here first is a valid empty database and keeps them
// private.
void makePrivateFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFileMode))
        file.close();
    tightenPrivate(path);
    for (const char *suffix : journalSuffixes)
        tightenPrivate(path + QLatin1String(suffix));
}

QString secondsText(std::chrono::milliseconds wait)
{
    return numberText(double(wait.count()) / 1000.0);
}

} // namespace

struct WriteOutbox::Row {
    std::int64_t seq = 0;
    // None when the record cannot be read back as a write.
    std::optional<QueuedWrite> write;
};

WriteOutbox::WriteOutbox(const QString &path, OutboxBackoff backoff)
    : limits_(backoff)
{
    makePrivateFile(path);
    db_ = std::make_unique<SqliteConnection>(path);
    sqlite3_busy_timeout(db_->handle(), 5000);
    db_->scalar("PRAGMA journal_mode = WAL");
    // One commit per answer: cheap enough to wait for the disk, so that not even a power
    // cut loses an answer the game said it kept.
    db_->exec("PRAGMA synchronous = FULL");
    db_->exec("CREATE TABLE IF NOT EXISTS outbox ("
              " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
              " kind INTEGER,"
              " path TEXT,"
              " payload BLOB)");
    makePrivateFile(path);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { startSending(); });
    countKept();
    if (pendingWrites_ > 0)
        log(QStringLiteral("%1 writes wait to be sent from an earlier run").arg(numberText(pendingWrites_, 0)));
}

WriteOutbox::~WriteOutbox() = default;

QString WriteOutbox::path() const
{
    return db_->path();
}

bool WriteOutbox::enqueue(QueuedWrite write)
{
    try {
        StatementUse s = db_->use("INSERT INTO outbox (kind, path, payload) VALUES (?1, ?2, ?3)");
        s->bind(1, std::int64_t(write.kind)).bind(2, write.documentPath).bind(3, QByteArrayView(write.payload)).run();
    } catch (const StoreError &e) {
        log.error(QStringLiteral("Cannot keep the write to ") + write.documentPath, e.text());
        return false;
    }
    countKept();
    startSending();
    return true;
}

void WriteOutbox::setSender(WriteSender sender)
{
    sender_ = std::move(sender);
    startSending();
}

void WriteOutbox::onPendingAnswersChanged(std::function<void()> changed)
{
    listeners_.push_back(std::move(changed));
}

void WriteOutbox::countKept()
{
    const int answers = db_->scalar("SELECT count(*) FROM outbox WHERE kind = 0").toInt();
    pendingWrites_ = db_->scalar("SELECT count(*) FROM outbox").toInt();
    if (answers != pendingAnswers_) {
        pendingAnswers_ = answers;
        notifyAnswers();
    }
}

void WriteOutbox::notifyAnswers()
{
    // A listener may add another; the copy keeps the walk safe.
    const auto listeners = listeners_;
    for (const auto &changed : listeners)
        changed();
}

std::optional<WriteOutbox::Row> WriteOutbox::head()
{
    StatementUse s = db_->use("SELECT seq, kind, path, payload FROM outbox ORDER BY seq LIMIT 1");
    if (!s->step())
        return std::nullopt;
    Row row;
    row.seq = s->integer(0);
    const bool kindKnown = !s->isNull(1) && s->integer(1) >= 0 && s->integer(1) <= int(QueuedWrite::Kind::UserUpdate);
    if (kindKnown && !s->isNull(2) && !s->text(2).isEmpty() && !s->isNull(3)) {
        row.write = QueuedWrite { QueuedWrite::Kind(s->integer(1)), s->text(2), s->bytes(3).toByteArray() };
    }
    return row;
}

void WriteOutbox::remove(std::int64_t seq)
{
    StatementUse s = db_->use("DELETE FROM outbox WHERE seq = ?1");
    s->bind(1, seq).run();
    countKept();
}

void WriteOutbox::startSending()
{
    // One write at a time, and none while waiting out a failure: the next one would most
    // likely fail the same way, and sending it first would break the order.
    if (!sender_ || sending_ || retry_.isActive() || pendingWrites_ == 0)
        return;
    sending_ = true;
    sendAll();
}

QCoro::Task<void> WriteOutbox::sendAll()
{
    const QPointer<WriteOutbox> self(this);
    try {
        while (auto row = head()) {
            if (!row->write) {
                log(QStringLiteral("Dropped a record of the outbox that cannot be read (record %1)")
                        .arg(numberText(double(row->seq), 0)));
                remove(row->seq);
                continue;
            }
            // The outbox may be gone when the sender answers; the copy keeps the sender
            // alive until then.
            const WriteSender sender = sender_;
            WriteResult result;
            try {
                result = co_await sender(*row->write);
            } catch (const std::exception &e) {
                result = WriteResult { WriteResult::Outcome::RetryLater, QString::fromUtf8(e.what()) };
            }
            if (!self)
                co_return;
            switch (result.outcome) {
            case WriteResult::Outcome::Sent:
                backoff_ = std::chrono::milliseconds(0);
                remove(row->seq);
                break;
            case WriteResult::Outcome::Refused:
                // The service answered: the network is back, whatever it thought of this write.
                backoff_ = std::chrono::milliseconds(0);
                log(QStringLiteral("Dropped the write to %1: the store refused it: %2")
                        .arg(row->write->documentPath, result.reason));
                remove(row->seq);
                break;
            case WriteResult::Outcome::RetryLater:
                backoff_ = backoff_.count() == 0 ? limits_.first : std::min(backoff_ * 2, limits_.longest);
                log(QStringLiteral("Could not send the write to %1 (%2); trying again in %3 s")
                        .arg(row->write->documentPath, result.reason, secondsText(backoff_)));
                retry_.start(backoff_);
                sending_ = false;
                co_return;
            }
        }
    } catch (const StoreError &e) {
        // The file itself failed: what it holds stays there for the next start.
        log.error(QStringLiteral("Cannot read or update the outbox"), e.text());
    }
    sending_ = false;
}

std::unique_ptr<WriteQueue> openWriteOutbox(const QString &dataFolder)
{
    makePrivatePath(dataFolder);
    return std::make_unique<WriteOutbox>(QDir(dataFolder).filePath(QStringLiteral("outbox.sqlite")));
}

} // namespace hw
