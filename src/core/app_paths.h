#pragma once

#include <QString>

namespace hw {

// Where the game keeps its files. Tests switch Qt's standard paths to test mode so they
// never touch a player's real data.
QString appDataDir(); // the embedded store, crash reports, the reset outbox; private
QString appConfigDir(); // the local key-value store
// Error reports that the data folder cannot take (it cannot be written, its disk is full)
// go here instead; private.
QString appCacheDir();

} // namespace hw
