import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Hookwarden

// A reminder that arrives while the game is open: its texts and a way into the mailbox. The
// application root makes it after the first frame and fills in title and body.
Dialog {
    id: reminderDialog
    objectName: "reminderDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent ? parent.width : 0) - 48, 360)
    modal: true
    // Darkens the page in both themes (the style lightens it in the dark one).
    T.Overlay.modal: Rectangle { color: Theme.scrim }
    title: ""
    property string body
    PlainLabel {
        width: parent.width
        text: reminderDialog.body
        visible: text.length > 0
        wrapMode: Text.Wrap
    }
    footer: DialogButtonBox {
        LabelButton {
            objectName: "reminderOkButton"
            label: "Ok"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    // Closing as well: a dialog left over the mailbox it just opened would hide it.
    onAccepted: Navigation.push("/emails")
}
