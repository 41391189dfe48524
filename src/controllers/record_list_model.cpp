#include "record_list_model.h"

namespace hw {

RecordListModel::RecordListModel(QStringList roles, QObject *parent)
    : QAbstractListModel(parent)
    , roles_(std::move(roles))
{
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int field = role - Qt::UserRole;
    if (field < 0 || field >= roles_.size())
        return {};
    return rows_.at(index.row()).value(roles_.at(field));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i)
        names.insert(Qt::UserRole + i, roles_.at(i).toUtf8());
    return names;
}

void RecordListModel::replace(QList<QVariantMap> rows)
{
    const bool countChanges = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

QVariantMap RecordListModel::get(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row) : QVariantMap();
}

} // namespace hw
