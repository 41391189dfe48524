#include "communication/tolvex_api.h"

#include <QHash>

namespace tolvex::TolvexApi {

namespace {
enum class Readiness { initialising, ready, failed };

struct Entry {
    CommunicationApi *api = nullptr;
    Readiness readiness = Readiness::initialising;
};
} // namespace

QCoro::Task<CommunicationApi *> getTolvexApi(const QString &executor, const QString &id)
{
    // The objects live as long as the process: the protocol has no shutdown.
    static QHash<QString, Entry> table;
    auto known = table.find(id);
    if (known != table.end() && known->readiness != Readiness::failed)
        co_return known->api;
    if (known == table.end())
        known = table.insert(id, Entry { new CommunicationApi(executor, id), Readiness::initialising });
    // An object whose start failed is started again: handed out as it is, it would never be
    // registered with the master, which could then never answer it.
    CommunicationApi *api = known->api;
    table[id].readiness = Readiness::initialising;
    try {
        co_await api->initialize();
    } catch (...) {
        table[id].readiness = Readiness::failed;
        throw;
    }
    table[id].readiness = Readiness::ready;
    co_return api;
}

} // namespace tolvex::TolvexApi
