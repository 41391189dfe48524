import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Asks for the player's password before an account change. The password lives only while
// the dialog is open: it is handed to confirmed() and then forgotten.
Dialog {
    id: dialog

    property string confirmLabel
    property color confirmColour: Theme.primary
    property string password
    signal confirmed(string password)

    function confirm() {
        const typed = dialog.password
        dialog.close()
        dialog.confirmed(typed)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 400)
    modal: true
    // Darkens the page in both themes (the style lightens it in the dark one).
    Overlay.modal: Rectangle { color: Theme.scrim }
    focus: true
    padding: 20
    topPadding: 12
    font.family: Theme.fontFamily
    Material.background: Theme.surface

    background: Rectangle {
        radius: 8
        color: Theme.surface
    }

    header: PlainLabel {
        text: dialog.title
        padding: 20
        bottomPadding: 8
        wrapMode: Text.Wrap
        color: Theme.text
        font.pixelSize: Theme.titleSize + 2
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    onAboutToShow: dialog.password = ""
    onOpened: passwordInput.focusEditor()
    onClosed: dialog.password = ""

    FormInputFieldWithIcon {
        id: passwordInput
        objectName: "dialogPasswordInput"
        width: dialog.availableWidth
        target: dialog
        field: "password"
        iconName: "lock"
        label: qsTrId("auth.passwordFormField")
        obscured: true
        maxLines: 1
        onAccepted: dialog.confirm()
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        LabelButton {
            objectName: "dialogCancelButton"
            label: qsTrId("auth.cancel").toLocaleUpperCase()
            onClicked: dialog.close()
        }
        RaisedButton {
            objectName: "dialogConfirmButton"
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            text: dialog.confirmLabel.toLocaleUpperCase()
            colour: dialog.confirmColour
            onClicked: dialog.confirm()
        }
    }
}
