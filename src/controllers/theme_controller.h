#pragma once

#include "core/controller.h"

#include <QVariantMap>

#include <functional>

namespace hw {

// Holds the player's theme choice ("light", "dark" or "system"), keeps it in the local
// key-value store under "theme" and applies it to the interface.
class ThemeController : public Controller {
    Q_OBJECT
    Q_PROPERTY(QString theme READ currentTheme NOTIFY themeChanged)
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeChanged)
    Q_PROPERTY(bool darkModeOn READ isDarkModeOn NOTIFY themeChanged)
    // The colours of the theme that applies, by name (theme_palette.h).
    Q_PROPERTY(QVariantMap colours READ colours NOTIFY themeChanged)
public:
    enum class ThemeMode { Light, Dark, System };
    Q_ENUM(ThemeMode)

    using PlatformIsDark = std::function<bool()>;
    explicit ThemeController(PlatformIsDark platformIsDark = {});

    [[nodiscard]] QString currentTheme() const { return theme_; }
    [[nodiscard]] ThemeMode themeMode() const { return themeMode_; }
    // True for "dark", and for "system" while the platform looks dark.
    [[nodiscard]] bool isDarkModeOn() const;
    [[nodiscard]] QVariantMap colours() const;

    static ThemeMode getThemeModeFromString(const QString &value);
    // Applies at once, then stores the value as it came (any text other than "light" and
    // "dark" follows the platform but is kept as given).
    Q_INVOKABLE void setThemeMode(const QString &value);
    // Applies what the local store holds ("system" when nothing is stored).
    void getThemeModeFromStore();

    // The platform's appearance changed; "system" follows it.
    void platformAppearanceChanged() { emit themeChanged(); }
    void setPlatformIsDark(PlatformIsDark platformIsDark);

signals:
    void themeChanged();

private:
    PlatformIsDark platformIsDark_;
    QString theme_ = QStringLiteral("system");
    ThemeMode themeMode_ = ThemeMode::System;
};

} // namespace hw
