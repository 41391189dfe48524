import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The player's choices, one tab each (settings/): theme, language and reminders; what the
// score is shared with; which identity the simulated e-mails are addressed to. Each choice
// is written into the player's document at once, and what the screen shows is read back
// from that document (and from the theme and language controllers), so a control moves
// when the stored value does.
PageLayout {
    id: page
    objectName: "settingsPage"
    property var params: ({})
    title: qsTrId("settings.title")

    // The screen exists only while a player is signed in; {} keeps the bindings quiet while
    // the router tears it down after a sign-out.
    readonly property var user: UserController.currentUser !== undefined && UserController.currentUser !== null
                                ? UserController.currentUser : ({})

    function selectTab(index) {
        tabs.currentIndex = index
    }

    function openCustomProfileDialog() {
        selectTab(2)
        customProfileDialog.open()
    }

    tabBar: PageTabBar {
        id: tabs
        objectName: "settingsTabs"
        PageTabButton { objectName: "generalTab"; text: qsTrId("settings.general.title") }
        PageTabButton { objectName: "sharingTab"; text: qsTrId("settings.sharing.title") }
        PageTabButton { objectName: "playerProfileTab"; text: qsTrId("settings.playerProfile.title") }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        GeneralSettingsTab { user: page.user }
        SharingSettingsTab { user: page.user }
        PlayerProfileSettingsTab {
            user: page.user
            onCustomProfileRequested: page.openCustomProfileDialog()
        }
    }

    // The identity the simulated e-mails are addressed to. The stored values show as labels;
    // what is typed stays until the page goes, so reopening the dialog finds it again.
    Dialog {
        id: customProfileDialog
        objectName: "customProfileDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 400)
        modal: true
        // Darkens the page in both themes (the style lightens it in the dark one).
        Overlay.modal: Rectangle { color: Theme.scrim }
        focus: true
        padding: 20
        topPadding: 12
        font.family: Theme.fontFamily
        Material.background: Theme.surface
        title: qsTrId("settings_page.setup_profile_title")
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 8
            color: Theme.surface
        }

        header: PlainLabel {
            text: customProfileDialog.title
            padding: 20
            bottomPadding: 8
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.titleSize + 2
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }

        property string nameText
        property string emailText
        readonly property var stored: page.user.customProfile ? page.user.customProfile : null

        function save() {
            if (!profileForm.validate()) {
                DebugLog.write("settings", "Not validate")
                return
            }
            UserController.updateUser({ customProfile: { email: emailText, name: nameText } })
            close()
        }

        onOpened: nameInput.focusEditor()

        Form {
            id: profileForm
            objectName: "customProfileForm"
            width: customProfileDialog.availableWidth
            onSubmitted: customProfileDialog.save()

            FormInputFieldWithIcon {
                id: nameInput
                objectName: "customNameInput"
                target: customProfileDialog
                field: "nameText"
                iconName: "person"
                label: customProfileDialog.stored ? customProfileDialog.stored.name : qsTrId("auth.nameFormField")
                validator: text => Validator.name(text)
                maxLines: 1
            }
            FormVerticalSpace { gap: 24 }
            FormInputFieldWithIcon {
                objectName: "customEmailInput"
                target: customProfileDialog
                field: "emailText"
                iconName: "email"
                label: customProfileDialog.stored ? customProfileDialog.stored.email : qsTrId("auth.emailFormField")
                validator: text => Validator.email(text)
                inputMethodHints: Qt.ImhEmailCharactersOnly
                maxLines: 1
            }
            FormVerticalSpace { gap: 10 }
            PrimaryButton {
                objectName: "saveCustomProfileButton"
                Layout.fillWidth: true
                label: qsTrId("settings_page.setup_profile_btn")
                onClicked: customProfileDialog.save()
            }
        }
    }
}
