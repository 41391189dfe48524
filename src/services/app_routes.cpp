/*
 * Turns a location into the page to show. match() splits the URL path into decoded segments and
 * tries the routes table in order. It collects ":name" segments as parameters and adds the query
 * parameters that the route declares. It then checks the few parameters a page depends on, and
 * leads to the error page when they fail. A location that matches no entry leads to the
 * unknown-route page.
 */
#include "app_routes.h"

#include "game/levels.h"

#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace hw {
namespace {

struct Route {
    const char *pattern;
    const char *page;
    // The query parameters the page reads (unused places null); any other is ignored.
    std::array<const char *, 2> query {};
};

// The first entry that fits wins; "/" and "/home" both show the dashboard. Patterns match only an
// equal count of segments, so "/emails" and "/emails/:emailId" never compete.
constexpr std::array routes {
    Route { "/home", "DashboardPage" },
    Route { "/", "DashboardPage" },
    Route { "/signin", "SignInPage" },
    Route { "/signup", "SignUpPage" },
    Route { "/settings", "SettingsPage" },
    Route { "/reset-password", "ResetPasswordPage" },
    Route { "/update-profile", "UpdateProfilePage" },
    Route { "/about", "AboutPage" },
    Route { "/error", "ErrorPage", { "message" } },
    Route { "/helps", "HelpPage" },
    Route { "/hight-score", "RankingPage" },
    Route { "/training", "TrainingPage" },
    Route { "/emails/:emailId", "EmailPage" },
    Route { "/emails", "EmailListPage" },
    Route { "/answers/:emailId", "AnswerPage", { "duration" } },
    Route { "/results/:emailId", "ResultPage" },
    Route { "/show-me/:emailId", "ShowMePage" },
    Route { "/next-level/:level", "NextLevelPage" },
};

// A pattern fits only when it has as many segments as the location and every literal segment is
// equal. params is written only on a full match, so a failed try leaves it untouched. Example:
// "/results/:emailId" against ["results", "en-001"] adds emailId = "en-001".
bool matches(const QString &pattern, const QStringList &segments, QVariantMap &params)
{
    const QStringList parts = pattern.split(u'/', Qt::SkipEmptyParts);
    if (parts.size() != segments.size())
        return false;
    QVariantMap found;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].startsWith(u':'))
            found.insert(parts[i].mid(1), segments[i]);
        else if (parts[i] != segments[i])
            return false;
    }
    params.insert(found);
    return true;
}

// The query parameters route declares, each at its first occurrence. A location cannot
// overwrite a path parameter this way: "/emails/en-001?emailId=en-002" is still en-001.
void addQuery(const Route &route, const QList<std::pair<QString, QString>> &items, QVariantMap &params)
{
    for (const char *name : route.query) {
        if (!name)
            continue;
        const QString key = QString::fromLatin1(name);
        if (params.contains(key))
            continue;
        for (const auto &[itemKey, value] : items) {
            if (itemKey == key) {
                params.insert(key, value);
                break;
            }
        }
    }
}

// Passes only a text that converts wholly to an int within [min, max]. An absent value converts to
// an empty text and fails, and so do "1.5" and, with a minimum of 0, "-1".
bool isWholeNumber(const QVariant &v, int min, int max)
{
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok && n >= min && n <= max;
}

RouteMatch errorPage(const QString &message)
{
    return RouteMatch { QStringLiteral("/error"), QStringLiteral("ErrorPage"),
        { { QStringLiteral("message"), message } } };
}

} // namespace

RouteMatch AppRoutes::match(const QString &location)
{
    const QUrl url(location);
    // SkipEmptyParts makes "/emails/" and "/emails" the same, and gives "/" no segments, so only
    // the "/" entry matches it.
    const QStringList segments = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    const auto query = QUrlQuery(url).queryItems(QUrl::FullyDecoded);

    for (const Route &r : routes) {
        QVariantMap params;
        if (!matches(QString::fromLatin1(r.pattern), segments, params))
            continue;
        addQuery(r, query, params);
        RouteMatch m { QString::fromLatin1(r.pattern), QString::fromLatin1(r.page), params };
        // The pages count on these; a location that breaks them shows why instead of a page.
        if (m.route == u"/answers/:emailId" && !isWholeNumber(params.value(QStringLiteral("duration")), 0, 3600))
            return errorPage(QStringLiteral("answer_page.email_null"));
        if (m.route == u"/next-level/:level"
            && !isWholeNumber(params.value(QStringLiteral("level")), 0, highestLevel()))
            return errorPage(QStringLiteral("error_page.general_message"));
        return m;
    }
    return RouteMatch { unknownRoute, QStringLiteral("UnknownPage"), {} };
}

} // namespace hw
