import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A titled card of references {name, ref}: each row names its source over the address and
// opens the address when tapped (web addresses only; AppInfo.openUrl refuses the rest).
Pane {
    id: card
    property string title
    property var references: []

    padding: 16
    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.color: Theme.dark ? "#3A3D4F" : "#E2E6EC"
    }

    ColumnLayout {
        width: card.availableWidth
        spacing: 4

        PlainLabel {
            Layout.fillWidth: true
            text: card.title
            font.bold: true
            font.pixelSize: 20
            wrapMode: Text.Wrap
            color: Theme.text
            Accessible.role: Accessible.Heading
        }

        Repeater {
            model: card.references
            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "reference_" + index
                Layout.fillWidth: true
                leftPadding: 0
                rightPadding: 0
                Accessible.role: Accessible.Link
                Accessible.name: modelData.name
                Accessible.description: modelData.ref
                onClicked: AppInfo.openUrl(modelData.ref)
                contentItem: ColumnLayout {
                    spacing: 2
                    PlainLabel {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.bodySize
                        color: Theme.text
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: row.modelData.ref
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.pixelSize: Theme.secondarySize
                        color: Theme.primary
                    }
                }
            }
        }
    }
}
