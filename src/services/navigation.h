#pragma once

#include "core/controller.h"

namespace hw {

// Lets controllers ask for a page without knowing the pages: the application root listens
// and routes. Tests record the requests.
class Navigation : public Controller {
    Q_OBJECT
public:
    // Removes every page and shows route as the only one.
    Q_INVOKABLE void replaceAll(const QString &route) { emit replaceAllRequested(route); }
    // Opens route on top of the current page.
    Q_INVOKABLE void push(const QString &route) { emit pushRequested(route); }
    // Closes the current page (the back action); the first page stays.
    Q_INVOKABLE void pop() { emit popRequested(); }
    // Closes the current page and opens route in its place.
    Q_INVOKABLE void replaceCurrent(const QString &route) { emit replaceCurrentRequested(route); }
    // Every screen reads its texts and values again (a new language, a new user document).
    void requestRebuild() { emit rebuildRequested(); }

signals:
    void replaceAllRequested(const QString &route);
    void pushRequested(const QString &route);
    void replaceCurrentRequested(const QString &route);
    void popRequested();
    void rebuildRequested();
};

} // namespace hw
