#pragma once

#include "core/controller.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWindow;

namespace hw {

// Something the polling of live reads waits for: the game's window in front of the player,
// the machine online.
class PollingCondition {
public:
    virtual ~PollingCondition() = default;
    [[nodiscard]] virtual bool holds() const = 0;
    // Why polling waits while it does not hold, for the log ("the window is hidden").
    [[nodiscard]] virtual QString whyNot() const = 0;
    // changed runs whenever holds() may have changed.
    virtual void watch(std::function<void()> changed) = 0;
};

// Lets the live reads poll only while every condition holds: a hidden window or a machine
// offline pauses them, and they read at once when both are back. The wiring point makes it
// with what pauses the back end's polling; the shell adds the window once it exists.
class LivePolling final : public Controller {
    Q_OBJECT
public:
    // allow pauses (false) or resumes (true) the back end's polling; it runs only on a
    // change. Empty for a back end that never polls: then nothing is watched.
    explicit LivePolling(std::function<void(bool)> allow);
    ~LivePolling() override;

    void add(std::unique_ptr<PollingCondition> condition);
    // The game's own conditions: this window shown and not minimised, and the machine
    // online as far as Qt's network information tells.
    void watch(QWindow &window);
    [[nodiscard]] bool allowed() const { return allowed_; }

private:
    void update();

    std::function<void(bool)> allow_;
    std::vector<std::unique_ptr<PollingCondition>> conditions_;
    bool allowed_ = true;
};

} // namespace hw
