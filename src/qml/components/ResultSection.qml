import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// One question of the result page: what the player answered beside the correct answer, or
// the correct answer alone when the question was not asked at the player's level.
ColumnLayout {
    id: section

    property string questionKey
    property bool compare: false
    property var playerValues: []
    property var correctValues: []
    // The catalogue key shown for an entry that is not itself a key, by entry.
    property var entryKeys: ({})

    spacing: 8

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.grey
        opacity: 0.5
    }

    QuestionText {
        Layout.fillWidth: true
        key: section.questionKey
        color: Theme.text
    }

    PlainLabel {
        visible: section.compare
        text: qsTrId("result_page.your_answer")
        color: Theme.text
    }
    PlainLabel {
        visible: section.compare && section.playerValues.length === 0
        text: qsTrId("result_page.empty_answer")
        color: Theme.secondaryText
    }
    Flow {
        Layout.fillWidth: true
        visible: section.compare && section.playerValues.length > 0
        spacing: 6
        Repeater {
            model: section.compare ? section.playerValues : []
            delegate: ResultChip {
                required property string modelData
                objectName: "playerChip_" + modelData
                entry: modelData
                textKey: section.entryKeys[modelData] || modelData
                kind: section.correctValues.indexOf(modelData) >= 0 ? "right" : "wrong"
            }
        }
    }

    PlainLabel {
        visible: section.compare
        text: qsTrId("result_page.correct_answer")
        color: Theme.text
    }
    PlainLabel {
        visible: section.correctValues.length === 0
        text: qsTrId("result_page.empty_answer")
        color: Theme.secondaryText
    }
    Flow {
        Layout.fillWidth: true
        visible: section.correctValues.length > 0
        spacing: 6
        Repeater {
            model: section.correctValues
            delegate: ResultChip {
                required property string modelData
                objectName: "correctChip_" + modelData
                entry: modelData
                textKey: section.entryKeys[modelData] || modelData
                kind: "correct"
            }
        }
    }
}
