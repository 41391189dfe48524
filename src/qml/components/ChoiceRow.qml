import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// One choice of an answer view: a check box that follows the composition, the choice's
// text and, when wanted, an information button. Tapping the row or the box asks for the
// opposite of what is chosen; the composition then decides what the box shows.
ItemDelegate {
    id: row
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    FocusRing { cornerRadius: 4 }

    property bool chosen: false
    property bool showInfo: false
    property int textSize: Theme.bodySize

    signal choose(bool on)
    signal infoRequested()

    activeFocusOnTab: true
    padding: 0
    leftPadding: 0
    rightPadding: 4
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.name: text

    onClicked: row.choose(!row.chosen)

    contentItem: RowLayout {
        spacing: 4
        CheckBox {
            id: box
            objectName: row.objectName + "Box"
            checked: row.chosen
            focusPolicy: Qt.NoFocus
            Accessible.name: row.text
            onToggled: {
                row.choose(checked)
                checked = Qt.binding(() => row.chosen)
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: row.text
            font.pixelSize: row.textSize
            color: Theme.text
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        IconButton {
            objectName: row.objectName + "Info"
            visible: row.showInfo
            iconName: "info_outline"
            iconColor: Theme.primary
            label: row.text
            activeFocusOnTab: true
            onClicked: row.infoRequested()
        }
    }
}
