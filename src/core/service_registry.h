#pragma once

#include "controller.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace hw {

class RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The process-wide map from a controller's type to its single instance. Eager entries are
// made at registration; lazy entries hold a factory until the first lookup. The registry
// owns the instances and closes them in the reverse order of their making.
class ServiceRegistry {
public:
    static ServiceRegistry &instance();

    template<typename T> T &registerEager(std::unique_ptr<T> controller)
    {
        T &ref = *controller;
        add(typeid(T), Entry { std::move(controller), {} });
        initialise(typeid(T));
        return ref;
    }

    template<typename T> void registerLazy(std::function<std::unique_ptr<T>()> factory)
    {
        add(typeid(T), Entry { nullptr, [f = std::move(factory)]() -> std::unique_ptr<Controller> { return f(); } });
    }

    // Makes a lazily registered instance first. Throws RegistryError for an unknown type.
    template<typename T> T &find() { return static_cast<T &>(lookup(typeid(T))); }

    template<typename T> [[nodiscard]] bool isRegistered() const { return entries_.count(typeid(T)) != 0; }

    // True when the instance exists (eager, or lazy and already looked up).
    template<typename T> [[nodiscard]] bool isMade() const
    {
        auto it = entries_.find(typeid(T));
        return it != entries_.end() && it->second.instance;
    }

    // After the first frame: runs the ready step of every instance made so far; an instance
    // made later runs its ready step right after its initialisation.
    void markReady();
    [[nodiscard]] bool isReady() const { return ready_; }

    // Closes every instance (reverse order of making) and forgets all entries.
    void closeAll();

private:
    struct Entry {
        std::unique_ptr<Controller> instance;
        std::function<std::unique_ptr<Controller>()> factory;
    };

    void add(std::type_index type, Entry entry);
    Controller &lookup(std::type_index type);
    void initialise(std::type_index type);

    std::unordered_map<std::type_index, Entry> entries_;
    std::vector<std::type_index> madeOrder_;
    bool ready_ = false;
};

// Shorthand for the lookups every screen and controller makes.
template<typename T> T &service()
{
    return ServiceRegistry::instance().find<T>();
}

} // namespace hw
