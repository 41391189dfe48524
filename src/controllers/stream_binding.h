#pragma once

#include "core/debug_log.h"
#include "data/firestore_adapter.h"

#include <functional>

namespace hw {

// The one way a controller's state follows a query: every delivery replaces the value and
// tells the controller; a new binding cancels the earlier one, so only the latest query
// feeds the value. A failed delivery is logged and the value keeps what it had.
template<typename T> class StreamBinding {
public:
    using Subscribe = std::function<Subscription(StreamHandlers<T>)>;

    StreamBinding(QString failureLine, std::function<void()> onChange)
        : failureLine_(std::move(failureLine))
        , onChange_(std::move(onChange))
    {
    }

    // A query that cannot start (no player yet, no store) leaves the value unbound; the
    // failure is logged like a failed delivery.
    void bind(const Subscribe &subscribe)
    {
        try {
            subscription_ = makeSubscription(subscribe);
        } catch (const std::exception &e) {
            subscription_.cancel();
            Log(QStringLiteral("data")).error(failureLine_, QString::fromUtf8(e.what()));
        }
    }

    void cancel() { subscription_.cancel(); }
    [[nodiscard]] bool isBound() const { return subscription_.isActive(); }

    [[nodiscard]] const T &value() const { return value_; }
    // Local changes between deliveries (an answer shown as given before the store says so).
    T &edit() { return value_; }

private:
    Subscription makeSubscription(const Subscribe &subscribe)
    {
        return subscribe(StreamHandlers<T> { [this](T value) {
                                                value_ = std::move(value);
                                                if (onChange_)
                                                    onChange_();
                                            },
            [this](const std::exception &e) {
                Log(QStringLiteral("data")).error(failureLine_, QString::fromUtf8(e.what()));
            } });
    }

    QString failureLine_;
    std::function<void()> onChange_;
    Subscription subscription_;
    T value_ {};
};

} // namespace hw
