#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace hw {

// For measuring: waits, once a player is signed in, for the first frame that shows one page
// (by its objectName) with its transition done, opening a route first when asked; prints how
// long that took and exits 0. `hookwarden --quit-on-page rankingPage --open /hight-score`.
class PageProbe : public QObject {
    Q_OBJECT
public:
    PageProbe(QQuickWindow &window, QString pageName, QString openRoute, QObject *parent = nullptr);
    void start();

private:
    void check();
    [[nodiscard]] QQuickItem *currentPage() const;

    QQuickWindow &window_;
    QString pageName_;
    QString openRoute_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceOpened_;
    bool shown_ = false;
};

} // namespace hw
