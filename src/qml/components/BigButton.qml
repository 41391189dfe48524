import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// An outlined button for one of the other games: its label on the left, its icon on the
// right. Enter and Return press it as Space does.
AbstractButton {
    id: button
    property string iconName
    property string label
    readonly property color accent: Theme.primary

    text: label
    leftPadding: 20
    rightPadding: 20
    topPadding: 10
    bottomPadding: 10
    focusPolicy: Qt.StrongFocus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.buttonSize
    font.weight: Font.DemiBold
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: label

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        spacing: 12
        PlainText {
            Layout.fillWidth: true
            text: button.label
            font: button.font
            color: button.accent
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        Icon {
            name: button.iconName
            color: button.accent
            size: 24
        }
    }

    background: Rectangle {
        implicitHeight: 44
        radius: 5
        color: button.down ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.18)
             : button.hovered ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.08)
             : "transparent"
        border.color: button.accent
        border.width: 1
    }
    FocusRing { cornerRadius: 5 }
}
