// The cloud session kept across restarts: protected at rest through the secret service or
// a sealed record, never in the clear, and a record that cannot be read is let go.
#include "auth/key_file_cipher.h"
#include "auth/persist_token_store.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "fake_secret_vault.h"
#include "store_test_support.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace hw;
using hw::test::FakeSecretVault;

namespace {

// The test finds this line in the auth log and expects the line after it to begin with the reason.
const QString discardedLine
    = QStringLiteral("The kept sign-in cannot be read and was discarded; the player signs in again");

QString modeOf(const QString &path)
{
    // Permission bits as four octal digits, e.g. 0600 for owner read and write. The mask 07777
    // drops the file-type bits, and a failed stat gives "missing".
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QString::number(info.st_mode & 07777, 8).rightJustified(4, u'0');
}

AuthToken sampleToken()
{
    // The expiry carries milliseconds and local time, so a round trip that dropped either would
    // not compare equal.
    return { QStringLiteral("uid-7f3a"), QStringLiteral("eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1aWQtN2YzYSJ9.id-secret"),
        QStringLiteral("refresh-secret-41b9"), QDateTime(QDate(2026, 12, 15), QTime(21, 30, 5, 250), Qt::LocalTime) };
}

QString stored()
{
    // The raw text kept under the store key in the preferences, used to check how the record was
    // protected.
    return localstore::value(PersistTokenStore::storeKey).toString();
}

// Available means a vault that answers, Unavailable a vault object that reports it cannot serve,
// and None means no vault is passed at all.
enum class VaultKind { Available, Unavailable, None };

} // namespace

class TestTokenStore : public QObject {
    Q_OBJECT
private:
    // Made fresh in init, so no key file carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> dir_;
    // Shared by every fake vault made in one test, so a later store sees what an earlier one put
    // there, as across restarts.
    std::shared_ptr<FakeSecretVault::State> vault_;

    // The key sits in a "data" subfolder; unkeepableTokenIsNotWrittenInTheClear blocks that
    // folder.
    QString keyFile() const { return dir_->filePath(QStringLiteral("data/auth-token.key")); }

    // Each call builds a new PersistTokenStore, as a new start of the game would. Availability is
    // set on the shared state first.
    std::unique_ptr<PersistTokenStore> makeStore(VaultKind kind = VaultKind::None)
    {
        vault_->available = kind == VaultKind::Available;
        std::unique_ptr<SecretVault> vault;
        if (kind != VaultKind::None)
            vault = std::make_unique<FakeSecretVault>(vault_);
        return std::make_unique<PersistTokenStore>(std::move(vault), keyFile());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        vault_ = std::make_shared<FakeSecretVault::State>();
        // Clears any record left in the preferences before the test runs.
        localstore::remove(PersistTokenStore::storeKey);
    }

    void cleanup() { localstore::remove(PersistTokenStore::storeKey); }

    void roundTrip_data()
    {
        // The enum is passed as an int and cast back in the test.
        QTest::addColumn<int>("vault");
        QTest::addColumn<QString>("storedPrefix");
        // With the secret service, the preferences hold only this marker, and the secret itself
        // goes to the vault.
        QTest::newRow("secret service") << int(VaultKind::Available) << "keychain:1";
        QTest::newRow("secret service does not answer") << int(VaultKind::Unavailable) << "secretbox:1:";
        QTest::newRow("no secret service") << int(VaultKind::None) << "secretbox:1:";
    }

    void roundTrip()
    {
        QFETCH(int, vault);
        QFETCH(QString, storedPrefix);
        const AuthToken token = sampleToken();
        // Written by one store and read by another, so nothing can pass through memory.
        hw::testing::await(makeStore(VaultKind(vault))->write(token));

        QVERIFY2(stored().startsWith(storedPrefix), qPrintable(stored()));
        // Neither token is readable in the preferences file.
        QFile preferences(localstore::path());
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        const QByteArray onDisk = preferences.readAll();
        QVERIFY(!onDisk.contains(token.idToken.toUtf8()));
        QVERIFY(!onDisk.contains(token.refreshToken.toUtf8()));
        // The vault holds the secret only when it answers; otherwise the sealed record in the
        // preferences is all there is.
        QCOMPARE(vault_->secrets.contains(PersistTokenStore::storeKey), VaultKind(vault) == VaultKind::Available);

        // A later start reads the same token, expiry to the millisecond.
        const auto read = hw::testing::await(makeStore(VaultKind(vault))->read());
        QVERIFY(read);
        QCOMPARE(*read, token);

        // Removing clears both the preferences entry and the vault, after which a fresh store
        // reads nothing.
        hw::testing::await(makeStore(VaultKind(vault))->remove());
        QVERIFY(!localstore::contains(PersistTokenStore::storeKey));
        QVERIFY(vault_->secrets.isEmpty());
        QVERIFY(!hw::testing::await(makeStore(VaultKind(vault))->read()));
    }

    void keyFileIsPrivate()
    {
        hw::testing::await(makeStore()->write(sampleToken()));
        QCOMPARE(modeOf(keyFile()), QStringLiteral("0600"));
        // The key file holds exactly 32 bytes.
        QCOMPARE(QFile(keyFile()).size(), 32);

        // A key file an older game or a lax umask left readable is made private before use.
        QVERIFY(QFile::setPermissions(keyFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(hw::testing::await(makeStore()->read()));
        QCOMPARE(modeOf(keyFile()), QStringLiteral("0600"));
    }

    void unprotectedRecordIsReadAndProtected()
    {
        const AuthToken token = sampleToken();
        // recordText gives the record unprotected. Reading it must return the token and seal it in
        // place.
        localstore::setValue(PersistTokenStore::storeKey, QString::fromUtf8(PersistTokenStore::recordText(token)));
        LogCapture log;
        const auto read = hw::testing::await(makeStore()->read());
        QVERIFY(read);
        QCOMPARE(*read, token);
        QVERIFY(log.contains(QStringLiteral("The kept sign-in was not protected; it is protected now")));
        QVERIFY2(stored().startsWith(QStringLiteral("secretbox:1:")), qPrintable(stored()));
        QVERIFY(!stored().contains(token.refreshToken));
        // The newly sealed record still reads back as the same token.
        QCOMPARE(*hw::testing::await(makeStore()->read()), token);
    }

    void damagedRecordIsDiscarded_data()
    {
        QTest::addColumn<QString>("record"); // written as it is; "seal:" seals the rest first
        QTest::addColumn<QString>("problem");
        // An unprotected record of the sample token, sealed by the rows that name a seal prefix.
        const QString good = QString::fromUtf8(PersistTokenStore::recordText(sampleToken()));
        QTest::newRow("not JSON") << "{\"userId\": \"u1\","
                                  << "the record is not a JSON object";
        QTest::newRow("a list") << "[1, 2]"
                                << "the record is not a JSON object";
        QTest::newRow("member missing") << R"({"userId":"u1","idToken":"i","expiry":"2026-12-15T10:00:00.000"})"
                                        << "the record has no text \"refreshToken\"";
        QTest::newRow("member not text")
            << R"({"userId":7,"idToken":"i","refreshToken":"r","expiry":"2026-12-15T10:00:00.000"})"
            << "the record has no text \"userId\"";
        QTest::newRow("expiry not a date")
            << R"({"userId":"u1","idToken":"i","refreshToken":"r","expiry":"next Tuesday"})"
            << "the record's \"expiry\" is not a date-time";
        QTest::newRow("sealed, then damaged")
            << "secretbox:1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            << "the sealed record does not open with the key in ";
        QTest::newRow("sealed record too short") << "secretbox:1:AAAA"
                                                 << "the sealed record is too short";
        // The token is sealed, then the key is removed (lose-key) or cut down to five bytes
        // (damage-key), so opening fails at the key.
        QTest::newRow("sealed, key file gone") << "seal-then-lose-key:" + good << "the key file ";
        QTest::newRow("sealed, key file damaged") << "seal-then-damage-key:" + good << "the key file ";
        QTest::newRow("sealed JSON that is not a record") << "seal:[]"
                                                          << "the record is not a JSON object";
        // The marker points at the vault, which is fresh for every test and holds nothing.
        QTest::newRow("secret service lost the record") << "keychain:1"
                                                        << "the secret service no longer holds the record";
    }

    void damagedRecordIsDiscarded()
    {
        QFETCH(QString, record);
        QFETCH(QString, problem);
        const KeyFileCipher cipher(keyFile());
        QString warmUp;
        // Makes sure a key exists before the record is read, so the damaged-seal rows fail on the
        // record and not for want of a key.
        QVERIFY2(cipher.seal("a key exists before the record is read", &warmUp), qPrintable(warmUp));
        for (const QString &prefix : { QStringLiteral("seal:"), QStringLiteral("seal-then-lose-key:"),
                 QStringLiteral("seal-then-damage-key:") }) {
            // At most one prefix matches a row. Its rest is sealed with this key and stored in the
            // sealed format.
            if (!record.startsWith(prefix))
                continue;
            QString sealProblem;
            const auto sealed = cipher.seal(record.mid(prefix.size()).toUtf8(), &sealProblem);
            QVERIFY2(sealed, qPrintable(sealProblem));
            record = QStringLiteral("secretbox:1:") + QString::fromLatin1(sealed->toBase64());
            if (prefix == u"seal-then-lose-key:")
                QVERIFY(QFile::remove(keyFile()));
            if (prefix == u"seal-then-damage-key:") {
                QFile key(keyFile());
                QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
                key.write("short");
            }
        }
        localstore::setValue(PersistTokenStore::storeKey, record);

        LogCapture log;
        // Read with an answering vault, so the keychain row reaches the vault and finds nothing
        // there.
        QVERIFY(!hw::testing::await(makeStore(VaultKind::Available)->read()));
        // Let go, with the reason in the log, so the player simply signs in again.
        QVERIFY(!localstore::contains(PersistTokenStore::storeKey));
        const QStringList lines = log.lines(QStringLiteral("auth"));
        // The reason is on the line right after the discarded line; matching its start lets it end
        // with a path.
        const qsizetype at = lines.indexOf(discardedLine);
        QVERIFY2(at >= 0 && at + 1 < lines.size(), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.at(at + 1).startsWith(problem), qPrintable(lines.at(at + 1)));

        // The next sign-in is kept again, under a sound key.
        hw::testing::await(makeStore()->write(sampleToken()));
        QCOMPARE(*hw::testing::await(makeStore()->read()), sampleToken());
    }

    void unkeepableTokenIsNotWrittenInTheClear()
    {
        // The key's folder cannot be made: a file stands where it should be.
        QFile blocker(dir_->filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // An earlier sealed record is present, so the test shows that a failed write removes it
        // rather than keeping it or writing the token in the clear.
        localstore::setValue(PersistTokenStore::storeKey, QStringLiteral("secretbox:1:earlier"));
        LogCapture log;
        hw::testing::await(makeStore()->write(sampleToken()));
        QVERIFY(!localstore::contains(PersistTokenStore::storeKey));
        QVERIFY(log.contains(
            QStringLiteral("The sign-in cannot be kept on this machine; the player signs in again at the next start")));
    }
};

QTEST_GUILESS_MAIN(TestTokenStore)
#include "tst_token_store.moc"
