#include "page_probe.h"

#include "controllers/user_controller.h"
#include "core/service_registry.h"
#include "services/navigation.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

namespace hw {

PageProbe::PageProbe(QQuickWindow &window, QString pageName, QString openRoute, QObject *parent)
    : QObject(parent)
    , window_(window)
    , pageName_(std::move(pageName))
    , openRoute_(std::move(openRoute))
{
}

void PageProbe::start()
{
    sinceStart_.start();
    connect(&window_, &QQuickWindow::frameSwapped, this, &PageProbe::check, Qt::QueuedConnection);
    connect(&service<UserController>(), &UserController::currentUserChanged, this, &PageProbe::check);
    window_.update();
}

QQuickItem *PageProbe::currentPage() const
{
    auto *root = window_.findChild<QQuickItem *>(QStringLiteral("appRoot"));
    if (!root)
        return nullptr;
    auto *page = qvariant_cast<QQuickItem *>(root->property("currentPage"));
    if (page && page->objectName() == QLatin1String("rootSwitch"))
        page = qvariant_cast<QQuickItem *>(page->property("item"));
    return page;
}

void PageProbe::check()
{
    if (!service<UserController>().currentUser())
        return;
    QQuickItem *page = currentPage();
    auto *root = window_.findChild<QQuickItem *>(QStringLiteral("appRoot"));
    auto *stack = root ? qvariant_cast<QObject *>(root->property("stack")) : nullptr;
    const bool settled = page && stack && !stack->property("busy").toBool();
    if (!openRoute_.isEmpty() && settled && page->objectName() == QLatin1String("dashboardPage")) {
        sinceOpened_.start();
        service<Navigation>().push(std::exchange(openRoute_, QString()));
        return;
    }
    if (!page || page->objectName() != pageName_)
        return;
    // The page is drawn while its transition still runs: the figure for the page's own work
    // is the frame after the one that first had it (that one may precede its rows).
    if (sinceOpened_.isValid() && firstDrawnMs_ < 0) {
        if (!std::exchange(drawnOnce_, true)) {
            window_.update();
            return;
        }
        firstDrawnMs_ = sinceOpened_.elapsed();
    }
    if (!settled)
        return;
    // This frame may still be the one before the page's rows arrived: the next is the one
    // that shows them.
    if (!std::exchange(shown_, true)) {
        window_.update();
        return;
    }
    std::printf("page %s shown: %lld ms after the window's first frame, %lld ms after it was opened, first drawn "
                "with its rows %lld ms after it was opened\n",
        qPrintable(pageName_), sinceStart_.elapsed(), sinceOpened_.isValid() ? sinceOpened_.elapsed() : 0LL,
        std::max(firstDrawnMs_, 0LL));
    std::fflush(stdout);
    disconnect(&window_, nullptr, this, nullptr);
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace hw
