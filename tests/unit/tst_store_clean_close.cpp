// The store's check of every page: after a run that never closed the store, or a change
// made to the file since, and not after a clean close.
#include "core/debug_log.h"
#include "data/local_firestore_db.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace hw;
using namespace hw::testing;

namespace {

using Leave = std::function<void(const QString &path)>;

const QString checkLine = QStringLiteral("every page is checked");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

bool checkedEveryPage(const LogCapture &log)
{
    return log.lines(QStringLiteral("store")).join(u'\n').contains(checkLine);
}

void fill(LocalFirestoreDB &db)
{
    for (int i = 1; i <= 50; ++i)
        db.put("users", "user-" + QString(i, u'x'), userDoc("u", 1, 1.0));
}

} // namespace

Q_DECLARE_METATYPE(Leave)

class TestStoreCleanClose : public QObject {
    Q_OBJECT
private slots:
    void pagesAreCheckedUnlessTheStoreWasClosedCleanly_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("checked");
        QTest::newRow("closed cleanly") << Leave([](const QString &path) {
            LocalFirestoreDB db(path);
            fill(db);
        }) << false;
        // What a crash leaves: the files as they were while the store was open.
        QTest::newRow("never closed") << Leave([](const QString &path) {
            QTemporaryDir running;
            const QString open = running.filePath("store.sqlite");
            LocalFirestoreDB db(open);
            fill(db);
            for (const char *suffix : { "", "-wal" })
                QVERIFY(QFile::copy(open + QLatin1String(suffix), path + QLatin1String(suffix)));
        }) << true;
        QTest::newRow("written by another program after a clean close") << Leave([](const QString &path) {
            {
                LocalFirestoreDB db(path);
                fill(db);
            }
            writeFile(path, readFile(path));
        }) << true;
    }

    void pagesAreCheckedUnlessTheStoreWasClosedCleanly()
    {
        QFETCH(Leave, leave);
        QFETCH(bool, checked);
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        leave(path);

        LogCapture log;
        LocalFirestoreDB db(path);
        QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Opened);
        QCOMPARE(checkedEveryPage(log), checked);
        QCOMPARE(db.documents("users").size(), size_t(50));
    }

    // A store damaged while a run had it open is found at the next start and set aside.
    void damageAfterACrashIsFound()
    {
        QTemporaryDir running;
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        {
            const QString open = running.filePath("store.sqlite");
            LocalFirestoreDB db(open);
            fill(db);
            db.connection().scalar("PRAGMA wal_checkpoint(TRUNCATE)");
            QVERIFY(QFile::copy(open, path));
        }
        QByteArray bytes = readFile(path);
        QVERIFY(bytes.size() > 4 * 4096);
        bytes.replace(2 * 4096 + 100, 2000, QByteArray(2000, '\x5a'));
        writeFile(path, bytes);

        LocalFirestoreDB db(path);
        QCOMPARE(db.opening().outcome, StoreOpening::Outcome::Reset);
    }

    // Nothing but the store's own files lies beside it under its name.
    void theStampIsHidden()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        {
            LocalFirestoreDB db(path);
        }
        QCOMPARE(QDir(dir.path()).entryList({ "store.sqlite*" }, QDir::Files), QStringList { "store.sqlite" });
    }
};

QTEST_GUILESS_MAIN(TestStoreCleanClose)
#include "tst_store_clean_close.moc"
