#pragma once

#include <QString>

#include <optional>

namespace hw {

// The signed-in account as the game sees it.
struct FirebaseUser {
    QString uid;
    std::optional<QString> email; // none for an anonymous account

    bool operator==(const FirebaseUser &) const = default;
};

} // namespace hw
