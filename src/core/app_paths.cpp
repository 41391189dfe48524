#include "app_paths.h"

#include "private_files.h"

#include <QDir>
#include <QStandardPaths>

namespace hw {

QString appDataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    makePrivatePath(dir);
    return dir;
}

QString appConfigDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir;
}

QString appCacheDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    makePrivatePath(dir);
    return dir;
}

} // namespace hw
