#include "app_shell.h"

#include "controllers/user_controller.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/service_registry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>

namespace hw {
namespace {

const Log log(QStringLiteral("app"));
constexpr QSize desktopWindowSize(417, 732);

} // namespace

AppShell::AppShell(ShellOptions options, QObject *parent) : QObject(parent), options_(options) {}

AppShell::~AppShell()
{
    engine_.reset();
    ServiceRegistry::instance().closeAll();
}

bool AppShell::start()
{
    StartupOptions startupOptions{detectPlatformProfile(), readCloudConfig()};
    startup_ = std::make_unique<Startup>(startupOptions, services_);
    return startup_->run([this] { attachRoot(); });
}

void AppShell::attachRoot()
{
    (void)service<UserController>();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral(":/qt/qml"));
    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Hookwarden/qml/Main.qml")));
    if (engine_->rootObjects().isEmpty())
        throw std::runtime_error("The application root could not be loaded.");

    window_ = qobject_cast<QQuickWindow *>(engine_->rootObjects().constFirst());
    if (!window_)
        throw std::runtime_error("The application root is not a window.");

    connect(window_, &QQuickWindow::frameSwapped, this, &AppShell::onFirstFrame);

    if (detectPlatformProfile() == PlatformProfile::Desktop) {
        window_->setMinimumSize(desktopWindowSize);
        window_->resize(desktopWindowSize);
        if (QScreen *screen = window_->screen()) {
            const QRect area = screen->availableGeometry();
            window_->setPosition(area.center() - QPoint(desktopWindowSize.width() / 2, desktopWindowSize.height() / 2));
        }
        window_->setTitle(localstore::value(QStringLiteral("app/windowTitle"), QStringLiteral("Hookwarden")).toString());
        window_->show();
    } else {
        window_->showFullScreen();
    }
}

void AppShell::onFirstFrame()
{
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    disconnect(window_, &QQuickWindow::frameSwapped, this, &AppShell::onFirstFrame);
    ServiceRegistry::instance().markReady();
    if (options_.quitAfterFirstFrame) {
        log(QStringLiteral("First frame drawn; quitting as asked"));
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
}

} // namespace hw
