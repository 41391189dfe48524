#include "theme_controller.h"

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
