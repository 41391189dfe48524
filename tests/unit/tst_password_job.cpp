// Password hashing on a thread of its own: the results the interface thread receives.
#include "auth/password_hash.h"
#include "auth/password_job.h"

#include <QSignalSpy>
#include <QTest>

#include <sodium.h>

using namespace hw::passwords;

class TestPasswordJob : public QObject {
    Q_OBJECT
private slots:
    // Each row hashes the same stored password and then tries a password against it: the exact
    // one, a one-character change and the empty string.
    void hashThenVerify_data()
    {
        QTest::addColumn<QString>("tried");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the same password") << "Correct-Horse-7" << true;
        QTest::newRow("another password") << "Correct-Horse-8" << false;
        QTest::newRow("empty") << "" << false;
    }

    void hashThenVerify()
    {
        QFETCH(QString, tried);
        QFETCH(bool, matches);
        const auto hashing = PasswordJob::hash(QStringLiteral("Correct-Horse-7"));
        QSignalSpy hashed(hashing.get(), &PasswordJob::finished);
        // Argon2id is slow on purpose, so the spy allows up to 30 seconds for the finished signal
        // before the row fails.
        QVERIFY(hashed.wait(30000));
        QVERIFY(hashing->isFinished());
        QVERIFY(hashing->error().isEmpty());
        // Argon2id at no less than the interactive limits.
        QCOMPARE(crypto_pwhash_str_needs_rehash(hashing->encoded().constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                     crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
        // The needs-rehash check alone would also accept other algorithms libsodium knows, so the
        // encoded prefix is checked as well.
        QVERIFY(hashing->encoded().startsWith("$argon2id$"));

        const auto checking = PasswordJob::verify(hashing->encoded(), tried);
        QSignalSpy checked(checking.get(), &PasswordJob::finished);
        QVERIFY(checked.wait(30000));
        QCOMPARE(checking->matches(), matches);
        // The free verify function must give the same answer as the threaded job for the same hash
        // and password.
        QCOMPARE(verify(hashing->encoded(), tried), matches);
    }

    void aDamagedHashMatchesNothing()
    {
        // The prefix and parameters are well formed and only the tail is damaged; the job must
        // still finish and report no match.
        const auto checking = PasswordJob::verify("$argon2id$v=19$m=65536,t=2,p=1$broken", "anything");
        QSignalSpy checked(checking.get(), &PasswordJob::finished);
        QVERIFY(checked.wait(30000));
        QVERIFY(!checking->matches());
    }

    // A job dropped while its thread still runs (its page closed) waits for it and ends cleanly.
    void droppedWhileRunning()
    {
        auto job = PasswordJob::hash(QStringLiteral("Correct-Horse-7"));
        // The job is destroyed at once, while hashing is still under way. The case has no checks,
        // so it fails only by a crash, a hang or an abort.
        job.reset();
    }
};

QTEST_GUILESS_MAIN(TestPasswordJob)
#include "tst_password_job.moc"
