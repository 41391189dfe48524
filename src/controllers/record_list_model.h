#pragma once

#include <QAbstractListModel>
#include <QVariantMap>

namespace hw {

// A list a page shows: one row a record, one role a field of the record's map. Every
// delivery replaces the rows whole, as a bound stream does.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit RecordListModel(QStringList roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void replace(QList<QVariantMap> rows);
    // A whole row, for pages that need more than one field.
    Q_INVOKABLE QVariantMap get(int row) const;
    [[nodiscard]] const QList<QVariantMap> &rows() const { return rows_; }

signals:
    void countChanged();

private:
    QStringList roles_;
    QList<QVariantMap> rows_;
};

} // namespace hw
