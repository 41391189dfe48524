#include "local_store.h"

#include "app_paths.h"
#include "debug_log.h"

#include <QDir>
#include <QSettings>

namespace hw::localstore {
namespace {

QSettings open()
{
    return QSettings(path(), QSettings::IniFormat);
}

} // namespace

QString path()
{
    return QDir(appConfigDir()).filePath(QStringLiteral("preferences.ini"));
}

void load()
{
    QSettings s = open();
    if (s.status() != QSettings::NoError)
        debuglog::write(QStringLiteral("startup"), QStringLiteral("The preferences file cannot be read: ") + path());
}

QVariant value(const QString &key, const QVariant &absent)
{
    return open().value(key, absent);
}

void setValue(const QString &key, const QVariant &value)
{
    QSettings s = open();
    s.setValue(key, value);
    s.sync();
}

void remove(const QString &key)
{
    QSettings s = open();
    s.remove(key);
    s.sync();
}

bool contains(const QString &key)
{
    return open().contains(key);
}

} // namespace hw::localstore
