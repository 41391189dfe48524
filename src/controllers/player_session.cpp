#include "player_session.h"

#include "controllers/user_controller.h"

#include <algorithm>

namespace hw {

PlayerSession::PlayerSession(UserController &users)
    : users_(users)
{
    connect(&users, &UserController::playerChanged, this, &PlayerSession::leave);
}

void PlayerSession::add(QObject *object, PlayerBound *part)
{
    members_.push_back(Member { object, part });
    connect(object, &QObject::destroyed, this, [this, object] {
        std::erase_if(members_, [object](const Member &m) { return m.object == object || !m.object; });
    });
    if (const auto &player = users_.currentUser())
        part->followPlayer(*player);
}

void PlayerSession::follow(const UserModel &player)
{
    if (player.uid != users_.account())
        return;
    // A part may leave the session while being told (its page closed the registry).
    const std::vector<Member> members = members_;
    for (const Member &m : members)
        if (m.object)
            m.part->followPlayer(player);
}

void PlayerSession::leave()
{
    const std::vector<Member> members = members_;
    for (const Member &m : members)
        if (m.object)
            m.part->leavePlayer();
}

} // namespace hw
