import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The settings' second tab: what the player's score is shared with.
Flickable {
    id: sharingView
    objectName: "sharingView"
    // The player's document, as the settings page reads it.
    required property var user

    clip: true
    contentHeight: sharingColumn.implicitHeight + 32
    ScrollBar.vertical: ScrollBar {}

    function setSharing(key, checked) {
        const changes = {}
        changes[key] = checked
        UserController.updateUser(changes)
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
            FocusRing { cornerRadius: 4 }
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
        PlainLabel {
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

    ColumnLayout {
        id: sharingColumn
        x: 16
        y: 16
        width: sharingView.width - 32
        spacing: 8

        SettingsCardTitle { text: qsTrId("settings.sharing.message") }
        PlainLabel {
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
            checked: sharingView.user.communitySharing === true
            onRequested: checked => sharingView.setSharing("communitySharing", checked)
            labelKey: "settings.sharing.community"
            detailKey: "setting.sharing.community.detail"
        }
        SharingEntry {
            objectName: "organisationSharing"
            checked: sharingView.user.organisationSharing === true
            onRequested: checked => sharingView.setSharing("organisationSharing", checked)
            labelKey: "settings.sharing.organisation"
            detailKey: "setting.sharing.organisation.detail"
        }
        // Only the flag: the game joins the toolbox when the document comes back with it.
        SharingEntry {
            objectName: "tolvexSharing"
            checked: sharingView.user.tolvexSharing === true
            onRequested: checked => sharingView.setSharing("tolvexSharing", checked)
            labelKey: "settings.sharing.tolvex"
            detailKey: "setting.sharing.tolvex.detail"
        }
    }
}
