import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The settings' third tab: which identity the simulated e-mails are addressed to.
Flickable {
    id: profileView
    objectName: "playerProfileView"
    // The player's document, as the settings page reads it.
    required property var user
    // The custom identity is typed in the page's dialog.
    signal customProfileRequested()

    clip: true
    contentHeight: profileColumn.implicitHeight + 36
    ScrollBar.vertical: ScrollBar {}

    function choosePlayerProfile(value) {
        const hadCustomProfile = !!profileView.user.customProfile
        UserController.updateUser({ playerProfile: value })
        if (value === "custom_profile" && !hadCustomProfile)
            profileView.customProfileRequested()
    }

    ColumnLayout {
        id: profileColumn
        x: 16
        y: 20
        width: profileView.width - 32
        spacing: 4

        SettingsCardTitle {
            Layout.bottomMargin: 8
            text: qsTrId("settings.playerProfile.message")
        }
        SettingsChoiceEntry {
            objectName: "profile_email_template"
            text: qsTrId("settings.playerProfile.template")
            selected: profileView.user.playerProfile === "email_template"
            onChosen: profileView.choosePlayerProfile("email_template")
        }
        SettingsChoiceEntry {
            objectName: "profile_registered_email"
            text: qsTrId("settings.playerProfile.registeredEmail")
            selected: profileView.user.playerProfile === "registered_email"
            onChosen: profileView.choosePlayerProfile("registered_email")
        }
        SettingsChoiceEntry {
            objectName: "profile_custom_profile"
            text: qsTrId("settings.playerProfile.custom")
            selected: profileView.user.playerProfile === "custom_profile"
            onChosen: profileView.choosePlayerProfile("custom_profile")
            trailing: LabelButton {
                objectName: "customiseButton"
                label: qsTrId("settings_page.custom_profile_btn")
                onClicked: profileView.customProfileRequested()
            }
        }
    }
}
