// A stand-in for the toolbox master: it registers and activates plugins, keeps the storage
// tree in an SQLite file, answers every storage request and sends scan requests. It is for
// tests, demos and people who run the game without the toolbox, not a replacement for it.
#pragma once

#include "node_table.h"
#include "storage_handler.h"

#include "communication/communication_api.h"
#include "communication/plugin_listener.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace toolbox_master {

struct MasterOptions {
    quint16 port = 12348;
    QString database = QStringLiteral(":memory:");
    QString stateDirectory; // the state file's folder; empty: the application-support folder
    QString user;
    QString device;
    int scanEverySeconds = 0; // 0: only on demand
};

class ToolboxMaster : public QObject {
    Q_OBJECT
public:
    explicit ToolboxMaster(const MasterOptions &options, QObject *parent = nullptr);
    ~ToolboxMaster() override;

    // Listens; throws when the port is taken.
    void start();
    [[nodiscard]] quint16 port() const;

    // Sends SCAN_PRESSED to every known plugin.
    void scan();
    [[nodiscard]] QString dump() const { return m_storage.dump(QStringLiteral(":"), QString()); }
    // One command line ("scan", "dump", "plugins", "help"); the text to print.
    QString command(const QString &line);

    [[nodiscard]] tolvex::CommunicationApi &api() { return *m_api; }
    [[nodiscard]] NodeTable &table() { return m_table; }

signals:
    // A plugin sent this event (SCAN_COMPLETED and the like); for the console and tests.
    void eventReceived(const tolvex::Message &message);

private:
    void answerStorage(const tolvex::Message &request);
    void writeLocal();

    MasterOptions m_options;
    NodeTable m_table;
    StorageHandler m_storage;
    std::unique_ptr<tolvex::CommunicationApi> m_api;
    std::unique_ptr<tolvex::FunctionListener> m_storageListener;
    std::unique_ptr<tolvex::FunctionListener> m_eventListener;
    QTimer m_scanTimer;
};

} // namespace toolbox_master
