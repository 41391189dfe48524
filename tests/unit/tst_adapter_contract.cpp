// The document store contract, run against the embedded store.
#include "adapter_contract.h"
#include "data/local_firestore_db.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using namespace hw::testing;

namespace {

class LocalBackend : public ContractBackend {
public:
    LocalBackend()
        : db_(dir_.filePath(QStringLiteral("store.sqlite")))
    {
    }

    FirestoreAdapter &adapter() override { return db_; }
    void putDocument(const QString &collection, const QString &key, const DocMap &body) override
    {
        db_.put(collection, key, body);
    }
    std::optional<DocMap> document(const QString &collection, const QString &key) override
    {
        return db_.document(collection, key);
    }
    bool refuseWrites(WriteFault fault) override
    {
        // SQLite's own limits stand in for the disk: no page beyond those the file has,
        // or no writing at all.
        if (fault == WriteFault::DiskFull)
            db_.connection().scalar("PRAGMA max_page_count = 1");
        else
            db_.connection().exec("PRAGMA query_only = ON");
        return true;
    }
    [[nodiscard]] bool keepsWriteOrder() const override { return true; }

private:
    QTemporaryDir dir_;
    LocalFirestoreDB db_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    AdapterContract embedded([] { return std::make_unique<LocalBackend>(); });
    return QTest::qExec(&embedded, argc, argv);
}
