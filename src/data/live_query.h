#pragma once

#include "firestore_adapter.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace hw {

// Which writes can change a live query's result: those to its collection, and, when the
// query reads one part of it (a user's document, a player's answers, a language), only
// those that touch that part.
struct QueryScope {
    QString collection;
    std::optional<QString> part;
};

// What one committed write touched: the collection and the parts the document was in
// before and after the write. No parts means anything in the collection may have changed.
struct StoreChange {
    QString collection;
    QStringList parts;
};

// One live query: reads its current result and delivers it.
class LiveQuery {
public:
    virtual ~LiveQuery() = default;
    virtual void run() = 0;
    // Runs before the lists of the same turn: one document is quick to read, and the
    // player's own document is what the screen answers first.
    [[nodiscard]] virtual bool isSingleDocument() const { return false; }
    // A delivery that is already running checks this before it calls the subscriber.
    [[nodiscard]] bool isCancelled() const { return cancelled_; }

private:
    friend class LiveQueryHub;
    bool cancelled_ = false;
};

// The live queries of one store. A query runs on the event loop after it is added and
// after each change that can affect it; the changes of one turn of the event loop cause
// one run, not one per write.
class LiveQueryHub : public QObject {
    Q_OBJECT
public:
    LiveQueryHub();
    ~LiveQueryHub() override;

    // The subscription may outlive the hub; cancelling it then does nothing.
    Subscription add(QueryScope scope, std::shared_ptr<LiveQuery> query);
    void changed(const StoreChange &change);
    [[nodiscard]] qsizetype liveCount() const { return qsizetype(entries_.size()); }

private:
    struct Entry {
        QueryScope scope;
        std::shared_ptr<LiveQuery> query;
        bool due = true;
    };

    void remove(quint64 id);
    void queueRun();
    void runDue();

    std::map<quint64, Entry> entries_;
    quint64 nextId_ = 1;
    bool runQueued_ = false;
    std::shared_ptr<LiveQueryHub *> self_;
};

} // namespace hw
