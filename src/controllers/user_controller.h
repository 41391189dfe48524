#pragma once

#include "core/controller.h"
#include "models/user_model.h"
#include "record_list_model.h"
#include "stream_binding.h"

#include <QVariantMap>

#include <optional>

namespace hw {

class FirebaseDB;
class NoticeQueue;

// Holds the signed-in player's user document (and, when asked, the list of all players),
// keeps the player's progress after each answer, and carries the small updates of the
// settings.
class UserController : public Controller {
    Q_OBJECT
    Q_PROPERTY(QVariant currentUser READ currentUserData NOTIFY currentUserChanged)
    Q_PROPERTY(hw::RecordListModel *allUsers READ allUsersModel CONSTANT)
    Q_PROPERTY(bool showOrganisationBoard READ showOrganisationBoard NOTIFY showOrganisationBoardChanged)
    // The uid of the signed-in account whose document is followed (see account()).
    Q_PROPERTY(QString account READ account NOTIFY playerChanged)
    // How far the player is on the way to the next level (see LevelProgress); empty while
    // there is no player or no level above.
    Q_PROPERTY(QVariantMap levelProgress READ levelProgressData NOTIFY currentUserChanged)
public:
    static constexpr int levelWindow = 10;
    static constexpr double advanceThreshold = 80.0;

    UserController(FirebaseDB &db, NoticeQueue &notices);

    [[nodiscard]] const std::optional<UserModel> &currentUser() const { return currentUser_; }
    [[nodiscard]] QVariant currentUserData() const;
    [[nodiscard]] const std::vector<UserModel> &allUsers() const { return users_.value(); }
    [[nodiscard]] RecordListModel *allUsersModel() { return &usersModel_; }
    [[nodiscard]] bool showOrganisationBoard() const { return showOrganisationBoard_; }

    // The uid of the signed-in account this controller follows; empty when nobody is.
    [[nodiscard]] const QString &account() const { return account_; }
    // The account that is signed in, before its document is followed: screens show that
    // player's (waiting for the document) from now on. Another account than the one followed
    // so far first drops the previous player's document and tells playerChanged.
    void expectAccount(const QString &uid);
    // Expects the account (expectAccount) and follows its document.
    void bindUserStream(const QString &uid);
    // Nobody is signed in any more: the player's document and the list of players go, and
    // playerChanged tells it. Does nothing when no account was followed.
    void unbindUser();
    // The whole list of players, for callers that need every player. The leaderboards do
    // not: they open openLeaderboard while they are shown.
    void bindUsersStream();
    // One leaderboard's first rows and the viewer's rank, while the subscription lives.
    // Throws when the store cannot start the query.
    Subscription openLeaderboard(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers);

    // Mean of the last ten scores, always divided by ten.
    static double calculateScore(const std::vector<double> &levelScores);

    // The way to the next level: the answers that count (the last levelWindow at most), the
    // mean of those answers (not divided by ten: what the player scored on average), and
    // what is needed. The level rises once answers reach levelWindow and average reaches
    // advanceThreshold.
    struct LevelProgress {
        int answers = 0;
        double average = 0.0;
    };
    static LevelProgress levelProgress(const std::vector<double> &levelScores);
    [[nodiscard]] QVariantMap levelProgressData() const;
    // Records one answer's score; true when the player has just reached a new level.
    bool updateUserScore(double score, const QDateTime &time);
    [[nodiscard]] double getTolvexValue() const;

    Q_INVOKABLE void updateTheme(const QString &theme);
    Q_INVOKABLE void updateLanguage(const QString &language);
    // Writes the fields and tells the player; the uid, or none when the write failed.
    Q_INVOKABLE QString updateUser(const QVariantMap &fields);
    QString updateUser(const DocMap &fields);
    Q_INVOKABLE void changeHightScoreFilter();

    // Sends the overall value to the toolbox; set by the toolbox link.
    std::function<void(double)> sendUserScore;

signals:
    void currentUserChanged();
    // The signed-in account changed (to another player, or to nobody); account() says which.
    void playerChanged();
    void showOrganisationBoardChanged();

private:
    const UserModel &requireCurrentUser(const char *operation) const;
    void dropPlayer();

    FirebaseDB &db_;
    NoticeQueue &notices_;
    QString account_;
    std::optional<UserModel> currentUser_;
    Subscription currentUserSubscription_;
    StreamBinding<std::vector<UserModel>> users_;
    RecordListModel usersModel_;
    bool showOrganisationBoard_ = false;
};

} // namespace hw
