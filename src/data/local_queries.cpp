#include "local_queries.h"

namespace hw {

QByteArray StoredRows::body(std::int64_t id) const
{
    StatementUse s = db_.use("SELECT body FROM documents WHERE id = ?1");
    s->bind(1, id);
    if (!s->step())
        return {};
    const QByteArrayView b = s->bytes(0);
    return QByteArray(b.data(), b.size());
}

QString StoredRows::name(std::int64_t id) const
{
    StatementUse s = db_.use("SELECT collection || '/' || key FROM documents WHERE id = ?1");
    s->bind(1, id);
    return s->step() ? s->text(0) : QString();
}

UserDocumentQuery::UserDocumentQuery(
    const StoredRows &rows, const Log &log, QString uid, UserCallback onNewUser, StreamHandlers<UserModel> handlers)
    : rows_(rows)
    , log_(log)
    , uid_(std::move(uid))
    , onNewUser_(std::move(onNewUser))
    , handlers_(std::move(handlers))
{
}

void UserDocumentQuery::run()
{
    std::optional<UserModel> user;
    std::optional<RowVersion> row;
    QString problem;
    bool missing = false;
    try {
        StatementUse s
            = rows_.connection().use("SELECT id, version, body FROM documents WHERE collection = 'users' AND key = ?1");
        s->bind(1, uid_);
        if (s->step()) {
            row = RowVersion { s->integer(0), s->integer(1) };
            const ReadRow<UserModel> &read = cache_.row(rows_, row->id, row->version, s->bytes(2));
            user = read.model;
            problem = read.error;
        } else {
            missing = true;
            problem = QStringLiteral("users/%1 does not exist").arg(uid_);
        }
    } catch (const StoreError &e) {
        cache_.abandonRun();
        log_(e.text());
        deliverError(e);
        return;
    }
    cache_.endRun();
    if (!user) {
        log_(problem);
        if (missing)
            deliverError(StoreError(problem));
        else
            deliverError(DocumentError(problem.toStdString()));
        return;
    }
    if (isCancelled() || (delivered_ && delivered_ == row))
        return;
    delivered_ = row;
    UserModel delivered;
    try {
        delivered = onNewUser_ ? onNewUser_(std::move(*user)) : std::move(*user);
    } catch (const std::exception &e) {
        // What the game does with a new user document must not end the stream.
        log_(QString::fromUtf8(e.what()));
        deliverError(e);
        return;
    }
    if (!isCancelled() && handlers_.onData)
        handlers_.onData(std::move(delivered));
}

void UserDocumentQuery::deliverError(const std::exception &e)
{
    delivered_.reset();
    if (!isCancelled() && handlers_.onError)
        handlers_.onError(e);
}

} // namespace hw
