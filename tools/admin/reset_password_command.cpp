/*
 * Implements the reset-password command. It parses EMAIL, CODE and the store option, refuses a
 * store that does not exist, opens it, reads the new password, and lets the account back end apply
 * the reset code. PreferencesKept wraps the back-end call so that any preferences the back end
 * removes are written back afterwards. Errors from the account back end and from the store each
 * print a reason, then the note that nothing changed, and end in exitFailed.
 */
#include "auth/auth_backend.h"
#include "auth/auth_error.h"
#include "auth/local_fire_auth.h"
#include "command_line.h"
#include "commands.h"
#include "core/local_store.h"
#include "data/local_firestore_db.h"
#include "report_text.h"
#include "secret_input.h"
#include "store_access.h"

#include <QSettings>

namespace hw::admintool {
namespace {

// The account back end forgets the game's remembered sign-in when that account is not in
// the store it is given. A reset in another store than the game's must not sign out the
// player of this machine, so the preferences it removes come back as they were.
class PreferencesKept {
public:
    PreferencesKept()
    {
        // Every key of the preferences file is copied when the object is made, before the back end
        // can touch the file.
        QSettings settings(localstore::path(), QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            before_.insert(key, settings.value(key));
    }
    // Only keys that are now missing are written back. Values the back end changed, and keys it
    // added, are left as they are.
    ~PreferencesKept()
    {
        for (auto it = before_.cbegin(); it != before_.cend(); ++it)
            if (!localstore::contains(it.key()))
                localstore::setValue(it.key(), it.value());
    }
    // Copying is forbidden so the restore runs exactly once, from the single object.
    PreferencesKept(const PreferencesKept &) = delete;
    PreferencesKept &operator=(const PreferencesKept &) = delete;

private:
    QVariantMap before_;
};

QString refusal(const AuthError &e)
{
    // Known back-end error codes become advice; any other code shows the back end's own text.
    if (e.code() == u"INVALID_OOB_CODE")
        // The same words whether or not the address has an account.
        return QStringLiteral("The code is wrong or has expired, or the address has no account. A code works once, "
                              "for %1 minutes: ask the player to request a new one in the game.")
            .arg(countText(LocalFireAuth::resetCodeMinutes));
    if (e.code() == u"WEAK_PASSWORD")
        return QStringLiteral("The new password is too weak: ") + e.text();
    return e.text();
}

} // namespace

int runResetPassword(const QStringList &arguments, const ToolIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sets a new password for a player of the embedded store. The player asks for a reset in the game; the "
        "message with its code lands in the password-reset outbox of this machine (%1). The new password is read "
        "as one line from standard input, never from the command line; on a terminal it is asked twice and not "
        "shown.")
                                         .arg(resetOutboxPath()));
    parser.addPositionalArgument(QStringLiteral("EMAIL"), QStringLiteral("The player's e-mail address."));
    parser.addPositionalArgument(QStringLiteral("CODE"), QStringLiteral("The code from the reset message."));
    parser.addOption(storeOption());
    // When parseCommandLine returns an exit code, the command stops with it. Otherwise the two
    // positional arguments read below are taken to be present.
    if (const auto exit = parseCommandLine(
            parser, QStringLiteral("reset-password"), QStringLiteral("[options] EMAIL CODE"), arguments, 2, io))
        return *exit;

    const QString email = parser.positionalArguments().at(0);
    const QString code = parser.positionalArguments().at(1);
    // An empty option value selects the standard embedded store location.
    const QString store = storePath(parser.value(storeOption()));
    // storeExists is false for a missing path or an empty file, so openStore is never called on a
    // path where no store exists.
    if (!storeExists(store)) {
        io.complain(QStringLiteral("There is no store at %1, so there is no account to reset.").arg(store));
        return exitFailed;
    }
    try {
        // The store is opened before the password is asked for, so an unusable store is reported
        // without making the player type a password first.
        const auto db = openStore(store);
        QString problem;
        const auto password = readNewPassword(io, &problem);
        if (!password) {
            io.complain(problem);
            return exitFailed;
        }
        // Created after the password is read and just before the back end. Its destructor runs
        // when the try block ends, and also during unwinding when resetPassword throws, so the
        // preferences come back before any catch prints its message.
        const PreferencesKept kept;
        LocalFireAuth accounts(db->connection(), LocalFireAuth::Options { resetOutboxPath(), {} });
        accounts.resetPassword(email, code, *password);
    } catch (const AuthError &e) {
        io.complain(refusal(e));
        io.complain(QStringLiteral("The password was not changed."));
        return exitFailed;
    } catch (const StoreError &e) {
        io.complain(QStringLiteral("Cannot reset the password in %1: %2").arg(store, e.text()));
        io.complain(QStringLiteral("The password was not changed."));
        return exitFailed;
    }
    // Reached only when resetPassword returned without throwing.
    io.say(QStringLiteral("The password of %1 has been changed; the code cannot be used again.").arg(email));
    return exitOk;
}

} // namespace hw::admintool
