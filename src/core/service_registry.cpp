#include "service_registry.h"

#include <algorithm>

namespace hw {

ServiceRegistry &ServiceRegistry::instance()
{
    static ServiceRegistry registry;
    return registry;
}

void ServiceRegistry::add(std::type_index type, Entry entry)
{
    if (entries_.count(type))
        throw RegistryError(std::string("type registered twice: ") + type.name());
    entries_.emplace(type, std::move(entry));
}

void ServiceRegistry::initialise(std::type_index type)
{
    madeOrder_.push_back(type);
    Controller &c = *entries_.at(type).instance;
    c.onInit();
    if (ready_)
        c.onReady();
}

Controller &ServiceRegistry::lookup(std::type_index type)
{
    auto it = entries_.find(type);
    if (it == entries_.end())
        throw RegistryError(std::string("type not registered: ") + type.name());
    if (!it->second.instance) {
        it->second.instance = it->second.factory();
        it->second.factory = nullptr;
        initialise(type);
    }
    return *it->second.instance;
}

void ServiceRegistry::markReady()
{
    if (ready_)
        return;
    ready_ = true;
    // Copy: a ready step may look up a lazy controller and extend the order.
    const auto order = madeOrder_;
    for (const auto &type : order)
        entries_.at(type).instance->onReady();
}

void ServiceRegistry::closeAll()
{
    for (auto it = madeOrder_.rbegin(); it != madeOrder_.rend(); ++it)
        entries_.at(*it).instance->onClose();
    // Destroy in reverse order of making too, so a controller outlives those made after it.
    for (auto it = madeOrder_.rbegin(); it != madeOrder_.rend(); ++it)
        entries_.at(*it).instance.reset();
    entries_.clear();
    madeOrder_.clear();
    ready_ = false;
}

} // namespace hw
