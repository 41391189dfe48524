// The stand-in master's answers to the plugins' storage requests: reads the arguments from
// the request's payload, applies the owner and visibility checks and writes the result.
#pragma once

#include "node_table.h"

#include "storage/search_criteria.h"
#include "wire/message_type.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace toolbox_master {

struct StorageReply {
    tolvex::MessageType type = tolvex::MessageType::STORAGE_SUCCESS;
    QByteArray payload;
};

class StorageHandler {
public:
    explicit StorageHandler(NodeTable &table);

    // requester: the plugin id the request came from (the master may do anything).
    StorageReply handle(const QString &requester, const QString &request, const QByteArray &payload);

    // The tree below startPath as indented text, one node a line with its values below it.
    [[nodiscard]] QString dump(const QString &startPath, const QString &prefix) const;

private:
    QByteArray run(const QString &requester, const QString &request, const QByteArray &payload);

    NodeTable &m_table;
    QHash<QString, tolvex::SearchCriteria> m_listeners;
};

} // namespace toolbox_master
