#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace hw {

// Where a location leads: the page to show and the parameters it is made with. A page
// the location cannot make (a malformed parameter) leads to the error page instead.
struct RouteMatch {
    Q_GADGET
    Q_PROPERTY(QString route MEMBER route)
    Q_PROPERTY(QString page MEMBER page)
    Q_PROPERTY(QVariantMap params MEMBER params)
public:
    QString route; // the table entry, "/emails/:emailId"; "/notfound" when none matched
    QString page; // the QML page, "EmailPage"
    QVariantMap params; // path parameters, then the query parameters the route reads, all texts
};

// The route table of the game. Route parameters are outside input: a location may come from
// anywhere a link can, so every parameter a page relies on is checked here.
class AppRoutes : public QObject {
    Q_OBJECT
public:
    static inline const QString unknownRoute = QStringLiteral("/notfound");

    Q_INVOKABLE static hw::RouteMatch match(const QString &location);
};

} // namespace hw
