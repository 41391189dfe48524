#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace hw {

// Walks the game's screens on the store it was started with and saves each one, in the light
// and the dark theme, as "<nn>-<name>-<theme>.png" in a folder: pictures for the
// documentation and for reviewing the layout at the window's size. Run it with
// `hookwarden --tour DIR` (on an empty data folder of its own, see main.cpp).
class Tour : public QObject {
    Q_OBJECT
public:
    Tour(QQuickWindow &window, const QString &folder, QObject *parent = nullptr);

    // Starts the walk on the event loop; finished(exit code) when the last picture is saved.
    void start();

signals:
    void finished(int exitCode);

private:
    struct Step {
        QString name; // empty: a set-up step, nothing saved
        std::function<void()> act; // what brings the screen up
        int settleMs = 900; // fades, deliveries and layout before the picture
    };

    void buildSteps();
    // The screens with the longest texts, in the language of code.
    void addLongLanguageSteps(const QString &code);
    void runStep(std::size_t index);
    void capture(const QString &name, const std::function<void()> &then);
    QQuickItem *currentPage() const;
    // Calls a function of the page on screen (opening a dialog, choosing a tab).
    void callOnPage(const char *function, const QVariantList &arguments = {});

    QQuickWindow &window_;
    QDir folder_;
    std::vector<Step> steps_;
    int shots_ = 0;
    int saved_ = 0;
    int failures_ = 0;
    // The language before the walk switched to the long ones, given back at its end.
    QString languageBefore_;
    // The e-mail answered at the player's last level for the long-language result pages.
    QString longResultId_;
};

} // namespace hw
