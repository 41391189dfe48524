#include "private_files.h"

#include "debug_log.h"

#include <QDir>
#include <QFileInfo>

namespace hw {
namespace {

const Log log(QStringLiteral("files"));

constexpr QFile::Permissions ownerRights = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

bool makePrivatePath(const QString &dir)
{
    // The missing folders, outermost first: only those are ours to make private.
    QStringList missing;
    for (QString at = QDir::cleanPath(QDir(dir).absolutePath()); !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString &folder : missing)
        // Another process may make it at the same moment; what counts is that it is there.
        if (!QDir().mkdir(folder, privateFolderMode) && !QFileInfo(folder).isDir())
            return false;
    return QFileInfo(dir).isDir();
}

bool tightenPrivate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink())
        return true;
    const QFile::Permissions current = QFile::permissions(path);
    const QFile::Permissions wanted = current & ownerRights;
    if ((current
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther))
        == QFile::Permissions())
        return true;
    return QFile::setPermissions(path, wanted);
}

bool tightenPrivateFolder(const QString &dir)
{
    bool allPrivate = true;
    QStringList paths { dir };
    for (const QFileInfo &file : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        paths << file.filePath();
    for (const QString &path : paths) {
        if (!tightenPrivate(path)) {
            log(QStringLiteral("Cannot make %1 readable by its owner alone").arg(path));
            allPrivate = false;
        }
    }
    return allPrivate;
}

} // namespace hw
