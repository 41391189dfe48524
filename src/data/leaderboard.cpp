#include "leaderboard.h"

#include "firestore_adapter.h"

#include <QHash>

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

Subscription FirestoreAdapter::leaderboardStream(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers)
{
    // What the previous delivery held, so the next names only the rows that changed.
    struct Delivered {
        QHash<QString, UserModel> rows;
        bool valid = false;
    };
    auto delivered = std::make_shared<Delivered>();
    auto onData = [query, delivered, deliver = std::move(handlers.onData)](const std::vector<UserModel> &users) {
        BoardDelivery out;
        QHash<QString, UserModel> rows;
        qint64 position = 0;
        for (const UserModel &user : users) {
            if (!isOnBoard(user, query))
                continue;
            ++position;
            if (!out.viewerRank && !query.viewerUid.isEmpty() && user.uid == query.viewerUid)
                out.viewerRank = position;
            if (qsizetype(out.order.size()) >= query.limit) {
                out.hasMore = true;
                continue;
            }
            // The uid is the document's key; a second document with the same uid would
            // make two rows of one key.
            if (rows.contains(user.uid))
                continue;
            out.order.push_back(user.uid);
            const auto before = delivered->rows.constFind(user.uid);
            if (!delivered->valid || before == delivered->rows.constEnd() || !(*before == user))
                out.changed.push_back(BoardRow { user.uid, user });
            rows.insert(user.uid, user);
        }
        delivered->rows = std::move(rows);
        delivered->valid = true;
        if (deliver)
            deliver(std::move(out));
    };
    auto onError = [delivered, fail = std::move(handlers.onError)](const std::exception &e) {
        delivered->valid = false;
        if (fail)
            fail(e);
    };
    return usersStream({ std::move(onData), std::move(onError) });
}

} // namespace hw
