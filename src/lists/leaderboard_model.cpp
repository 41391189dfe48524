/*
 * Holds one page of a store-ordered leaderboard as a list model. Each setter clears the rows and
 * queues one subscription. subscribe opens a query bounded by limit_, and every delivery goes
 * through apply: apply merges the changed user documents into users_, and reorder brings keys_ to
 * the delivered order with row signals. fetchMore raises the limit by one page and opens the query
 * again without clearing the rows. After apply, users_ holds documents only for keys in keys_,
 * while hasMore_ and viewerRank_ follow the latest delivery.
 */
#include "leaderboard_model.h"

#include "controllers/user_controller.h"
#include "core/debug_log.h"

#include <QSet>

#include <algorithm>
#include <climits>

namespace hw {
namespace {

const Log log(QStringLiteral("data"));

} // namespace

LeaderboardModel::LeaderboardModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

LeaderboardModel::~LeaderboardModel() = default;

void LeaderboardModel::setSource(UserController *source)
{
    if (source == source_)
        return;
    source_ = source;
    reopen();
    emit sourceChanged();
}

void LeaderboardModel::setBoard(Board board)
{
    if (board == board_)
        return;
    board_ = board;
    reopen();
    emit boardChanged();
}

void LeaderboardModel::setOrganisation(const QString &organisation)
{
    if (organisation == organisation_)
        return;
    organisation_ = organisation;
    reopen();
    emit organisationChanged();
}

void LeaderboardModel::setViewerUid(const QString &uid)
{
    if (uid == viewerUid_)
        return;
    viewerUid_ = uid;
    reopen();
    emit viewerUidChanged();
}

void LeaderboardModel::setPageSize(int rows)
{
    // Sizes below 1 are clamped, so 0 or -5 becomes 1.
    rows = std::max(rows, 1);
    if (rows == pageSize_)
        return;
    pageSize_ = rows;
    reopen();
    emit pageSizeChanged();
}

void LeaderboardModel::reopen()
{
    // The old query is cancelled before its rows are dropped.
    subscription_.cancel();
    // A reset is sent only when something was shown; an empty model stays quiet.
    if (!keys_.empty() || viewerRank_ != 0 || hasMore_) {
        beginResetModel();
        keys_.clear();
        users_.clear();
        hasMore_ = false;
        endResetModel();
        emit countChanged();
        // exchange returns the old rank, so the signal goes out only when it was not 0.
        if (std::exchange(viewerRank_, 0) != 0)
            emit viewerRankChanged();
    }
    // The limit goes back to a single page for the new query.
    limit_ = pageSize_;
    waiting_ = false;
    // When a subscribe is already queued, it will read the current properties, so setting board,
    // organisation and viewer in one pass opens the query once.
    if (std::exchange(reopenQueued_, true))
        return;
    // The queued call runs on a later event-loop pass. With this as the context object, it is
    // dropped if the model is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            reopenQueued_ = false;
            subscribe();
        },
        Qt::QueuedConnection);
}

void LeaderboardModel::subscribe()
{
    subscription_.cancel();
    // Without a source, or with NoBoard, the query stays closed and the rows empty.
    if (!source_ || board_ == NoBoard)
        return;
    BoardQuery query;
    query.board = board_ == OrganisationBoard ? BoardKind::Organisation : BoardKind::Community;
    query.organisation = organisation_;
    query.viewerUid = viewerUid_;
    query.limit = limit_;
    // Both a throw while opening and an error reported later through the second callback are only
    // logged; the rows stay as they were.
    try {
        subscription_ = source_->openLeaderboard(query,
            { [this](BoardDelivery delivery) { apply(std::move(delivery)); },
                [](const std::exception &e) {
                    log.error(QStringLiteral("Failed to stream the leaderboard"), QString::fromUtf8(e.what()));
                } });
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to stream the leaderboard"), QString::fromUtf8(e.what()));
    }
}

bool LeaderboardModel::canFetchMore(const QModelIndex &parent) const
{
    // More rows only at the top level, when the last delivery said there are more and no larger
    // query is outstanding.
    return !parent.isValid() && hasMore_ && !waiting_;
}

void LeaderboardModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The rows shown stay until the larger query delivers; it names again only what changed.
    waiting_ = true;
    // For example, with 50 rows shown and a page of 50, the limit becomes 100. waiting_ blocks
    // further requests until apply clears it.
    limit_ = int(keys_.size()) + pageSize_;
    subscribe();
}

void LeaderboardModel::apply(BoardDelivery delivery)
{
    QSet<QString> edited;
    // Unknown keys are stored. Known keys are replaced only when the document differs, and only
    // those are marked for dataChanged.
    for (BoardRow &row : delivery.changed) {
        auto it = users_.find(row.key);
        if (it == users_.end()) {
            users_.emplace(row.key, std::move(row.user));
        } else if (!(*it == row.user)) {
            *it = std::move(row.user);
            edited.insert(row.key);
        }
    }
    // A row the store named without its document, which only a faulty back end does, is
    // left out rather than shown empty.
    std::erase_if(delivery.order, [this](const QString &key) { return !users_.contains(key); });

    const int before = count();
    reorder(delivery.order);
    // Sent after reorder, so the rows are at their final positions.
    for (int row = 0; row < count(); ++row)
        if (edited.contains(keys_[std::size_t(row)]))
            emit dataChanged(index(row), index(row));
    // Drops the documents of rows no longer on the board.
    const QSet<QString> kept(keys_.begin(), keys_.end());
    users_.removeIf([&kept](const auto &entry) { return !kept.contains(entry.key()); });

    hasMore_ = delivery.hasMore;
    waiting_ = false;
    if (count() != before)
        emit countChanged();
    // A missing rank becomes 0, and a rank beyond int range is clamped to INT_MAX.
    const int rank = delivery.viewerRank ? int(std::min<qint64>(*delivery.viewerRank, INT_MAX)) : 0;
    if (rank != viewerRank_) {
        viewerRank_ = rank;
        emit viewerRankChanged();
    }
}

// Takes the rows to the delivered order with the fewest signals a view needs: rows gone are
// removed, rows that moved are moved, new rows inserted, and the ranks of the rows from the
// first change on are told, since a rank is a position.
void LeaderboardModel::reorder(const std::vector<QString> &order)
{
    const QSet<QString> wanted(order.begin(), order.end());
    int firstChange = count();
    // Rows are removed from the end so lower indices stay valid, and a run of unwanted rows goes
    // in one removal. For example, with keys a,b,c,d and wanted {a,d}: at row 2, c extends back to
    // b, rows 1–2 are removed, row becomes 1, and the loop goes on at 0.
    for (int row = count() - 1; row >= 0; --row) {
        if (wanted.contains(keys_[std::size_t(row)]))
            continue;
        int first = row;
        while (first > 0 && !wanted.contains(keys_[std::size_t(first - 1)]))
            --first;
        beginRemoveRows({}, first, row);
        keys_.erase(keys_.begin() + first, keys_.begin() + row + 1);
        endRemoveRows();
        firstChange = std::min(firstChange, first);
        row = first;
    }
    // After the removals keys_ holds only keys of order, so this forward pass only moves and
    // inserts.
    for (int at = 0; at < int(order.size()); ++at) {
        const QString &key = order[std::size_t(at)];
        if (at < count() && keys_[std::size_t(at)] == key)
            continue;
        firstChange = std::min(firstChange, at);
        // The search starts at at, because every earlier position already matches order.
        const auto found = std::find(keys_.begin() + at, keys_.end(), key);
        if (found != keys_.end()) {
            const int from = int(found - keys_.begin());
            beginMoveRows({}, from, from, {}, at);
            // rotate moves the found key to at and shifts the rows between them one place down, as
            // the move signal announced.
            std::rotate(keys_.begin() + at, found, found + 1);
            endMoveRows();
            continue;
        }
        // A run of new rows goes in at once: the next page arrives as one insertion.
        int last = at;
        // The run grows while the next key is not in keys_ at all. For example, order a,b,x,y over
        // keys a,b gives a single insertion of rows 2–3.
        while (last + 1 < int(order.size()) && !std::count(keys_.begin(), keys_.end(), order[std::size_t(last) + 1]))
            ++last;
        beginInsertRows({}, at, last);
        keys_.insert(keys_.begin() + at, order.begin() + at, order.begin() + last + 1);
        endInsertRows();
        at = last;
    }
    // Every rank from the first changed row on may differ. For example, a removal at row 3 of 10
    // tells RankRole for rows 3 to the last.
    if (firstChange < count())
        emit dataChanged(index(firstChange), index(count() - 1), { RankRole });
}

int LeaderboardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LeaderboardModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A row with no document gives no data rather than empty fields.
    const auto it = users_.constFind(keys_[std::size_t(index.row())]);
    if (it == users_.constEnd())
        return {};
    const UserModel &u = *it;
    switch (role) {
    case UidRole:
        return u.uid;
    case EmailRole:
        return u.email;
    case Qt::DisplayRole:
    case NameRole:
        return u.name;
    case OrganisationRole:
        return u.organisation;
    case ScoreRole:
        return u.score;
    case LevelRole:
        return qlonglong(u.level);
    case CommunitySharingRole:
        return u.communitySharing;
    case OrganisationSharingRole:
        return u.organisationSharing;
    case RankRole:
        // Rank is the position counted from 1.
        return index.row() + 1;
    case IsViewerRole:
        // An empty viewer uid matches no row.
        return !viewerUid_.isEmpty() && u.uid == viewerUid_;
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaderboardModel::roleNames() const
{
    return {
        { UidRole, QByteArrayLiteral("uid") },
        { EmailRole, QByteArrayLiteral("email") },
        { NameRole, QByteArrayLiteral("name") },
        { OrganisationRole, QByteArrayLiteral("organisation") },
        { ScoreRole, QByteArrayLiteral("score") },
        { LevelRole, QByteArrayLiteral("level") },
        { CommunitySharingRole, QByteArrayLiteral("communitySharing") },
        { OrganisationSharingRole, QByteArrayLiteral("organisationSharing") },
        { RankRole, QByteArrayLiteral("rank") },
        { IsViewerRole, QByteArrayLiteral("isViewer") },
    };
}

} // namespace hw
