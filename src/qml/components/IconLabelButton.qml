import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A raised button with an icon at the start and the label at the end of one row; the
// background is the primary colour unless backgroundColour is given.
RaisedButton {
    id: button
    property string label
    property string iconName
    property color backgroundColour: Theme.primary

    colour: backgroundColour
    text: label
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 10
            Icon {
                name: button.iconName
                size: 22
                color: button.textColour
            }
            PlainLabel {
                Layout.fillWidth: true
                text: button.text
                font: button.font
                color: button.textColour
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
