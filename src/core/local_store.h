#pragma once

#include <QString>
#include <QVariant>

namespace hw {

// The device's key-value store, one default container: preferences that belong to this
// machine rather than to the player ("theme", "language", "email", settings of the
// people who run the game). Writes reach the disk before the call returns.
namespace localstore {

QString path(); // preferences.ini in the application's config folder
// Reads the file once at start-up; an unreadable file is reported and the game goes on
// with defaults rather than refusing to start over a preference.
void load();
QVariant value(const QString &key, const QVariant &absent = {});
void setValue(const QString &key, const QVariant &value);
void remove(const QString &key);
bool contains(const QString &key);

} // namespace localstore
} // namespace hw
