#pragma once

#include <QFile>
#include <QString>

namespace hw {

// The data folder holds password hashes, reset codes and error reports: only the account
// that plays may read any of it.
inline constexpr QFile::Permissions privateFileMode = QFile::ReadOwner | QFile::WriteOwner;
inline constexpr QFile::Permissions privateFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Makes dir and each missing folder above it, every new one private. True when dir is a
// folder afterwards.
bool makePrivatePath(const QString &dir);

// Takes the group's and others' rights away from path when it exists (a folder keeps its
// owner's rights). False when they could not be taken.
bool tightenPrivate(const QString &path);

// Tightens dir and every file directly in it, so a folder and files made by an older game
// (or a lax umask) become private. False when one of them could not be changed; the log
// names it.
bool tightenPrivateFolder(const QString &dir);

} // namespace hw
