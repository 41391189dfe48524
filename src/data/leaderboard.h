#pragma once

#include "models/user_model.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace hw {

// Which players a leaderboard lists. Both are ordered as the users query is: by level,
// then score, both descending.
enum class BoardKind {
    // Every player who shares with the community.
    Community,
    // The players of one organisation (exact text) who share with their organisation.
    Organisation,
};

// One leaderboard as a page shows it: its first rows only, and where the viewer stands.
struct BoardQuery {
    BoardKind board = BoardKind::Community;
    QString organisation; // the organisation board's
    QString viewerUid;
    int limit = 50; // the first rows delivered
    bool operator==(const BoardQuery &) const = default;
};

// A row of a board: the document's key and the player it holds.
struct BoardRow {
    QString key;
    UserModel user;
};

// One delivery of a board. Rows that did not change since the stream's previous delivery
// are named in `order` only, so a player's answer costs one row, not the board.
struct BoardDelivery {
    // The keys of the board's first rows (at most the query's limit), in board order.
    std::vector<QString> order;
    // The rows of `order` that are new or changed since the previous delivery; every row
    // on the first delivery and on the one after a failed delivery.
    std::vector<BoardRow> changed;
    // The board has rows after these.
    bool hasMore = false;
    // The viewer's rank on the board, 1 for the first; none when the viewer is not on it.
    std::optional<qint64> viewerRank;
};

// Whether the player is on the board: the rule both the store's query and a filter over
// the whole users list follow.
bool isOnBoard(const UserModel &user, const BoardQuery &query);

// What a board stream delivered last, for back ends that read a board's rows whole: the
// next delivery names only the rows that are new or differ.
class BoardChanges {
public:
    // The delivery of this reading, or none when it would tell the subscriber nothing new.
    // rows are the board's first rows in board order, one per key.
    std::optional<BoardDelivery> next(std::vector<BoardRow> rows, bool hasMore, std::optional<qint64> viewerRank);
    // After a failed delivery, the next one names every row again.
    void forget() { valid_ = false; }

private:
    QHash<QString, UserModel> rows_;
    std::vector<QString> order_;
    bool hasMore_ = false;
    std::optional<qint64> viewerRank_;
    bool valid_ = false;
};

} // namespace hw
