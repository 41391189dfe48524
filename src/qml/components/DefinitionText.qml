import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A definition on a card: its title, the text and where the text comes from.
Pane {
    id: card
    property string title
    property string text
    property string source

    padding: 16
    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.color: Theme.dark ? "#3A3D4F" : "#E2E6EC"
    }

    ColumnLayout {
        width: card.availableWidth
        spacing: 0

        PlainLabel {
            Layout.fillWidth: true
            text: card.title
            font.bold: true
            font.pixelSize: 20
            wrapMode: Text.Wrap
            color: Theme.text
            Accessible.role: Accessible.Heading
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: card.text
            horizontalAlignment: Text.AlignJustify
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: card.source
            font.italic: true
            wrapMode: Text.Wrap
            font.pixelSize: Theme.secondarySize
            color: Theme.secondaryText
        }
    }
}
