#include "utils.h"

#include "hookwarden_version.h"

#include <QUuid>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hw {
namespace {

PackageInfo &packageInfoStorage()
{
    static PackageInfo info;
    return info;
}

} // namespace

void readPackageInfo()
{
    packageInfoStorage() = PackageInfo {
        QStringLiteral(HOOKWARDEN_APP_NAME),
        QStringLiteral(HOOKWARDEN_PACKAGE_NAME),
        QStringLiteral(HOOKWARDEN_VERSION),
        QStringLiteral(HOOKWARDEN_BUILD_NUMBER),
    };
}

const PackageInfo &packageInfo()
{
    return packageInfoStorage();
}

QString getVersion()
{
    return packageInfoStorage().version;
}

double roundDoubleTo2Digits(double x)
{
    if (!std::isfinite(x))
        return x;
    // A double lies exactly halfway between two hundredths only when it is an odd number
    // of eighths (…125, …375, …625, …875): scaling by 8 is exact. printf rounds such
    // ties to even, so nudge them one unit outward first; every other value it rounds
    // correctly from the exact binary value.
    const double eighths = x * 8.0;
    const bool tie = std::floor(eighths) == eighths && std::fmod(eighths, 2.0) != 0.0;
    const double v = tie ? std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL) : x;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return std::strtod(buf, nullptr);
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace hw
