#pragma once

#include <QObject>

namespace hw {

// Base of every controller the service registry holds. The registry drives the three
// lifecycle steps; a controller overrides the ones it needs.
class Controller : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Controller() override = default;

    // Runs once, when the registry makes the instance (eager registration or first lookup).
    virtual void onInit() { }
    // Runs once, after the first frame of the interface has been drawn.
    virtual void onReady() { }
    // Runs once, when the registry closes at the end of the process.
    virtual void onClose() { }
};

} // namespace hw
