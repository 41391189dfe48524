#pragma once

#include "core/debug_log.h"
#include "live_query.h"
#include "models/doc_json.h"
#include "models/document_reader.h"
#include "sqlite_connection.h"

#include <QHash>

#include <optional>
#include <string>
#include <vector>

namespace hw {

// Rows of the documents table, looked up by id, for queries that did not read them yet.
class StoredRows {
public:
    explicit StoredRows(SqliteConnection &db)
        : db_(db)
    {
    }
    [[nodiscard]] QByteArray body(std::int64_t id) const;
    // "collection/key", for messages about the row.
    [[nodiscard]] QString name(std::int64_t id) const;
    [[nodiscard]] SqliteConnection &connection() const { return db_; }

private:
    SqliteConnection &db_;
};

// One row of a result as it was read: which document, which content.
struct RowVersion {
    std::int64_t id = 0;
    std::int64_t version = 0;
    bool operator==(const RowVersion &) const = default;
};

// Reads one stored body with Model's reader. A body that is not a JSON object, or that
// breaks a reading rule, gives the reader's error, named after the row.
template<typename Model> struct ReadRow {
    std::optional<Model> model;
    QString error;

    static ReadRow read(const StoredRows &rows, std::int64_t id, QByteArrayView body, docjson::KeyMemory &keys)
    {
        try {
            // A model that reads its own JSON may leave parts of it for later.
            if constexpr (requires { Model::fromJson(body, &keys); }) {
                std::optional<Model> model = Model::fromJson(body, &keys);
                if (!model)
                    throw DocumentError(notADocument);
                return ReadRow { std::move(model), {} };
            } else {
                const DocValue value = docjson::parse(body, &keys);
                if (!value.isMap())
                    throw DocumentError(notADocument);
                return ReadRow { Model::fromMap(value.toMap()), {} };
            }
        } catch (const DocumentError &e) {
            return refused(rows, id, e);
        } catch (const JsonError &e) {
            return refused(rows, id, e);
        }
    }

private:
    static constexpr const char *notADocument = "the stored value is not a document";

    static ReadRow refused(const StoredRows &rows, std::int64_t id, const std::exception &e)
    {
        return ReadRow { std::nullopt, rows.name(id) + QStringLiteral(": ") + QString::fromUtf8(e.what()) };
    }
};

// The models read by the previous run of a query, by row id and version. A run after a
// write reads only the rows whose version changed, yet delivers the whole result.
template<typename Model> class RowCache {
public:
    // Valid until the next call: a new row may move the others.
    const ReadRow<Model> &row(
        const StoredRows &rows, std::int64_t id, std::int64_t version, std::optional<QByteArrayView> body)
    {
        auto it = rows_.find(id);
        if (it != rows_.end() && it->version == version) {
            it->run = run_;
            return it->row;
        }
        const QByteArray fetched = body ? QByteArray() : rows.body(id);
        Cached read { version, run_, ReadRow<Model>::read(rows, id, body ? *body : fetched, keys_) };
        if (it != rows_.end())
            *it = std::move(read);
        else
            it = rows_.emplace(id, std::move(read));
        return it->row;
    }
    [[nodiscard]] bool isEmpty() const { return rows_.isEmpty(); }
    // Rows not seen in this run are gone from the result; forget them. Each row stays where
    // it is, rather than moving to a table of this run.
    void endRun()
    {
        rows_.removeIf([this](const auto &entry) { return entry.value().run != run_; });
        ++run_;
    }
    // A run that failed half-way: what it read stays, and so does what it did not reach.
    void abandonRun() { ++run_; }

private:
    struct Cached {
        std::int64_t version = 0;
        std::uint64_t run = 0; // the last run that had the row
        ReadRow<Model> row;
    };
    QHash<std::int64_t, Cached> rows_;
    std::uint64_t run_ = 0;
    // The rows of one query share their keys' texts and their short values.
    docjson::KeyMemory keys_;
};

// What a list query does with a document its reader refuses.
enum class Unreadable { FailDelivery, LeaveOut };

// A live query for a list of documents. Its SQL selects id, version and, when ?1 is true,
// the body; further parameters are bound by bindRest.
template<typename Model> class ListQuery final : public LiveQuery {
public:
    using Binder = std::function<void(Statement &)>;

    ListQuery(const StoredRows &rows, const Log &log, std::string sql, Binder bindRest, Unreadable unreadable,
        StreamHandlers<std::vector<Model>> handlers)
        : rows_(rows)
        , log_(log)
        , sql_(std::move(sql))
        , bindRest_(std::move(bindRest))
        , unreadable_(unreadable)
        , handlers_(std::move(handlers))
    {
    }

    void run() override
    {
        std::vector<Model> result;
        std::vector<RowVersion> rows;
        // A result is usually about as long as the last one.
        if (delivered_) {
            result.reserve(delivered_->size());
            rows.reserve(delivered_->size());
        }
        QString refusal;
        try {
            // A first run reads every body in the query itself; later runs skip the
            // bodies and fetch only those of changed rows.
            const bool withBodies = cache_.isEmpty();
            StatementUse s = rows_.connection().use(sql_);
            s->bind(1, std::int64_t(withBodies));
            if (bindRest_)
                bindRest_(*s);
            while (s->step()) {
                const auto body = withBodies ? std::optional<QByteArrayView>(s->bytes(2)) : std::nullopt;
                rows.push_back({ s->integer(0), s->integer(1) });
                const ReadRow<Model> &row = cache_.row(rows_, rows.back().id, rows.back().version, body);
                if (row.model) {
                    result.push_back(*row.model);
                } else if (unreadable_ == Unreadable::LeaveOut) {
                    log_(row.error);
                } else if (refusal.isEmpty()) {
                    refusal = row.error;
                }
            }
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
        // A write that could have changed the result but did not (another level's answer)
        // delivers nothing, as on the cloud.
        if (delivered_ && *delivered_ == rows)
            return;
        delivered_ = std::move(rows);
        if (!isCancelled() && handlers_.onData)
            handlers_.onData(std::move(result));
    }

private:
    void deliverError(const std::exception &e)
    {
        delivered_.reset();
        if (!isCancelled() && handlers_.onError)
            handlers_.onError(e);
    }

    const StoredRows &rows_;
    const Log &log_;
    std::string sql_;
    Binder bindRest_;
    Unreadable unreadable_;
    StreamHandlers<std::vector<Model>> handlers_;
    RowCache<Model> cache_;
    std::optional<std::vector<RowVersion>> delivered_; // the rows of the last data delivery
};

// A leaderboard's first rows and the viewer's rank, filtered, ordered and bounded in SQL:
// its cost follows the rows shown, not the number of players. A run after a write reads
// only the bodies of rows whose version changed, and delivers only those rows.
class LiveBoard final : public LiveQuery {
public:
    LiveBoard(const StoredRows &rows, const Log &log, BoardQuery query, StreamHandlers<BoardDelivery> handlers);
    void run() override;

private:
    struct Ranked {
        std::vector<RowVersion> rows;
        bool hasMore = false;
        std::optional<qint64> viewerRank;
        bool operator==(const Ranked &) const = default;
    };
    void deliverError(const std::exception &e);
    [[nodiscard]] std::optional<qint64> viewerRank(const std::vector<QString> &keys);

    const StoredRows &rows_;
    const Log &log_;
    BoardQuery query_;
    StreamHandlers<BoardDelivery> handlers_;
    RowCache<UserModel> cache_;
    std::optional<Ranked> delivered_;
};

// The live query for the player's own user document.
class UserDocumentQuery final : public LiveQuery {
public:
    UserDocumentQuery(const StoredRows &rows, const Log &log, QString uid, UserCallback onNewUser,
        StreamHandlers<UserModel> handlers);
    void run() override;
    [[nodiscard]] bool isSingleDocument() const override { return true; }

private:
    void deliverError(const std::exception &e);

    const StoredRows &rows_;
    const Log &log_;
    QString uid_;
    UserCallback onNewUser_;
    StreamHandlers<UserModel> handlers_;
    RowCache<UserModel> cache_;
    std::optional<RowVersion> delivered_;
};

} // namespace hw
