#pragma once

#include <QString>

namespace hw {

// What the installed package says about itself; read once at start-up.
struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;
};

// Fills the process-wide package information. Start-up calls it once, before anything
// asks for the version.
void readPackageInfo();
const PackageInfo &packageInfo();
// The version text alone, without the build number.
QString getVersion();

// x to two decimals, correctly rounded from its exact binary value, exact halves away
// from zero (28.125 gives 28.13), then read back as the nearest double. NaN stays NaN.
double roundDoubleTo2Digits(double x);

// A random version 4 UUID in its usual text form, without braces.
QString newUuid();

} // namespace hw
