#include "app_shell.h"

#include "app/bundled_fonts.h"
#include "app/page_probe.h"
#include "app/tour.h"
#include "controllers/language_controller.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "services/navigation.h"
#include "startup/live_polling.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>

namespace hw {
namespace {

const Log log(QStringLiteral("app"));
constexpr QSize desktopWindowSize(417, 732);

} // namespace

AppShell::AppShell(ShellOptions options, QObject *parent)
    : QObject(parent)
    , options_(std::move(options))
{
}

AppShell::~AppShell()
{
    root_.reset();
    engine_.reset();
    ServiceRegistry::instance().closeAll();
}

void AppShell::newEngine()
{
    // The window goes before the engine that made it.
    root_.reset();
    engine_.reset();
    // A plain engine: the application engine's extras cost start-up time for nothing here. Its
    // file selector looks for a "+selector" variant of every file it loads, in folders the
    // game does not have, and it looks for translation files the game does not ship (its
    // own tables are compiled in).
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral(":/qt/qml"));
}

QQuickWindow *AppShell::createWindow(const QUrl &file, const QVariantMap &properties)
{
    QQmlComponent component(engine_.get(), file);
    root_.reset(component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    for (const QQmlError &error : component.errors())
        log(error.toString());
    auto *window = qobject_cast<QQuickWindow *>(root_.get());
    if (!window) {
        root_.reset();
        return nullptr;
    }
    // Pages and parts made asynchronously are made between the window's frames, as they would
    // be under the application engine.
    engine_->setIncubationController(window->incubationController());
    return window;
}

bool AppShell::start()
{
    StartupOptions startupOptions { detectPlatformProfile(), readCloudConfig() };
    // The tour shows a demo player of its own and must never touch a real project's data.
    if (!options_.tourFolder.isEmpty())
        startupOptions.cloud = {};
    startup_ = std::make_unique<Startup>(startupOptions, services_);
    // The catalogue import, after the window is up, may find the disk full.
    startup_->setLateFailureHandler([this](const StartupFailure &failure) { showFailure(failure); });
    if (startup_->run([this] { attachRoot(); }))
        return true;
    return startup_->failure() && showFailure(*startup_->failure());
}

bool AppShell::showFailure(const StartupFailure &failure)
{
    const QString language = failureLanguage();
    const StartupFailureText text = startupFailureText(failure, language);
    // Whatever start-up got to make of the game's window goes first; the style and the
    // fonts are set once, before the first engine.
    if (!engine_) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        loadBundledFonts();
    }
    window_ = nullptr;
    newEngine();
    QQuickWindow *window = createWindow(QUrl(QStringLiteral("qrc:/qt/qml/Hookwarden/qml/StartupFailureWindow.qml")),
        { { QStringLiteral("heading"), text.title }, { QStringLiteral("message"), text.message },
            { QStringLiteral("detail"), text.detail }, { QStringLiteral("report"), text.report },
            { QStringLiteral("closeLabel"), text.close } });
    if (!window) {
        log(QStringLiteral("The start-up failure window could not be shown"));
        return false;
    }
    // Closing the window ends the game with the failure's status, never as a normal exit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(window, &QQuickWindow::visibleChanged, qApp, [](bool visible) {
        if (!visible)
            QCoreApplication::exit(1);
    });
    if (options_.quitAfterFirstFrame || !options_.tourFolder.isEmpty()) {
        connect(
            window, &QQuickWindow::frameSwapped, qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
    log(QStringLiteral("Start-up failure shown to the player (%1): %2").arg(language, failureKindName(failure.kind)));
    window->show();
    return true;
}

void AppShell::attachRoot()
{
    (void)service<UserController>();

    // The engine's loader thread reads the root's files and the modules they import while
    // this thread sets up what the first page is made with (the theme, the language, the
    // fonts: reading the machine's font list alone is a good part of a start). The load below
    // then waits only for what is left of that reading. The style is read with the imports,
    // so it is set first.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    newEngine();
    const QUrl rootFile(QStringLiteral("qrc:/qt/qml/Hookwarden/qml/Main.qml"));
    const QQmlComponent preload(engine_.get(), rootFile, QQmlComponent::Asynchronous);

    // The root's build: the stored theme and the current language apply from the first frame.
    auto &theme = service<ThemeController>();
    theme.setPlatformIsDark([] {
        const QPalette palette = QGuiApplication::palette();
        return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    });
    theme.getThemeModeFromStore();
    auto &language = service<LanguageController>();
    language.applyLocale();
    loadFirstScreenFonts();

    // Every text of every screen is read again when the language or the player changes.
    connect(&language, &LanguageController::rebuildRequested, engine_.get(), &QQmlEngine::retranslate);
    connect(&service<Navigation>(), &Navigation::rebuildRequested, engine_.get(), &QQmlEngine::retranslate);
    // Asked for again, the file the loader thread is still reading is waited for, not read twice.
    window_ = createWindow(rootFile, {});
    if (!window_)
        throw std::runtime_error("The application root could not be loaded.");

    connect(window_, &QQuickWindow::frameSwapped, this, &AppShell::onFirstFrame);

    if (detectPlatformProfile() == PlatformProfile::Desktop) {
        window_->setMinimumSize(desktopWindowSize);
        window_->resize(desktopWindowSize);
        if (QScreen *screen = window_->screen()) {
            const QRect area = screen->availableGeometry();
            window_->setPosition(area.center() - QPoint(desktopWindowSize.width() / 2, desktopWindowSize.height() / 2));
        }
        window_->setTitle(
            localstore::value(QStringLiteral("app/windowTitle"), QStringLiteral("Hookwarden")).toString());
        window_->show();
    } else {
        window_->showFullScreen();
    }
    service<LivePolling>().watch(*window_);
}

void AppShell::onFirstFrame()
{
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    disconnect(window_, &QQuickWindow::frameSwapped, this, &AppShell::onFirstFrame);
    // Before any later screen is made (marking the services ready may open one): the
    // weights the first screen did not draw.
    loadBundledFonts();
    ServiceRegistry::instance().markReady();
    if (!options_.tourFolder.isEmpty()) {
        auto *tour = new Tour(*window_, options_.tourFolder, this);
        connect(
            tour, &Tour::finished, qApp, [](int code) { QCoreApplication::exit(code); }, Qt::QueuedConnection);
        tour->start();
    }
    if (!options_.probePage.isEmpty()) {
        auto *probe = new PageProbe(*window_, options_.probePage, options_.probeRoute, this);
        probe->start();
        return;
    }
    if (options_.quitAfterFirstFrame) {
        // Off the window's own signal, since a failure replaces the window: a first start's
        // catalogue may still be going in, and a full disk there is a start-up failure, whose
        // window (and exit status) takes the place of this quit.
        QMetaObject::invokeMethod(
            this,
            [this] {
                startup_->finishBackgroundImport();
                if (startup_->failure())
                    return;
                log(QStringLiteral("First frame drawn; quitting as asked"));
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
}

} // namespace hw
