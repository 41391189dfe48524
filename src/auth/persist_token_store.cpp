/*
 * Keeps the signed-in session across runs. write turns the token into compact JSON and offers it
 * to the secret vault first, leaving only a marker in the local key-value store; when the vault
 * does not take it, the record is sealed with KeyFileCipher and stored as a prefix plus base64.
 * read looks at the stored text, gets the JSON through readRecord, checks it with parseRecord,
 * discards whatever fails, and writes an unprotected record again. remove clears the local entry
 * and, when there is a vault, the vault too.
 */
#include "persist_token_store.h"

#include "core/app_paths.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "key_file_cipher.h"
#include "models/date_time.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace hw {
namespace {

const Log log(QStringLiteral("auth"));

// What the key-value store holds: a marker for a record kept by the secret service, or a
// sealed record. Anything else is an older installation's record in the clear.
const QString inVaultMarker = QStringLiteral("keychain:1");
// The text after this prefix is the base64 of the sealed bytes.
const QString sealedPrefix = QStringLiteral("secretbox:1:");

const QString userIdMember = QStringLiteral("userId");
const QString idTokenMember = QStringLiteral("idToken");
const QString refreshTokenMember = QStringLiteral("refreshToken");
const QString expiryMember = QStringLiteral("expiry");

} // namespace

PersistTokenStore::PersistTokenStore(std::unique_ptr<SecretVault> vault, QString keyFile)
    : vault_(std::move(vault))
    , keyFile_(std::move(keyFile))
{
}

PersistTokenStore::~PersistTokenStore() = default;

QString PersistTokenStore::standardKeyFile()
{
    return QDir(appDataDir()).filePath(QStringLiteral("auth-token.key"));
}

QByteArray PersistTokenStore::recordText(const AuthToken &token)
{
    const QJsonObject record { { userIdMember, token.userId }, { idTokenMember, token.idToken },
        { refreshTokenMember, token.refreshToken },
        { expiryMember, DocDateTime { token.expiry.toLocalTime(), 0 }.toIsoText() } };
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

std::optional<AuthToken> PersistTokenStore::parseRecord(const QByteArray &text, QString *problem)
{
    // The problem names what is wrong, never what the record holds: it goes to the log.
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // A syntax error and a valid document whose top level is an array or a scalar both end here.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        *problem = QStringLiteral("the record is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject record = doc.object();
    for (const QString &member : { userIdMember, idTokenMember, refreshTokenMember, expiryMember }) {
        // Members are checked in list order and the first bad one is named: a record whose userId
        // is the number 42 reports "userId" even when the others are fine.
        if (!record.value(member).isString() || record.value(member).toString().isEmpty()) {
            *problem = QStringLiteral("the record has no text \"%1\"").arg(member);
            return std::nullopt;
        }
    }
    const auto expiry = DocDateTime::parse(record.value(expiryMember).toString());
    if (!expiry) {
        *problem = QStringLiteral("the record's \"expiry\" is not a date-time");
        return std::nullopt;
    }
    // Members beyond the four are ignored.
    return AuthToken { record.value(userIdMember).toString(), record.value(idTokenMember).toString(),
        record.value(refreshTokenMember).toString(), expiry->dateTime.toLocalTime() };
}

void PersistTokenStore::discard(const QString &problem)
{
    log.error(QStringLiteral("The kept sign-in cannot be read and was discarded; the player signs in again"), problem);
    // Only the local entry is removed; discard does not call the vault.
    localstore::remove(storeKey);
}

QCoro::Task<std::optional<QByteArray>> PersistTokenStore::readRecord(const QString &stored, QString *problem)
{
    // An exact match only: the record itself is in the vault under the same key as the local
    // entry.
    if (stored == inVaultMarker) {
        if (!vault_) {
            *problem = QStringLiteral("the record is kept by a secret service this game does not use");
            co_return std::nullopt;
        }
        // Missing and Unavailable both fail the read, and read then discards the local entry.
        const SecretVault::ReadResult found = co_await vault_->read(storeKey);
        if (found.outcome != SecretVault::Outcome::Done) {
            *problem = found.outcome == SecretVault::Outcome::Missing
                ? QStringLiteral("the secret service no longer holds the record")
                : QStringLiteral("the secret service cannot be reached");
            co_return std::nullopt;
        }
        co_return found.secret;
    }
    // KeyFileCipher::open reports its own failure through the same problem pointer, so read logs
    // the cipher's reason.
    if (stored.startsWith(sealedPrefix))
        co_return KeyFileCipher(keyFile_).open(
            QByteArray::fromBase64(stored.mid(sealedPrefix.size()).toLatin1()), problem);
    // Any other text is taken as the JSON record itself, kept in the clear.
    co_return stored.toUtf8();
}

QCoro::Task<std::optional<AuthToken>> PersistTokenStore::read()
{
    const QVariant value = localstore::value(storeKey);
    // No entry at all is not a failure: nothing is logged or discarded.
    if (!value.isValid())
        co_return std::nullopt;
    const QString stored = value.toString();
    QString problem;
    const std::optional<QByteArray> record = co_await readRecord(stored, &problem);
    // problem holds the reason from whichever step failed, so discard logs the first failure.
    std::optional<AuthToken> token = record ? parseRecord(*record, &problem) : std::nullopt;
    if (!token) {
        discard(problem);
        co_return std::nullopt;
    }
    // Decided from the stored text, not from how the record was read.
    const bool protectedAtRest = stored == inVaultMarker || stored.startsWith(sealedPrefix);
    if (!protectedAtRest) {
        log(QStringLiteral("The kept sign-in was not protected; it is protected now"));
        // Goes through write, which picks the vault or the key file exactly as for a new sign-in.
        co_await write(*token);
    }
    co_return token;
}

QCoro::Task<> PersistTokenStore::write(AuthToken token)
{
    const QByteArray record = recordText(token);
    // Any vault outcome other than Done falls through to the key file, so a machine without a
    // secret service still gets a sealed record.
    if (vault_) {
        const SecretVault::Outcome kept = co_await vault_->write(storeKey, record);
        if (kept == SecretVault::Outcome::Done) {
            // The marker is set only after the vault confirmed, so it never points at a record the
            // vault refused.
            localstore::setValue(storeKey, inVaultMarker);
            co_return;
        }
    }
    QString problem;
    const auto sealed = KeyFileCipher(keyFile_).seal(record, &problem);
    if (!sealed) {
        // Better to sign in again at the next start than to leave the tokens in the clear.
        localstore::remove(storeKey);
        log.error(QStringLiteral("The sign-in cannot be kept on this machine; the player signs in again at the next "
                                 "start"),
            problem);
        co_return;
    }
    // Base64 output is plain ASCII, so a Latin-1 conversion loses nothing.
    localstore::setValue(storeKey, QString(sealedPrefix + QString::fromLatin1(sealed->toBase64())));
}

QCoro::Task<> PersistTokenStore::remove()
{
    // The local entry goes first, so a later read finds nothing even if the vault call below waits
    // long or fails.
    localstore::remove(storeKey);
    // Also when the key-value store held a sealed record: an earlier write may have reached
    // the secret service before it stopped answering.
    if (vault_)
        co_await vault_->remove(storeKey);
}

} // namespace hw
