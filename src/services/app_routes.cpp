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
};

constexpr std::array routes {
    Route { "/home", "DashboardPage" },
    Route { "/", "DashboardPage" },
    Route { "/signin", "SignInPage" },
    Route { "/signup", "SignUpPage" },
    Route { "/settings", "SettingsPage" },
    Route { "/reset-password", "ResetPasswordPage" },
    Route { "/update-profile", "UpdateProfilePage" },
    Route { "/about", "AboutPage" },
    Route { "/error", "ErrorPage" },
    Route { "/helps", "HelpPage" },
    Route { "/hight-score", "RankingPage" },
    Route { "/training", "TrainingPage" },
    Route { "/emails/:emailId", "EmailPage" },
    Route { "/emails", "EmailListPage" },
    Route { "/answers/:emailId", "AnswerPage" },
    Route { "/results/:emailId", "ResultPage" },
    Route { "/next-level/:level", "NextLevelPage" },
};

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
    const QStringList segments = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    QVariantMap query;
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        query.insert(key, value);

    for (const Route &r : routes) {
        QVariantMap params;
        if (!matches(QString::fromLatin1(r.pattern), segments, params))
            continue;
        params.insert(query);
        RouteMatch m { QString::fromLatin1(r.pattern), QString::fromLatin1(r.page), params };
        // The pages count on these; a location that breaks them shows why instead of a page.
        if (m.route == u"/answers/:emailId" && !isWholeNumber(params.value(QStringLiteral("duration")), 0, 3600))
            return errorPage(QStringLiteral("answer_page.email_null"));
        if (m.route == u"/next-level/:level"
            && !isWholeNumber(params.value(QStringLiteral("level")), 0, highestLevel()))
            return errorPage(QStringLiteral("error_page.general_message"));
        return m;
    }
    return RouteMatch { unknownRoute, QStringLiteral("UnknownPage"), query };
}

} // namespace hw
