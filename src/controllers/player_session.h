#pragma once

#include "core/controller.h"
#include "models/user_model.h"

#include <QPointer>

#include <vector>

namespace hw {

class UserController;

// A part of the game that holds data of the signed-in player (their answers, their mailbox).
class PlayerBound {
public:
    virtual ~PlayerBound() = default;
    // The signed-in account changed, to another player or to nobody: every binding and
    // value of the previous player goes, so nothing of theirs stays reachable.
    virtual void leavePlayer() = 0;
    // A delivery of the signed-in player's document, the first after a change included:
    // bind what depends on it again where it changed.
    virtual void followPlayer(const UserModel &player) = 0;
};

// The one mechanism by which everything tied to a player follows the signed-in account:
// each part joins once (a part made at its first use joins then, and follows the player
// already known), is told to leave at every change of account, and follows each delivery
// of the player's document. Parts are told in the order they joined.
class PlayerSession : public Controller {
    Q_OBJECT
public:
    explicit PlayerSession(UserController &users);

    // Part must be a QObject; it leaves the session when it is destroyed.
    template<typename Part> void join(Part &part) { add(&part, &part); }

    // Each part follows this delivery when it is the signed-in player's.
    void follow(const UserModel &player);

private:
    struct Member {
        QPointer<QObject> object;
        PlayerBound *part;
    };
    void add(QObject *object, PlayerBound *part);
    void leave();

    UserController &users_;
    std::vector<Member> members_;
};

} // namespace hw
