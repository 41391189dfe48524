import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The player's choices: theme, language and reminders; what the score is shared with; which
// identity the simulated e-mails are addressed to. Each choice is written into the player's
// document at once, and what the screen shows is read back from that document (and from the
// theme and language controllers), so a control moves when the stored value does.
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

    function setSharing(key, checked) {
        const changes = {}
        changes[key] = checked
        UserController.updateUser(changes)
    }

    function choosePlayerProfile(value) {
        const hadCustomProfile = !!page.user.customProfile
        UserController.updateUser({ playerProfile: value })
        if (value === "custom_profile" && !hadCustomProfile)
            customProfileDialog.open()
    }

    // A radio entry whose selection is the stored value: tapping asks for the value and the
    // dot moves when the document comes back with it.
    component ChoiceEntry: ItemDelegate {
        id: entry
        property bool selected: false
        property string subtitle
        property alias trailing: trailingHolder.data
        signal chosen()

        Layout.fillWidth: true
        activeFocusOnTab: true
        leftPadding: 4
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: selected
        Accessible.name: text
        Accessible.description: subtitle
        onClicked: entry.chosen()

        contentItem: RowLayout {
            spacing: 4
            RadioButton {
                checkable: false
                checked: entry.selected
                focusPolicy: Qt.NoFocus
                Accessible.ignored: true
                onClicked: entry.chosen()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        text: entry.text
                        wrapMode: Text.Wrap
                        Layout.fillWidth: trailingHolder.children.length === 0
                        font.pixelSize: Theme.bodySize
                        color: Theme.text
                    }
                    Row { id: trailingHolder }
                    Item { Layout.fillWidth: trailingHolder.children.length > 0 }
                }
                Label {
                    Layout.fillWidth: true
                    visible: entry.subtitle.length > 0
                    text: entry.subtitle
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.secondarySize
                    color: Theme.secondaryText
                }
            }
        }
    }

    // A check box that shows a flag of the document; tapping asks for the opposite.
    component SharingEntry: ColumnLayout {
        id: sharing
        property bool checked: false
        property string labelKey
        property string detailKey
        signal requested(bool checked)
        Layout.fillWidth: true
        spacing: 0

        CheckBox {
            objectName: sharing.objectName + "Box"
            Layout.fillWidth: true
            checkable: false
            checked: sharing.checked
            text: qsTrId(sharing.labelKey)
            font.pixelSize: Theme.bodySize
            Accessible.name: text
            Accessible.description: qsTrId(sharing.detailKey)
            Accessible.checkable: true
            Accessible.checked: checked
            onClicked: sharing.requested(!sharing.checked)
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.bottomMargin: 8
            text: qsTrId(sharing.detailKey)
            font.italic: true
            font.pixelSize: Theme.secondarySize
            wrapMode: Text.Wrap
            color: Theme.secondaryText
        }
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

    component CardTitle: Label {
        Layout.fillWidth: true
        font.bold: true
        font.pixelSize: Theme.titleSize
        wrapMode: Text.Wrap
        color: Theme.text
        Accessible.role: Accessible.Heading
    }

    tabBar: TabBar {
        id: tabs
        objectName: "settingsTabs"
        Material.background: Theme.primary
        Material.foreground: Theme.text
        Material.accent: Theme.textOnPrimary
        TabButton { objectName: "generalTab"; font.capitalization: Font.MixedCase; text: qsTrId("settings.general.title") }
        TabButton { objectName: "sharingTab"; font.capitalization: Font.MixedCase; text: qsTrId("settings.sharing.title") }
        TabButton { objectName: "playerProfileTab"; font.capitalization: Font.MixedCase; text: qsTrId("settings.playerProfile.title") }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        // General
        Flickable {
            id: general
            objectName: "generalView"
            clip: true
            contentHeight: generalColumn.implicitHeight + 24
            ScrollBar.vertical: ScrollBar {}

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
                        CardTitle { text: qsTrId("settings.theme") }
                        SegmentedSelector {
                            objectName: "themeSelector"
                            Layout.fillWidth: true
                            options: GameConstants.themeOptions()
                            selectedKey: ThemeController.theme
                            Accessible.name: qsTrId("settings.theme")
                            onChanged: key => page.chooseTheme(key)
                        }
                    }
                }

                Card {
                    objectName: "languageCard"
                    RowLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 12
                        CardTitle { text: qsTrId("settings.language") }
                        DropdownPicker {
                            objectName: "languagePicker"
                            Layout.preferredWidth: 180
                            options: GameConstants.languageOptions
                            selected: LanguageController.language
                            label: qsTrId("settings.language")
                            onChanged: key => page.chooseLanguage(key)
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
                        CardTitle { text: qsTrId("settings.general.frequency_title") }
                        Repeater {
                            model: GameConstants.frequencyOptions
                            delegate: ChoiceEntry {
                                required property var modelData
                                objectName: "frequency_" + modelData.value
                                text: qsTrId(modelData.value)
                                subtitle: qsTrId(modelData.description)
                                selected: page.user.frequency === modelData.value
                                onChosen: page.chooseFrequency(modelData.value)
                            }
                        }
                    }
                }
            }
        }

        // Sharing
        Flickable {
            id: sharingView
            objectName: "sharingView"
            clip: true
            contentHeight: sharingColumn.implicitHeight + 32
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: sharingColumn
                x: 16
                y: 16
                width: sharingView.width - 32
                spacing: 8

                CardTitle { text: qsTrId("settings.sharing.message") }
                Label {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    text: qsTrId("setting.sharing_policy")
                    font.bold: true
                    font.italic: true
                    font.pixelSize: Theme.secondarySize
                    wrapMode: Text.Wrap
                    color: Theme.text
                }
                SharingEntry {
                    objectName: "communitySharing"
                    checked: page.user.communitySharing === true
                    onRequested: checked => page.setSharing("communitySharing", checked)
                    labelKey: "settings.sharing.community"
                    detailKey: "setting.sharing.community.detail"
                }
                SharingEntry {
                    objectName: "organisationSharing"
                    checked: page.user.organisationSharing === true
                    onRequested: checked => page.setSharing("organisationSharing", checked)
                    labelKey: "settings.sharing.organisation"
                    detailKey: "setting.sharing.organisation.detail"
                }
                // Only the flag: the game joins the toolbox when the document comes back with it.
                SharingEntry {
                    objectName: "tolvexSharing"
                    checked: page.user.tolvexSharing === true
                    onRequested: checked => page.setSharing("tolvexSharing", checked)
                    labelKey: "settings.sharing.tolvex"
                    detailKey: "setting.sharing.tolvex.detail"
                }
            }
        }

        // Player profile
        Flickable {
            id: profileView
            objectName: "playerProfileView"
            clip: true
            contentHeight: profileColumn.implicitHeight + 36
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: profileColumn
                x: 16
                y: 20
                width: profileView.width - 32
                spacing: 4

                CardTitle {
                    Layout.bottomMargin: 8
                    text: qsTrId("settings.playerProfile.message")
                }
                ChoiceEntry {
                    objectName: "profile_email_template"
                    text: qsTrId("settings.playerProfile.template")
                    selected: page.user.playerProfile === "email_template"
                    onChosen: page.choosePlayerProfile("email_template")
                }
                ChoiceEntry {
                    objectName: "profile_registered_email"
                    text: qsTrId("settings.playerProfile.registeredEmail")
                    selected: page.user.playerProfile === "registered_email"
                    onChosen: page.choosePlayerProfile("registered_email")
                }
                ChoiceEntry {
                    objectName: "profile_custom_profile"
                    text: qsTrId("settings.playerProfile.custom")
                    selected: page.user.playerProfile === "custom_profile"
                    onChosen: page.choosePlayerProfile("custom_profile")
                    trailing: LabelButton {
                        objectName: "customiseButton"
                        label: qsTrId("settings_page.custom_profile_btn")
                        onClicked: page.openCustomProfileDialog()
                    }
                }
            }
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

        header: Label {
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
