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
// For an opened page it also prints when the page was first drawn with its rows, during its
// transition: the page's own work, without the transition's fixed length.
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
    bool drawnOnce_ = false;
    long long firstDrawnMs_ = -1;
};

} // namespace hw
