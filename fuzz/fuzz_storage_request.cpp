// The stand-in master's storage request decoder on arbitrary payloads: the first byte picks
// the request and whether the master or a plugin asks, the rest is the payload. Every
// request gets an answer; none may crash the master.
#include "node_table.h"
#include "storage_handler.h"

#include "wire/serialized_exception.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList requests { QStringLiteral("getNode"), QStringLiteral("getNodeOrTombstone"),
        QStringLiteral("addNode"), QStringLiteral("updateNode"), QStringLiteral("addOrUpdateNode"),
        QStringLiteral("deleteNode"), QStringLiteral("getValue"), QStringLiteral("addValue"),
        QStringLiteral("updateValue"), QStringLiteral("addOrUpdateValue"), QStringLiteral("deleteValue"),
        QStringLiteral("renameNode"), QStringLiteral("searchNodes"), QStringLiteral("close"), QStringLiteral("flush"),
        QStringLiteral("zap"), QStringLiteral("dump"), QStringLiteral("registerChangeListener"),
        QStringLiteral("deregisterChangeListeners"), QStringLiteral("noSuchRequest") };
    static toolbox_master::NodeTable table(QStringLiteral(":memory:"));
    static toolbox_master::StorageHandler handler(table);
    if (size == 0)
        return 0;
    const QString request = requests.at(data[0] % requests.size());
    const QString requester = (data[0] & 0x80) ? QStringLiteral("__MASTERPLUGIN__") : QStringLiteral("fuzz.plugin");
    const QByteArray payload(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    try {
        const toolbox_master::StorageReply reply = handler.handle(requester, request, payload);
        (void)reply;
    } catch (...) {
        // The handler answers every request; an escaping error is a finding.
        std::abort();
    }
    return 0;
}
