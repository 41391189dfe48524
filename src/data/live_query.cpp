#include "live_query.h"

#include <algorithm>
#include <vector>

namespace hw {

LiveQueryHub::LiveQueryHub()
    : self_(std::make_shared<LiveQueryHub *>(this))
{
}

LiveQueryHub::~LiveQueryHub()
{
    for (auto &[id, entry] : entries_)
        entry.query->cancelled_ = true;
}

Subscription LiveQueryHub::add(QueryScope scope, std::shared_ptr<LiveQuery> query)
{
    const quint64 id = nextId_++;
    entries_.emplace(id, Entry { std::move(scope), std::move(query), true });
    queueRun();
    return Subscription([hub = std::weak_ptr<LiveQueryHub *>(self_), id] {
        if (auto alive = hub.lock())
            (*alive)->remove(id);
    });
}

void LiveQueryHub::remove(quint64 id)
{
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    it->second.query->cancelled_ = true;
    entries_.erase(it);
}

void LiveQueryHub::changed(const StoreChange &change)
{
    bool any = false;
    for (auto &[id, entry] : entries_) {
        const QueryScope &s = entry.scope;
        if (s.collection != change.collection)
            continue;
        if (s.part && !change.parts.isEmpty() && !change.parts.contains(*s.part))
            continue;
        entry.due = true;
        any = true;
    }
    if (any)
        queueRun();
}

void LiveQueryHub::queueRun()
{
    if (runQueued_)
        return;
    runQueued_ = true;
    QMetaObject::invokeMethod(this, &LiveQueryHub::runDue, Qt::QueuedConnection);
}

void LiveQueryHub::runDue()
{
    runQueued_ = false;
    // A delivery may add, cancel or write; work from a list taken now, and hold each
    // query so cancelling it from its own delivery does not destroy it mid-run.
    std::vector<std::shared_ptr<LiveQuery>> due;
    for (auto &[id, entry] : entries_) {
        if (entry.due) {
            entry.due = false;
            due.push_back(entry.query);
        }
    }
    std::stable_partition(due.begin(), due.end(), [](const auto &q) { return q->isSingleDocument(); });
    for (const auto &query : due)
        if (!query->isCancelled())
            query->run();
}

} // namespace hw
