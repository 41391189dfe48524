#include "utils.h"

#include "hookwarden_version.h"

#include <QUuid>

#include <charconv>
#include <cmath>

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
    // From 2^52 up every double is whole: nothing to round, and no text to write.
    if (!std::isfinite(x) || std::fabs(x) >= 0x1p52)
        return x;
    char buf[32]; // sign, 16 digits, point, 3 decimals
    char *end = nullptr;
    // A double lies exactly halfway between two hundredths only when it is an odd number of
    // eighths (…125, …375, …625, …875); fmod is exact, so this needs no scaling that could
    // overflow. Formatting rounds such ties to even: write the three exact decimals instead
    // and step the hundredths away from zero. They end in 2 or 7, so no digit carries.
    // Every other value formats correctly rounded from its exact binary value.
    if (std::fmod(std::fabs(x), 0.25) == 0.125) {
        end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 3).ptr;
        --end; // the 5
        ++end[-1];
    } else {
        end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2).ptr;
    }
    double rounded = 0;
    std::from_chars(buf, end, rounded);
    return rounded;
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace hw
