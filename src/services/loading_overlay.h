#pragma once

#include "core/controller.h"

namespace hw {

// The one modal progress indicator over the whole window. A second show while one is
// shown only logs; the first flow to end hides it for all.
class LoadingOverlay : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
public:
    Q_INVOKABLE void show();
    // Hiding what is not shown logs the failure; nothing on screen changes and callers,
    // who never wait for it, are not disturbed.
    Q_INVOKABLE void hide();
    [[nodiscard]] bool isShown() const { return shown_; }

signals:
    void shownChanged();

private:
    bool shown_ = false;
};

} // namespace hw
