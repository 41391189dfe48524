#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace hw {

// A stream that keeps its latest event and hands it to each new listener, so an event that
// arrives before anyone listens (a reminder tapped to start the game) is not lost.
template<typename T> class LatestEventStream {
public:
    using Listener = std::function<void(const T &)>;

    void add(const T &event)
    {
        latest_ = event;
        // A copy: a listener may add listeners.
        const auto listeners = listeners_;
        for (const Listener &listener : listeners)
            listener(event);
    }

    void listen(Listener listener)
    {
        listeners_.push_back(listener);
        if (latest_)
            listener(*latest_);
    }

    [[nodiscard]] const std::optional<T> &latest() const { return latest_; }

private:
    std::optional<T> latest_;
    std::vector<Listener> listeners_;
};

} // namespace hw
