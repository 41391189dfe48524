/*
 * Backs the AppInfo QML singleton: most queries forward to the version, problem-zone, language and
 * number-text helpers, and settings come from the local store with a built-in default table behind
 * it. openUrl checks an address before handing it to the platform and logs every refusal. The
 * desktop flag is read once, when the object is made.
 */
#include "app_info.h"

#include "core/debug_log.h"
#include "core/local_store.h"
#include "core/number_text.h"
#include "core/platform.h"
#include "core/utils.h"
#include "game/problem_zones.h"
#include "i18n/catalogue_translator.h"
#include "i18n/languages.h"

#include <QDesktopServices>
#include <QHash>
#include <QUrl>

namespace hw {
namespace {

// The channel openUrl writes its refusals to.
const Log log(QStringLiteral("app"));

// Addresses the people who run the game may change in preferences.ini; these are the values
// a fresh installation uses.
const QHash<QString, QString> &defaults()
{
    // Built on the first call and kept for the whole run; a key with no entry here has no default.
    static const QHash<QString, QString> values {
        { QStringLiteral("links/policy"), QStringLiteral("https://quellmark.example/hookwarden/privacy-policy") },
        { QStringLiteral("links/phishingArticle"), QStringLiteral("https://en.wikipedia.org/wiki/Phishing") },
        { QStringLiteral("links/recognisePhishingArticle"),
            QStringLiteral("https://www.securitymetrics.com/blog/7-ways-recognize-phishing-email") },
        { QStringLiteral("links/reportPhishing"), QStringLiteral("https://reportphishing.quellmark.example") },
        { QStringLiteral("links/contactEmail"), QStringLiteral("contact@quellmark.example") },
    };
    return values;
}

} // namespace

// The profile is detected once, and isDesktop and isPhone both read this one flag, so exactly one
// of them is true.
AppInfo::AppInfo(QObject *parent)
    : QObject(parent)
    , desktop_(detectPlatformProfile() == PlatformProfile::Desktop)
{
}

QString AppInfo::version()
{
    return getVersion();
}

QStringList AppInfo::problemZones()
{
    return problemZoneNames();
}

QVariantList AppInfo::languageOptions()
{
    QVariantList out;
    // Each language becomes a {key: code, value: label} map, in the order pickerLanguages gives
    // them.
    for (const Language &l : pickerLanguages())
        out << QVariantMap { { QStringLiteral("key"), l.code }, { QStringLiteral("value"), l.label } };
    return out;
}

QString AppInfo::settingDefault(const QString &key)
{
    // QHash::value gives an empty string for a key the table lacks.
    return defaults().value(key);
}

QString AppInfo::setting(const QString &key)
{
    // A stored value wins; the default only fills in when the store has nothing under the key.
    return localstore::value(key, settingDefault(key)).toString();
}

bool AppInfo::openUrl(const QString &address)
{
    // Strict mode refuses addresses that tolerant parsing would repair, so isValid below fails on
    // them.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only http or https with a host pass: a mail or file address fails here. The scheme is
    // lowered first, so "HTTPS" passes.
    const bool web = url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    // Short-circuiting means the platform is never asked to open an address that failed the check.
    if (!web || !QDesktopServices::openUrl(url)) {
        log(hw::tr(QStringLiteral("answer_page.cannot_open_url")) + QLatin1Char(' ') + address);
        return false;
    }
    return true;
}

QString AppInfo::number(double value)
{
    return numberText(value);
}

QString AppInfo::rounded(double value)
{
    // Rounds to two decimals first, then formats the result with the same shortest form as number.
    return numberText(roundDoubleTo2Digits(value));
}

QString AppInfo::fixed(double value, int decimals)
{
    return numberText(value, decimals);
}

} // namespace hw
