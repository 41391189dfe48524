/*
 * Runs the live query for one user document and the live leaderboard against the documents table,
 * each keeping a RowCache so that a run after a write parses only rows whose version changed. A
 * run reads inside a try block, then ends the cache's run, or abandons it when the store failed. A
 * body the reader refused fails the whole delivery with a DocumentError. Data is delivered only
 * when the row ids and versions differ from the last delivery, and every error clears that record
 * so the next good run delivers again.
 */
#include "local_queries.h"

namespace hw {
namespace {

// The rows of a board in SQL, on the table named by alias. The terms are those of the
// board indexes (ensureQueryIndexes), so a query with them reads the index alone; the
// organisation is ?3 and missing counts as empty, as the user reader has it.
std::string boardFilter(BoardKind board, const char *alias)
{
    const std::string a(alias);
    std::string sql = a + ".user_listed AND json_type(" + a + ".body, '$.";
    // With alias "d" the community board gives "d.user_listed AND json_type(d.body,
    // '$.communitySharing') = 'true'"; json_type answers 'true' only for a JSON true, so a string
    // "true" or a 1 does not count as sharing.
    if (board == BoardKind::Community)
        return sql + "communitySharing') = 'true'";
    // Only this form uses ?3, so callers bind the organisation just for the organisation board;
    // ifnull makes a user without an organisation match the empty organisation.
    return sql + "organisationSharing') = 'true' AND ifnull(json_extract(" + a + ".body, '$.organisation'), '') = ?3";
}

} // namespace

// An empty array when the row no longer exists.
QByteArray StoredRows::body(std::int64_t id) const
{
    StatementUse s = db_.use("SELECT body FROM documents WHERE id = ?1");
    s->bind(1, id);
    if (!s->step())
        return {};
    // Copied because the view points into the cached statement's memory, which its next use
    // overwrites.
    const QByteArrayView b = s->bytes(0);
    return QByteArray(b.data(), b.size());
}

QString StoredRows::name(std::int64_t id) const
{
    StatementUse s = db_.use("SELECT collection || '/' || key FROM documents WHERE id = ?1");
    s->bind(1, id);
    // An empty name when the row no longer exists.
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
            // The body was selected with the row, so a changed version is parsed from it without a
            // second lookup, and an unchanged one reuses the cached model.
            const ReadRow<UserModel> &read = cache_.row(rows_, row->id, row->version, s->bytes(2));
            user = read.model;
            problem = read.error;
        } else {
            missing = true;
            problem = QStringLiteral("users/%1 does not exist").arg(uid_);
        }
    } catch (const StoreError &e) {
        // The run stopped part-way, so the cache keeps every row rather than forgetting those not
        // reached.
        cache_.abandonRun();
        log_(e.text());
        deliverError(e);
        return;
    }
    // A missing user leaves no row marked in this run, so the cache forgets the old document.
    cache_.endRun();
    if (!user) {
        log_(problem);
        // A missing document goes out as a StoreError and a refused body as a DocumentError, so
        // the handlers can tell the two apart.
        if (missing)
            deliverError(StoreError(problem));
        else
            deliverError(DocumentError(problem.toStdString()));
        return;
    }
    // Same id and version as the last delivery means nothing changed, so the stream stays quiet.
    if (isCancelled() || (delivered_ && delivered_ == row))
        return;
    // Recorded before onNewUser runs; if that callback throws, deliverError clears it, so the next
    // run delivers the same row again.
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

namespace hw {

LiveBoard::LiveBoard(const StoredRows &rows, const Log &log, BoardQuery query, StreamHandlers<BoardDelivery> handlers)
    : rows_(rows)
    , log_(log)
    , query_(std::move(query))
    , handlers_(std::move(handlers))
{
}

// Players before the viewer on the board, counted in the board's index; none when the
// viewer is not on the board.
std::optional<qint64> LiveBoard::viewerRank(const std::vector<QString> &keys)
{
    // With no viewer named there is no rank to give.
    if (query_.viewerUid.isEmpty())
        return std::nullopt;
    // A viewer already among the shown rows needs no SQL: as the third key the viewer is rank 3.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == query_.viewerUid)
            return qint64(i) + 1;
    // Counts 0 when the viewer is not on this board, which yields no rank.
    const std::string viewer = "SELECT count(*) FROM documents AS v WHERE v.collection = 'users' AND v.key = ?1 AND "
        + boardFilter(query_.board, "v");
    // The row-value comparison follows the board's order of level, score and key, all descending.
    // A player with level 5, score 100 and key "c" is ahead of a viewer with 5, 100 and "b", so
    // rank is this count plus 1.
    const std::string before = "SELECT count(*) FROM documents AS v, documents AS d WHERE v.collection = 'users' "
                               "AND v.key = ?1 AND "
        + boardFilter(query_.board, "v") + " AND " + boardFilter(query_.board, "d")
        + " AND (d.user_level, d.user_score, d.key) > (v.user_level, v.user_score, v.key)";
    for (const std::string *sql : { &viewer, &before }) {
        StatementUse s = rows_.connection().use(*sql);
        s->bind(1, query_.viewerUid);
        if (query_.board == BoardKind::Organisation)
            s->bind(3, query_.organisation);
        // count(*) always yields one row, so the step's result needs no check.
        s->step();
        const qint64 n = s->integer(0);
        if (sql == &viewer && n == 0)
            return std::nullopt;
        if (sql == &before)
            return n + 1;
    }
    return std::nullopt;
}

void LiveBoard::run()
{
    BoardDelivery out;
    Ranked ranked;
    QString refusal;
    try {
        // Only the first run selects bodies; later runs get NULL from the CASE and fetch bodies
        // only for rows whose version changed.
        const bool withBodies = cache_.isEmpty();
        QHash<std::int64_t, std::int64_t> known; // id to version, as last delivered
        if (delivered_)
            for (const RowVersion &r : delivered_->rows)
                known.insert(r.id, r.version);
        StatementUse s = rows_.connection().use("SELECT id, version, CASE WHEN ?1 THEN body END, key FROM documents "
                                                "AS d WHERE "
            + boardFilter(query_.board, "d") + " ORDER BY user_level DESC, user_score DESC, key DESC LIMIT ?2");
        // One row more than the limit is read to learn whether more exist: a limit of 10 reads up
        // to 11, and the 11th only sets hasMore.
        s->bind(1, std::int64_t(withBodies)).bind(2, std::int64_t(query_.limit) + 1);
        if (query_.board == BoardKind::Organisation)
            s->bind(3, query_.organisation);
        while (s->step()) {
            if (qsizetype(ranked.rows.size()) >= query_.limit) {
                ranked.hasMore = true;
                break;
            }
            const RowVersion row { s->integer(0), s->integer(1) };
            const auto body = withBodies ? std::optional<QByteArrayView>(s->bytes(2)) : std::nullopt;
            const ReadRow<UserModel> &read = cache_.row(rows_, row.id, row.version, body);
            ranked.rows.push_back(row);
            out.order.push_back(s->text(3));
            // An unreadable row still takes its place in the order and in the versions, but the
            // first such error fails the whole delivery after the loop.
            if (!read.model) {
                if (refusal.isEmpty())
                    refusal = read.error;
                continue;
            }
            // Only new or changed rows are sent as changed: a row delivered at version 3 and now
            // at version 4 is sent, one still at version 3 is not.
            if (known.value(row.id, -1) != row.version)
                out.changed.push_back(BoardRow { out.order.back(), *read.model });
        }
        // Ends this statement's read before the rank queries use the same connection.
        s->reset();
        ranked.viewerRank = viewerRank(out.order);
    } catch (const StoreError &e) {
        cache_.abandonRun();
        log_(e.text());
        deliverError(e);
        return;
    }
    cache_.endRun();
    if (!refusal.isEmpty()) {
        log_(refusal);
        deliverError(DocumentError(refusal.toStdString()));
        return;
    }
    // The rows, hasMore and rank all equal to the last delivery means nothing is sent.
    if (delivered_ && *delivered_ == ranked)
        return;
    out.hasMore = ranked.hasMore;
    out.viewerRank = ranked.viewerRank;
    delivered_ = std::move(ranked);
    if (!isCancelled() && handlers_.onData)
        handlers_.onData(std::move(out));
}

void LiveBoard::deliverError(const std::exception &e)
{
    delivered_.reset();
    if (!isCancelled() && handlers_.onError)
        handlers_.onError(e);
}

} // namespace hw
