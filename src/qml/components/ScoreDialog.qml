import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The score of the answer just given, with the way to its details or to the next e-mail.
// The page that opens it decides where each way leads.
Dialog {
    id: dialog
    objectName: "scoreDialog"

    property real score: 0

    signal detailChosen()
    signal nextChosen()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 360) : 320
    modal: true
    closePolicy: Popup.CloseOnEscape
    title: qsTrId("answer_page.score_dialog_title")
    font.family: Theme.fontFamily

    PlainLabel {
        objectName: "scoreDialogScore"
        width: parent.width
        text: AppInfo.number(dialog.score) + " %"
        font.bold: true
        font.pixelSize: 30
        // A score that is not a number has nothing to blame the player for.
        color: isNaN(dialog.score) || dialog.score >= 50 ? Theme.green : Theme.redAccent
        Accessible.name: text
    }

    footer: DialogButtonBox {
        Button {
            objectName: "detailButton"
            text: qsTrId("answer_page.detail_btn_label")
            flat: true
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: {
                dialog.close()
                dialog.detailChosen()
            }
        }
        Button {
            id: nextButton
            objectName: "nextButton"
            text: qsTrId("answer_page.next_btn_label")
            flat: true
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: {
                dialog.close()
                dialog.nextChosen()
            }
        }
    }

    onOpened: nextButton.forceActiveFocus()
}
