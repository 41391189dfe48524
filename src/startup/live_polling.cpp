/*
 * Pauses and resumes the back end's live-read polling according to a list of conditions. Each
 * condition says whether it holds and calls back whenever that may have changed. On every callback
 * and every add, LivePolling checks all conditions again and calls allow_ only when the combined
 * result differs from the last one. With an empty allow_, nothing is added or watched.
 */
#include "live_polling.h"

#include "core/debug_log.h"

#include <QNetworkInformation>
#include <QPointer>
#include <QWindow>

namespace hw {
namespace {

const Log log(QStringLiteral("polling"));

class WindowShown final : public PollingCondition {
public:
    explicit WindowShown(QWindow &window)
        : window_(&window)
    {
    }
    [[nodiscard]] bool holds() const override
    {
        // A window that has been destroyed clears the QPointer and counts as not holding, so
        // polling stays paused.
        return window_ && window_->visibility() != QWindow::Hidden && window_->visibility() != QWindow::Minimized;
    }
    [[nodiscard]] QString whyNot() const override { return QStringLiteral("the window is hidden or minimised"); }
    void watch(std::function<void()> changed) override
    {
        if (window_)
            QObject::connect(window_, &QWindow::visibilityChanged, window_, [changed] { changed(); });
    }

private:
    QPointer<QWindow> window_;
};

// Only a machine known to be offline pauses: without a network information backend, or one
// that cannot tell, the machine counts as online, and a failed read says the rest.
class MachineOnline final : public PollingCondition {
public:
    MachineOnline()
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            log(QStringLiteral("No network information on this system: polling as if online"));
    }
    [[nodiscard]] bool holds() const override
    {
        const QNetworkInformation *info = QNetworkInformation::instance();
        // No instance means no backend could be loaded, and the machine then counts as online.
        return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
    }
    [[nodiscard]] QString whyNot() const override { return QStringLiteral("the machine is offline"); }
    void watch(std::function<void()> changed) override
    {
        if (QNetworkInformation *info = QNetworkInformation::instance())
            QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, [changed] { changed(); });
    }
};

} // namespace

LivePolling::LivePolling(std::function<void(bool)> allow)
    : allow_(std::move(allow))
{
}

LivePolling::~LivePolling() = default;

void LivePolling::add(std::unique_ptr<PollingCondition> condition)
{
    if (!allow_)
        return;
    // A source may still signal once this is gone (the window outlives the registry's close).
    condition->watch([self = QPointer<LivePolling>(this)] {
        if (self)
            self->update();
    });
    conditions_.push_back(std::move(condition));
    // Checked at once, so a condition that already fails pauses polling without waiting for its
    // first signal.
    update();
}

void LivePolling::watch(QWindow &window)
{
    if (!allow_)
        return;
    add(std::make_unique<WindowShown>(window));
    add(std::make_unique<MachineOnline>());
}

void LivePolling::update()
{
    QString why;
    // Only the first failing condition is named, so the order of adding decides the log: hidden
    // and offline together logs the window.
    for (const auto &condition : conditions_)
        if (!condition->holds()) {
            why = condition->whyNot();
            break;
        }
    const bool allowed = why.isEmpty();
    // allowed_ starts true, so conditions that all hold never call allow_; the first call is a
    // pause.
    if (allowed == allowed_)
        return;
    allowed_ = allowed;
    log(allowed ? QStringLiteral("Live reads resumed") : QStringLiteral("Live reads paused: ") + why);
    allow_(allowed);
}

} // namespace hw
