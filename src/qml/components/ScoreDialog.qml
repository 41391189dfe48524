import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The score of the answer just given, with the way to its details or to the next e-mail.
// The page that opens it decides where each way leads. An answer that ran out of time says
// so; an answer that raised the level shows its score first and then leads on to the
// next-level page, whichever way the player closes the dialog.
Dialog {
    id: dialog
    objectName: "scoreDialog"

    property real score: 0
    property bool timedOut: false
    // The route of the next-level page when this answer raised the level, else empty.
    property string nextLevelRoute: ""

    signal detailChosen()
    signal nextChosen()
    signal levelUpChosen(string route)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 360) : 320
    modal: true
    closePolicy: Popup.CloseOnEscape
    title: qsTrId("answer_page.score_dialog_title")
    font.family: Theme.fontFamily
    Material.background: Theme.dialogSurface
    Overlay.modal: Rectangle { color: Theme.scrim }

    ColumnLayout {
        width: parent.width
        spacing: 4
        PlainLabel {
            objectName: "scoreDialogTimeUp"
            Layout.fillWidth: true
            visible: dialog.timedOut
            text: qsTrId("result_page.time_up_legitimate")
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.bodySize
        }
        PlainLabel {
            objectName: "scoreDialogScore"
            Layout.fillWidth: true
            text: AppInfo.number(dialog.score) + " %"
            font.bold: true
            font.pixelSize: 30
            // A score that is not a number has nothing to blame the player for.
            color: isNaN(dialog.score) || dialog.score >= 50 ? Theme.goodText : Theme.poorText
            Accessible.name: text
        }
    }

    footer: DialogButtonBox {
        Material.background: Theme.dialogSurface
        LabelButton {
            objectName: "detailButton"
            label: qsTrId("answer_page.detail_btn_label")
            // The answer's details wait: the next-level page comes first.
            visible: dialog.nextLevelRoute.length === 0
            onClicked: {
                dialog.close()
                dialog.detailChosen()
            }
        }
        LabelButton {
            id: nextButton
            objectName: "nextButton"
            label: qsTrId("answer_page.next_btn_label")
            onClicked: {
                dialog.close()
                dialog.goOn()
            }
        }
    }

    // Next, or the new level first when this answer raised it.
    function goOn() {
        const route = nextLevelRoute
        nextLevelRoute = ""
        if (route.length > 0)
            levelUpChosen(route)
        else
            nextChosen()
    }

    // Escape leaves the player where they are, unless a new level waits: it is never skipped.
    onClosed: if (nextLevelRoute.length > 0) goOn()

    // Enter or Space goes on at once; the ring shows which way that is.
    onOpened: nextButton.forceActiveFocus(Qt.TabFocusReason)
}
