#pragma once

#include <QString>

#include <exception>

namespace hw {

// Why start-up stopped, in the terms the player is told.
struct StartupFailure {
    enum class Kind {
        FolderNotWritable, // the data folder cannot be made or written
        DiskFull, // no room is left on the data folder's disk
        StoreNotWritable, // the store file refuses writes
        DamagedStore, // the store is damaged and cannot be set aside for a fresh one
        NewerStore, // the store was written by a newer version of the game
        Other,
    };
    Kind kind = Kind::Other;
    QString where; // the folder or file the player is told of; empty for Other
    QString detail; // the error's own text, for the log and the report
    QString reportFile; // where the report was kept; empty when nowhere
};

// A short fixed name of the kind for log lines and reports: "disk-full".
QString failureKindName(StartupFailure::Kind kind);

// Whether a file can be made and written in dir at this moment.
enum class FolderWrite { Ok, Refused, NoSpace };
FolderWrite probeFolderWrite(const QString &dir);

// Works out from the error and a look at the disk why the embedded store at storePath could
// not be opened, written or seeded. SQLite's codes alone cannot tell a read-only folder
// from a read-only file, and say nothing when the folder cannot even be made.
StartupFailure diagnoseStoreFailure(const std::exception &error, const QString &storePath);

// What the failure window shows, as plain text.
struct StartupFailureText {
    QString title;
    QString message; // what is wrong and where
    QString detail; // the error's own words, for a failure no message describes
    QString report; // where the report is; empty when none was kept
    QString close;
};
StartupFailureText startupFailureText(const StartupFailure &failure, const QString &languageCode);

// The language the player chose; before any choice the system's when the game has it;
// else English. It needs no controller, which may not exist when start-up stopped.
QString failureLanguage();

} // namespace hw
