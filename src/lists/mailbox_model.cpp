/*
 * Filters a source list of e-mails by the ids in answered_, hiding answered rows unless showAll_
 * is on, and adds an answered flag to each row. A row's e-mail id is read through the source role
 * named emailId, so any source with that role name works. answeredCount_ counts the source rows
 * whose id is answered. It is worked out again on every source change and every new id list, and
 * signalled only when it changes.
 */
#include "mailbox_model.h"

namespace hw {

namespace {

const QByteArray emailIdRole = QByteArrayLiteral("emailId");

} // namespace

MailboxModel::MailboxModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // count follows the proxy's own rows, not the source's.
    connect(this, &QAbstractItemModel::rowsInserted, this, &MailboxModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &MailboxModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &MailboxModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &MailboxModel::countChanged);
}

void MailboxModel::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    // Connections to the previous source are dropped, so its changes stop triggering recounts.
    for (const auto &c : sourceConnections_)
        disconnect(c);
    sourceConnections_.clear();
    setSourceModel(source);
    if (source) {
        // Every delivery replaces the catalogue whole; rows added one by one count too.
        sourceConnections_ = {
            connect(source, &QAbstractItemModel::modelReset, this, &MailboxModel::recount),
            connect(source, &QAbstractItemModel::rowsInserted, this, &MailboxModel::recount),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &MailboxModel::recount),
            connect(source, &QAbstractItemModel::dataChanged, this, &MailboxModel::recount),
        };
    }
    // Also run for a null source, which brings the count to 0.
    recount();
    emit sourceChanged();
}

void MailboxModel::setShowAll(bool showAll)
{
    if (showAll == showAll_)
        return;
    showAll_ = showAll;
    // Runs filterAcceptsRow again over every source row.
    invalidateRowsFilter();
    emit showAllChanged();
}

void MailboxModel::setAnsweredIds(const QStringList &ids)
{
    if (ids == answered_)
        return;
    answered_ = ids;
    invalidateRowsFilter();
    // The answered mark of every shown row may have changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { AnsweredRole });
    recount();
    emit answeredIdsChanged();
}

QString MailboxModel::sourceEmailId(int sourceRow) const
{
    const QAbstractItemModel *source = sourceModel();
    // The role is looked up by name on each call; a source without an emailId role gives an empty
    // id.
    const int role = source ? source->roleNames().key(emailIdRole, -1) : -1;
    if (role < 0)
        return {};
    return source->data(source->index(sourceRow, 0), role).toString();
}

bool MailboxModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Only top-level rows are shown.
    if (sourceParent.isValid())
        return false;
    return showAll_ || !answered_.contains(sourceEmailId(sourceRow));
}

QVariant MailboxModel::data(const QModelIndex &index, int role) const
{
    if (role == AnsweredRole) {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        // The flag is read through the source row behind the shown row.
        return answered_.contains(sourceEmailId(mapToSource(index).row()));
    }
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> MailboxModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(AnsweredRole, QByteArrayLiteral("answered"));
    return names;
}

QString MailboxModel::emailIdAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return sourceEmailId(mapToSource(index(row, 0)).row());
}

void MailboxModel::recount()
{
    int answered = 0;
    // All source rows are counted, not only shown ones, so answered rows hidden by the filter
    // still count. Each row counts once, so ids repeated in answered_ add nothing.
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        if (answered_.contains(sourceEmailId(row)))
            ++answered;
    if (answered == answeredCount_)
        return;
    answeredCount_ = answered;
    emit answeredCountChanged();
}

} // namespace hw
