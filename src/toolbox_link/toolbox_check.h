#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

namespace hw {

struct ToolboxCheckOptions {
    // The value written into the sensor.
    double value = 0.0;
    // How long to wait for the master's scan request.
    std::chrono::milliseconds waitScan { 30'000 };
};

// Runs the game's start of the toolbox link step by step against the master on the loopback,
// writes the value, then waits for one scan request and answers it. Prints one line per step
// ("PASS ..." or "FAIL ..."); true when every step passed. Stops at the first failed step.
QCoro::Task<bool> runToolboxCheck(ToolboxCheckOptions options, std::function<void(const QString &)> print);

} // namespace hw
