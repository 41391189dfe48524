#include "communication/tolvex_api.h"

#include <QHash>

namespace tolvex::TolvexApi {

QCoro::Task<CommunicationApi *> getTolvexApi(const QString &executor, const QString &id)
{
    // The objects live as long as the process: the protocol has no shutdown.
    static QHash<QString, CommunicationApi *> table;
    if (CommunicationApi *known = table.value(id))
        co_return known;
    auto *api = new CommunicationApi(executor, id);
    table.insert(id, api);
    co_await api->initialize();
    co_return api;
}

} // namespace tolvex::TolvexApi
