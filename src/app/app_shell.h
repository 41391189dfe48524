#pragma once

#include "startup/startup.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickWindow;
class QUrl;

namespace hw {

struct ShellOptions {
    bool quitAfterFirstFrame = false;
    // Not empty: walk every screen, save pictures there, then quit (always on the embedded store).
    QString tourFolder;
    // Not empty: measure the time to this page (PageProbe), opening probeRoute first.
    QString probePage;
    QString probeRoute;
};

// Owns what lives for the whole run of the game: the start-up services, the QML engine
// and the application window.
class AppShell : public QObject {
    Q_OBJECT
public:
    explicit AppShell(ShellOptions options, QObject *parent = nullptr);
    ~AppShell() override;

    // Runs start-up. When it stopped, shows the player why instead of the game; the event
    // loop then ends with status 1 once that window is closed (at once after its first frame
    // with quitAfterFirstFrame or a tour). False when not even that window could be shown.
    bool start();

private:
    void attachRoot();
    bool showFailure(const StartupFailure &failure);
    void onFirstFrame();
    // A new engine for the pages, in place of the old one and its window.
    void newEngine();
    // The window a root file describes, made with the properties given; null (the reasons
    // logged) when the file could not be made into a window.
    QQuickWindow *createWindow(const QUrl &file, const QVariantMap &properties);

    ShellOptions options_;
    StartupServices services_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow *window_ = nullptr;
    bool firstFrameSeen_ = false;
};

} // namespace hw
