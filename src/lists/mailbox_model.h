#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

namespace hw {

// The mailbox as the e-mail list shows it: the catalogue in its order, without the e-mails
// answered at this level while showAll is off. Each row adds whether it is answered.
class MailboxModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged)
    Q_PROPERTY(QStringList answeredIds READ answeredIds WRITE setAnsweredIds NOTIFY answeredIdsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // E-mails of the catalogue answered at this level, each row counted once: a second answer
    // to an e-mail, or an answer to an e-mail of another language, adds none.
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answeredCountChanged)
public:
    enum Role { AnsweredRole = Qt::UserRole + 1000 };
    Q_ENUM(Role)

    explicit MailboxModel(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);
    [[nodiscard]] bool showAll() const { return showAll_; }
    void setShowAll(bool showAll);
    [[nodiscard]] const QStringList &answeredIds() const { return answered_; }
    void setAnsweredIds(const QStringList &ids);
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] int answeredCount() const { return answeredCount_; }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The e-mail id of a shown row; empty past the end.
    Q_INVOKABLE QString emailIdAt(int row) const;

signals:
    void sourceChanged();
    void showAllChanged();
    void answeredIdsChanged();
    void countChanged();
    void answeredCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    [[nodiscard]] QString sourceEmailId(int sourceRow) const;
    void recount();

    bool showAll_ = true;
    QStringList answered_;
    int answeredCount_ = 0;
    QList<QMetaObject::Connection> sourceConnections_;
};

} // namespace hw
