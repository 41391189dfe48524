#include "leaderboard.h"

#include "firestore_adapter.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace hw {

bool isOnBoard(const UserModel &user, const BoardQuery &query)
{
    switch (query.board) {
    case BoardKind::Community:
        return user.communitySharing;
    case BoardKind::Organisation:
        // Exact text equality: organisations are names the players typed.
        return user.organisationSharing && user.organisation == query.organisation;
    }
    return false;
}

std::optional<BoardDelivery> BoardChanges::next(
    std::vector<BoardRow> rows, bool hasMore, std::optional<qint64> viewerRank)
{
    BoardDelivery out;
    QHash<QString, UserModel> now;
    now.reserve(qsizetype(rows.size()));
    for (BoardRow &row : rows) {
        out.order.push_back(row.key);
        const auto before = rows_.constFind(row.key);
        const bool changed = !valid_ || before == rows_.constEnd() || !(*before == row.user);
        now.insert(row.key, row.user);
        if (changed)
            out.changed.push_back(std::move(row));
    }
    out.hasMore = hasMore;
    out.viewerRank = viewerRank;
    if (valid_ && out.changed.empty() && out.order == order_ && hasMore == hasMore_ && viewerRank == viewerRank_)
        return std::nullopt;
    rows_ = std::move(now);
    order_ = out.order;
    hasMore_ = hasMore;
    viewerRank_ = viewerRank;
    valid_ = true;
    return out;
}

Subscription FirestoreAdapter::leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers)
{
    auto changes = std::make_shared<BoardChanges>();
    auto onData = [query, changes, deliver = std::move(handlers.onData)](const std::vector<UserModel> &users) {
        std::vector<BoardRow> rows;
        QSet<QString> keys;
        bool hasMore = false;
        std::optional<qint64> viewerRank;
        qint64 position = 0;
        for (const UserModel &user : users) {
            if (!isOnBoard(user, query))
                continue;
            ++position;
            if (!viewerRank && !query.viewerUid.isEmpty() && user.uid == query.viewerUid)
                viewerRank = position;
            if (qsizetype(rows.size()) >= query.limit) {
                hasMore = true;
                continue;
            }
            // The uid is the document's key; a second document with the same uid would
            // make two rows of one key.
            if (keys.contains(user.uid))
                continue;
            keys.insert(user.uid);
            rows.push_back(BoardRow { user.uid, user });
        }
        if (auto delivery = changes->next(std::move(rows), hasMore, viewerRank); delivery && deliver)
            deliver(std::move(*delivery));
    };
    auto onError = [changes, fail = std::move(handlers.onError)](const std::exception &e) {
        changes->forget();
        if (fail)
            fail(e);
    };
    return usersStream({ std::move(onData), std::move(onError) });
}

} // namespace hw
