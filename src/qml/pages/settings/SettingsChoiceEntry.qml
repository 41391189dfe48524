import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A radio entry of the settings whose selection is the stored value: tapping asks for the
// value and the dot moves when the document comes back with it.
ItemDelegate {
    id: entry
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    FocusRing { cornerRadius: 4 }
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
                PlainLabel {
                    text: entry.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: trailingHolder.children.length === 0
                    font.pixelSize: Theme.bodySize
                    color: Theme.text
                }
                Row { id: trailingHolder }
                Item { Layout.fillWidth: trailingHolder.children.length > 0 }
            }
            PlainLabel {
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
