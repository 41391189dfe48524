#pragma once

#include <QSortFilterProxyModel>

namespace hw {

// One leaderboard over the list of players, in the list's order (level, then score): the
// community's, of every player who shares with it, or the organisation's, of the members of
// the viewer's organisation who share with it. A player's rank is the position on the board
// shown, so two players with the same level and score keep the list's order and two ranks.
class RankingModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Board board READ board WRITE setBoard NOTIFY boardChanged)
    Q_PROPERTY(QString organisation READ organisation WRITE setOrganisation NOTIFY organisationChanged)
    Q_PROPERTY(QString viewerUid READ viewerUid WRITE setViewerUid NOTIFY viewerUidChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Board { NoBoard, CommunityBoard, OrganisationBoard };
    Q_ENUM(Board)
    enum Role { RankRole = Qt::UserRole + 1000, IsViewerRole };
    Q_ENUM(Role)

    explicit RankingModel(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);
    [[nodiscard]] Board board() const { return board_; }
    void setBoard(Board board);
    [[nodiscard]] const QString &organisation() const { return organisation_; }
    void setOrganisation(const QString &organisation);
    [[nodiscard]] const QString &viewerUid() const { return viewerUid_; }
    void setViewerUid(const QString &uid);
    [[nodiscard]] int count() const { return rowCount(); }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void boardChanged();
    void organisationChanged();
    void viewerUidChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    [[nodiscard]] QVariant sourceField(int sourceRow, const char *field) const;
    void rowsMoved();

    Board board_ = NoBoard;
    QString organisation_;
    QString viewerUid_;
};

} // namespace hw
