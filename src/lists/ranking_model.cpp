/*
 * Filters a player list into one board by reading each source row's sharing and organisation
 * fields by role name, keeping the source order. It adds rank and viewer roles worked out from the
 * proxy position and the row's uid field. After insertions, removals and layout changes, ranks are
 * told for all rows through queued connections. A reset sends only countChanged, since views read
 * every row again after a reset.
 */
#include "ranking_model.h"

namespace hw {

RankingModel::RankingModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A row's rank is its position: rows coming or going move the ranks of those after them.
    // Told once the views have taken the rows in, so that they apply it to the rows as they are.
    connect(this, &QAbstractItemModel::rowsInserted, this, &RankingModel::rowsMoved, Qt::QueuedConnection);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RankingModel::rowsMoved, Qt::QueuedConnection);
    connect(this, &QAbstractItemModel::modelReset, this, &RankingModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &RankingModel::rowsMoved, Qt::QueuedConnection);
}

void RankingModel::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    // No source connections are needed: the proxy's own signals drive the rank updates.
    setSourceModel(source);
    emit sourceChanged();
}

void RankingModel::setBoard(Board board)
{
    if (board == board_)
        return;
    board_ = board;
    // Filters again; NoBoard shows no rows.
    invalidateRowsFilter();
    emit boardChanged();
}

void RankingModel::setOrganisation(const QString &organisation)
{
    if (organisation == organisation_)
        return;
    organisation_ = organisation;
    invalidateRowsFilter();
    emit organisationChanged();
}

void RankingModel::setViewerUid(const QString &uid)
{
    if (uid == viewerUid_)
        return;
    viewerUid_ = uid;
    // Only the viewer flag changes; ranks and the filter stay as they are.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { IsViewerRole });
    emit viewerUidChanged();
}

void RankingModel::rowsMoved()
{
    // The whole range is told, because one insertion can shift every later rank.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { RankRole });
    emit countChanged();
}

QVariant RankingModel::sourceField(int sourceRow, const char *field) const
{
    const QAbstractItemModel *source = sourceModel();
    // A source without the named role gives an invalid QVariant, which reads as false or empty, so
    // such rows are left off the board.
    const int role = source ? source->roleNames().key(QByteArray(field), -1) : -1;
    if (role < 0)
        return {};
    return source->data(source->index(sourceRow, 0), role);
}

bool RankingModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    switch (board_) {
    case CommunityBoard:
        return sourceField(sourceRow, "communitySharing").toBool();
    case OrganisationBoard:
        // Exact text equality: organisations are names the players typed.
        return sourceField(sourceRow, "organisationSharing").toBool()
            && sourceField(sourceRow, "organisation").toString() == organisation_;
    default:
        return false;
    }
}

QVariant RankingModel::data(const QModelIndex &index, int role) const
{
    // All other roles are read from the source through the proxy.
    if (role != RankRole && role != IsViewerRole)
        return QSortFilterProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == RankRole)
        return index.row() + 1;
    // An empty viewer uid matches no row.
    return !viewerUid_.isEmpty() && sourceField(mapToSource(index).row(), "uid").toString() == viewerUid_;
}

QHash<int, QByteArray> RankingModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(RankRole, QByteArrayLiteral("rank"));
    names.insert(IsViewerRole, QByteArrayLiteral("isViewer"));
    return names;
}

} // namespace hw
