#pragma once

#include "data/firestore_adapter.h"
#include "data/leaderboard.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

namespace hw {

class UserController;
Q_MOC_INCLUDE("controllers/user_controller.h")

// One leaderboard as the ranking page shows it: the community's, of every player who shares
// with it, or the organisation's, of the members of the viewer's organisation who share with
// it, in board order (level, then score). The store filters, orders and bounds the board:
// the model holds its first rows and fetches more as the view scrolls to the end, so its
// cost follows what is shown, not the number of players. The board's query is open while a
// board is chosen and the model lives. A player's rank is the position on the board, so two
// players with the same level and score keep the store's order and two ranks.
class LeaderboardModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(hw::UserController *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Board board READ board WRITE setBoard NOTIFY boardChanged)
    Q_PROPERTY(QString organisation READ organisation WRITE setOrganisation NOTIFY organisationChanged)
    Q_PROPERTY(QString viewerUid READ viewerUid WRITE setViewerUid NOTIFY viewerUidChanged)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY pageSizeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The viewer's rank on the board, also when the viewer's row is not fetched yet; 0 when
    // the viewer is not on it.
    Q_PROPERTY(int viewerRank READ viewerRank NOTIFY viewerRankChanged)
public:
    enum Board { NoBoard, CommunityBoard, OrganisationBoard };
    Q_ENUM(Board)
    enum Role {
        UidRole = Qt::UserRole + 1,
        EmailRole,
        NameRole,
        OrganisationRole,
        ScoreRole,
        LevelRole,
        CommunitySharingRole,
        OrganisationSharingRole,
        RankRole = Qt::UserRole + 1000,
        IsViewerRole,
    };
    Q_ENUM(Role)

    static constexpr int defaultPageSize = 50;

    explicit LeaderboardModel(QObject *parent = nullptr);
    ~LeaderboardModel() override;

    [[nodiscard]] UserController *source() const { return source_; }
    void setSource(UserController *source);
    [[nodiscard]] Board board() const { return board_; }
    void setBoard(Board board);
    [[nodiscard]] const QString &organisation() const { return organisation_; }
    void setOrganisation(const QString &organisation);
    [[nodiscard]] const QString &viewerUid() const { return viewerUid_; }
    void setViewerUid(const QString &uid);
    [[nodiscard]] int pageSize() const { return pageSize_; }
    void setPageSize(int rows);
    [[nodiscard]] int count() const { return int(keys_.size()); }
    [[nodiscard]] int viewerRank() const { return viewerRank_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // The view has reached the last row: the next page of the board, when there is one.
    Q_INVOKABLE void loadMore() { fetchMore({}); }

signals:
    void sourceChanged();
    void boardChanged();
    void organisationChanged();
    void viewerUidChanged();
    void pageSizeChanged();
    void countChanged();
    void viewerRankChanged();

private:
    // Another board, viewer or source: the rows go and the query opens again, once for all
    // the properties a page sets together.
    void reopen();
    void subscribe();
    void apply(BoardDelivery delivery);
    void reorder(const std::vector<QString> &order);

    QPointer<UserController> source_;
    Board board_ = NoBoard;
    QString organisation_;
    QString viewerUid_;
    int pageSize_ = defaultPageSize;
    int limit_ = defaultPageSize;
    bool reopenQueued_ = false;
    bool waiting_ = false; // asked for more rows, not delivered yet

    std::vector<QString> keys_; // the rows, by document key, in board order
    QHash<QString, UserModel> users_;
    bool hasMore_ = false;
    int viewerRank_ = 0;
    Subscription subscription_;
};

} // namespace hw
