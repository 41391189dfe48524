/*
 * Keeps a single shown flag for the overlay: show() and hide() flip it and emit shownChanged only
 * on a real change, and they only log when the call repeats the current state.
 */
#include "loading_overlay.h"

#include "core/debug_log.h"

namespace hw {
namespace {

const Log log(QStringLiteral("overlay"));

} // namespace

void LoadingOverlay::show()
{
    log(QStringLiteral("Showing loading overlay"));
    if (shown_) {
        log(QStringLiteral("An overlay is already showing"));
        return;
    }
    shown_ = true;
    emit shownChanged();
}

void LoadingOverlay::hide()
{
    log(QStringLiteral("Hiding loading overlay"));
    if (!shown_) {
        const QString error = QStringLiteral("no loading overlay is shown");
        log(QStringLiteral("Exception removing loading overlay\n") + error);
        log(QStringLiteral("Exception hiding loading overlay"));
        return;
    }
    shown_ = false;
    emit shownChanged();
}

} // namespace hw
