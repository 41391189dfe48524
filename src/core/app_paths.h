#pragma once

#include <QString>

namespace hw {

// Where the game keeps its files. Tests switch Qt's standard paths to test mode so they
// never touch a player's real data.
QString appDataDir(); // the embedded store, crash reports, the reset outbox
QString appConfigDir(); // the local key-value store

} // namespace hw
