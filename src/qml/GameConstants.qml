pragma Singleton
import QtQuick

// The fixed option lists that the pickers and choosers of the game show; the languages
// come from the one language list (AppInfo.languageOptions).
QtObject {
    // The value is both what the player's document stores and the title's translation key.
    readonly property var frequencyOptions: [
        { value: "frequency.never", description: "frequency.never.description" },
        { value: "frequency.daily", description: "frequency.daily.description" },
        { value: "frequency.weekly", description: "frequency.weekly.description" },
        { value: "frequency.monthly", description: "frequency.monthly.description" }
    ]

    // Made on each call so that the labels follow the current language.
    function themeOptions() {
        return [
            { key: "system", value: qsTrId("settings.system"), icon: "brightness_medium" },
            { key: "light", value: qsTrId("settings.light"), icon: "brightness_low" },
            { key: "dark", value: qsTrId("settings.dark"), icon: "dark_mode" }
        ]
    }
}
