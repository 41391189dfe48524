#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariantMap>

namespace hw {

// The rows of a list whose field `role` holds one of `values`, in the list's order: the
// reasons under one problem zone, or the catalogue records an answer names. Follows the
// list as it is delivered anew.
class RecordFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(QStringList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The "name" field of every row kept, in order: what a page lists of the records.
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
public:
    explicit RecordFilterModel(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);
    [[nodiscard]] const QString &role() const { return role_; }
    void setRole(const QString &role);
    [[nodiscard]] const QStringList &values() const { return values_; }
    void setValues(const QStringList &values);
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QStringList names() const { return column(QStringLiteral("name")); }

    // One field of every row, in order: the names of the records kept.
    Q_INVOKABLE QStringList column(const QString &field) const;
    // A whole row, as the source holds it; empty past the end.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void sourceChanged();
    void roleChanged();
    void valuesChanged();
    void countChanged();
    void namesChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int roleNumber(const QString &field) const;

    QString role_;
    QStringList values_;
};

} // namespace hw
