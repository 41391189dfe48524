#include "theme_controller.h"

#include "controllers/theme_palette.h"
#include "core/local_store.h"

namespace hw {
namespace {

const QString themeKey = QStringLiteral("theme");

} // namespace

ThemeController::ThemeController(PlatformIsDark platformIsDark)
    : platformIsDark_(platformIsDark ? std::move(platformIsDark) : [] { return false; })
{
}

void ThemeController::setPlatformIsDark(PlatformIsDark platformIsDark)
{
    platformIsDark_ = std::move(platformIsDark);
    emit themeChanged();
}

bool ThemeController::isDarkModeOn() const
{
    return theme_ == u"dark" || (theme_ == u"system" && platformIsDark_());
}

QVariantMap ThemeController::colours() const
{
    const bool dark = isDarkModeOn();
    QVariantMap map;
    for (const ThemeColour &colour : themeColours())
        map.insert(QLatin1String(colour.name), colour.in(dark));
    return map;
}

ThemeController::ThemeMode ThemeController::getThemeModeFromString(const QString &value)
{
    if (value == u"dark")
        return ThemeMode::Dark;
    if (value == u"light")
        return ThemeMode::Light;
    return ThemeMode::System;
}

void ThemeController::setThemeMode(const QString &value)
{
    theme_ = value;
    themeMode_ = getThemeModeFromString(value);
    emit themeChanged(); // the interface switches before the store write
    localstore::setValue(themeKey, value);
}

void ThemeController::getThemeModeFromStore()
{
    setThemeMode(localstore::value(themeKey, QStringLiteral("system")).toString());
}

} // namespace hw
