import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden
import "composition.js" as Composition

// Levels 0 and 1: which parts of the e-mail hold the problem.
ColumnLayout {
    id: view
    objectName: "zonesView"
    // Room left under the last row, so that what floats over the list's end (the Submit
    // button) never covers it once scrolled to the end.
    property real endSpace: 0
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
        bottomMargin: view.endSpace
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
