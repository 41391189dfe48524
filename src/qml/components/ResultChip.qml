import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// One entry of an answer on the result page: green when the player got it right, red when
// not, grey for the correct answer itself.
Pane {
    id: chip

    // "right", "wrong" or "correct"
    property string kind: "correct"
    property string entry
    // The catalogue key of the text shown; the entry itself for zones and knowledge-base names.
    property string textKey: entry

    padding: 8
    Material.elevation: 3
    Material.background: kind === "right" ? Theme.green : kind === "wrong" ? Theme.red : Theme.dark ? "#5A5D6B" : "#E0E0E0"
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    background: Rectangle {
        radius: 16
        color: chip.Material.background
        border.color: "#1F000000"
        border.width: 1
    }

    contentItem: RowLayout {
        spacing: 6
        Icon {
            name: chip.kind === "right" ? "sentiment_very_satisfied"
                : chip.kind === "wrong" ? "sentiment_dissatisfied" : "sentiment_neutral"
            size: 18
            color: chip.kind === "correct" ? Theme.text : "white"
        }
        PlainLabel {
            id: label
            objectName: "chipLabel"
            text: qsTrId(chip.textKey)
            font.pixelSize: 14
            color: chip.kind === "correct" ? Theme.text : "white"
        }
    }
}
