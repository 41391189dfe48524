#include "record_filter_model.h"

namespace hw {

RecordFilterModel::RecordFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Pages bind to one count; a proxy reports its rows through these.
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecordFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecordFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecordFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &RecordFilterModel::countChanged);
    connect(this, &RecordFilterModel::countChanged, this, &RecordFilterModel::namesChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, &RecordFilterModel::namesChanged);
}

void RecordFilterModel::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    setSourceModel(source);
    emit sourceChanged();
}

void RecordFilterModel::setRole(const QString &role)
{
    if (role == role_)
        return;
    role_ = role;
    invalidateRowsFilter();
    emit roleChanged();
}

void RecordFilterModel::setValues(const QStringList &values)
{
    if (values == values_)
        return;
    values_ = values;
    invalidateRowsFilter();
    emit valuesChanged();
}

int RecordFilterModel::roleNumber(const QString &field) const
{
    const QByteArray name = field.toUtf8();
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        if (it.value() == name)
            return it.key();
    return -1;
}

bool RecordFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const int r = roleNumber(role_);
    if (r < 0)
        return false;
    const QVariant value = sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), r);
    return values_.contains(value.toString());
}

QStringList RecordFilterModel::column(const QString &field) const
{
    QStringList out;
    const int r = roleNumber(field);
    if (r < 0)
        return out;
    for (int row = 0; row < rowCount(); ++row)
        out << data(index(row, 0), r).toString();
    return out;
}

QVariantMap RecordFilterModel::get(int row) const
{
    QVariantMap out;
    if (row < 0 || row >= rowCount())
        return out;
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        out.insert(QString::fromUtf8(it.value()), data(index(row, 0), it.key()));
    return out;
}

} // namespace hw
