import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden
import "composition.js" as Composition

// Levels 0 and 1: which parts of the e-mail hold the problem.
ColumnLayout {
    id: view
    objectName: "zonesView"
    spacing: 8

    QuestionText {
        Layout.fillWidth: true
        key: Levels.questionKey(Levels.Zones)
        color: Theme.text
    }

    ListView {
        Layout.fillWidth: true
        Layout.preferredHeight: 520
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: AppInfo.problemZones
        delegate: ChoiceRow {
            required property string modelData
            objectName: "zoneRow_" + modelData
            width: ListView.view.width
            text: qsTrId(modelData)
            chosen: AnswersController.selectedZones.indexOf(modelData) >= 0
            onChoose: on => Composition.setZone(AnswersController, modelData, on)
        }
    }

    Item { Layout.fillHeight: true }
}
