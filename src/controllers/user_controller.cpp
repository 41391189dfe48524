#include "user_controller.h"

#include "data/firebase_db.h"
#include "game/levels.h"
#include "models/variant_conversions.h"
#include "services/notice_queue.h"

#include <numeric>

namespace hw {
namespace {

const Log log(QStringLiteral("user"));

DocValue numbers(const std::vector<double> &values)
{
    DocList out;
    for (double v : values)
        out.emplace_back(v);
    return DocValue(std::move(out));
}

// Plain values from a page become document values of the kinds the user document holds.
DocValue fromVariant(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return DocValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return DocValue(std::int64_t(v.toLongLong()));
    case QMetaType::Double:
        return DocValue(v.toDouble());
    case QMetaType::QVariantMap: {
        DocMap m;
        const QVariantMap map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            m.insert(it.key(), fromVariant(it.value()));
        return DocValue(std::move(m));
    }
    default:
        return v.isNull() ? DocValue() : DocValue(v.toString());
    }
}

} // namespace

UserController::UserController(FirebaseDB &db, NoticeQueue &notices)
    : db_(db)
    , notices_(notices)
    , users_(QStringLiteral("Failed to stream users"), [this] { usersModel_.replace(toRows(users_.value())); })
    , usersModel_(
          { "uid", "email", "name", "organisation", "score", "level", "communitySharing", "organisationSharing" })
{
}

QVariant UserController::currentUserData() const
{
    return currentUser_ ? QVariant(toVariant(*currentUser_)) : QVariant();
}

void UserController::dropPlayer()
{
    currentUserSubscription_.cancel();
    if (currentUser_) {
        currentUser_.reset();
        emit currentUserChanged();
    }
}

void UserController::expectAccount(const QString &uid)
{
    if (account_ == uid)
        return;
    dropPlayer();
    account_ = uid;
    emit playerChanged();
}

void UserController::bindUserStream(const QString &uid)
{
    expectAccount(uid);
    log(QStringLiteral("Going to bind the current user stream"));
    currentUserSubscription_ = db_.currentUserStream(uid,
        { [this](UserModel user) {
             currentUser_ = std::move(user);
             emit currentUserChanged();
         },
            [](const std::exception &e) {
                log.error(QStringLiteral("Failed to stream the current user"), QString::fromUtf8(e.what()));
            } });
}

void UserController::unbindUser()
{
    if (account_.isEmpty())
        return;
    dropPlayer();
    users_.cancel();
    users_.edit().clear();
    usersModel_.replace({});
    if (showOrganisationBoard_) {
        showOrganisationBoard_ = false;
        emit showOrganisationBoardChanged();
    }
    account_.clear();
    emit playerChanged();
}

void UserController::bindUsersStream()
{
    users_.bind([this](auto handlers) { return db_.usersStream(std::move(handlers)); });
}

Subscription UserController::openLeaderboard(const BoardQuery &query, StreamHandlers<BoardDelivery> handlers)
{
    return db_.leaderboardStream(query, std::move(handlers));
}

double UserController::calculateScore(const std::vector<double> &levelScores)
{
    if (levelScores.empty())
        return 0.0;
    if (levelScores.size() <= size_t(levelWindow))
        return std::accumulate(levelScores.begin(), levelScores.end(), 0.0) / 10.0;
    double sum = 0.0;
    for (auto it = levelScores.rbegin(); it != levelScores.rbegin() + levelWindow; ++it)
        sum += *it;
    return sum / 10.0;
}

UserController::LevelProgress UserController::levelProgress(const std::vector<double> &levelScores)
{
    const size_t counted = std::min(levelScores.size(), size_t(levelWindow));
    if (counted == 0)
        return {};
    const double sum = std::accumulate(levelScores.end() - std::ptrdiff_t(counted), levelScores.end(), 0.0);
    return { int(counted), sum / double(counted) };
}

QVariantMap UserController::levelProgressData() const
{
    if (!currentUser_ || currentUser_->level >= highestLevel())
        return {};
    const LevelProgress progress = levelProgress(currentUser_->allLevelScores);
    return { { QStringLiteral("answers"), progress.answers }, { QStringLiteral("window"), levelWindow },
        { QStringLiteral("average"), progress.average }, { QStringLiteral("needed"), advanceThreshold } };
}

const UserModel &UserController::requireCurrentUser(const char *operation) const
{
    if (!currentUser_)
        throw NullValueError(std::string(operation) + " needs the current user's document");
    return *currentUser_;
}

bool UserController::updateUserScore(double score, const QDateTime &time)
{
    requireCurrentUser("updateUserScore");
    UserModel &user = *currentUser_;
    user.allLevelScores.push_back(score);
    const double levelScore = calculateScore(user.allLevelScores);
    const bool advance = user.allLevelScores.size() >= size_t(levelWindow) && levelScore >= advanceThreshold
        && user.level < highestLevel();
    const QString when = DocDateTime { time, 0 }.toIsoText();

    double overall;
    if (advance) {
        user.level += 1;
        db_.updateUser(user.uid,
            DocMap { { "allLevelScores", DocValue(DocList {}) }, { "level", user.level }, { "score", 0.0 },
                { "lastAnsweringTime", when } });
        overall = overallValue(user.level, 0.0);
    } else {
        db_.updateUser(user.uid,
            DocMap { { "allLevelScores", numbers(user.allLevelScores) }, { "score", levelScore },
                { "lastAnsweringTime", when } });
        overall = overallValue(user.level, levelScore);
    }
    if (user.tolvexSharing && sendUserScore)
        sendUserScore(overall);
    emit currentUserChanged();
    return advance;
}

double UserController::getTolvexValue() const
{
    const UserModel &user = requireCurrentUser("getTolvexValue");
    return overallValue(user.level, user.score);
}

void UserController::updateTheme(const QString &theme)
{
    db_.updateUser(requireCurrentUser("updateTheme").uid, DocMap { { "theme", theme } });
}

void UserController::updateLanguage(const QString &language)
{
    db_.updateUser(requireCurrentUser("updateLanguage").uid, DocMap { { "language", language } });
}

QString UserController::updateUser(const QVariantMap &fields)
{
    DocMap doc;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        doc.insert(it.key(), fromVariant(it.value()));
    return updateUser(doc);
}

QString UserController::updateUser(const DocMap &fields)
{
    try {
        QString uid = db_.updateUser(requireCurrentUser("updateUser").uid, fields);
        notices_.show(QStringLiteral("snackbar_success.title"), QStringLiteral("snackbar_success.user_update"));
        return uid;
    } catch (const std::exception &e) {
        log.error(QStringLiteral("Failed to update the user"), QString::fromUtf8(e.what()));
        notices_.show(QStringLiteral("snackbar_failed.title"), QStringLiteral("snackbar_failed.user_update"));
        return {};
    }
}

void UserController::changeHightScoreFilter()
{
    showOrganisationBoard_ = !showOrganisationBoard_;
    emit showOrganisationBoardChanged();
}

} // namespace hw
