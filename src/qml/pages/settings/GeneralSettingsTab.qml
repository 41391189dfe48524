import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The settings' first tab: theme, language and reminders.
Flickable {
    id: general
    objectName: "generalView"
    // The player's document, as the settings page reads it.
    required property var user

    clip: true
    contentHeight: generalColumn.implicitHeight + 24
    ScrollBar.vertical: ScrollBar {}

    function chooseTheme(value) {
        DebugLog.write("settings", "New theme: " + value)
        ThemeController.setThemeMode(value)
        UserController.updateTheme(value)
    }

    function chooseLanguage(code) {
        LanguageController.updateLanguage(code)
        UserController.updateLanguage(code)
        EmailsController.updateLanguage(code)
    }

    function chooseFrequency(value) {
        UserController.updateUser({ frequency: value })
        NotificationService.setupNotification(value)
    }

    component Card: Pane {
        Layout.fillWidth: true
        padding: 16
        background: Rectangle {
            radius: 8
            color: Theme.surface
            border.color: Theme.dark ? "#3A3D4F" : "#E2E6EC"
        }
    }

    ColumnLayout {
        id: generalColumn
        x: 12
        y: 12
        width: general.width - 24
        spacing: 12

        Card {
            objectName: "themeCard"
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 12
                SettingsCardTitle { text: qsTrId("settings.theme") }
                SegmentedSelector {
                    objectName: "themeSelector"
                    Layout.fillWidth: true
                    options: GameConstants.themeOptions()
                    selectedKey: ThemeController.theme
                    Accessible.name: qsTrId("settings.theme")
                    onChanged: key => general.chooseTheme(key)
                }
            }
        }

        Card {
            objectName: "languageCard"
            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 12
                SettingsCardTitle { text: qsTrId("settings.language") }
                DropdownPicker {
                    objectName: "languagePicker"
                    Layout.preferredWidth: 180
                    options: AppInfo.languageOptions
                    selected: LanguageController.language
                    label: qsTrId("settings.language")
                    onChanged: key => general.chooseLanguage(key)
                }
            }
        }

        // Reminders are set up only where the platform can deliver them.
        Card {
            objectName: "frequencyCard"
            visible: NotificationService.available
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 4
                SettingsCardTitle { text: qsTrId("settings.general.frequency_title") }
                Repeater {
                    model: GameConstants.frequencyOptions
                    delegate: SettingsChoiceEntry {
                        required property var modelData
                        objectName: "frequency_" + modelData.value
                        text: qsTrId(modelData.value)
                        subtitle: qsTrId(modelData.description)
                        selected: general.user.frequency === modelData.value
                        onChosen: general.chooseFrequency(modelData.value)
                    }
                }
            }
        }
    }
}
