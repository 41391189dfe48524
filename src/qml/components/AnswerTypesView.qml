import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden
import "composition.js" as Composition

// The second tab of level 3: which kinds of phishing the e-mail is. A type stands in the
// zone "Other".
ColumnLayout {
    id: view
    objectName: "typesView"
    // Room left under the last row, so that what floats over the list's end (the Submit
    // button) never covers it once scrolled to the end.
    property real endSpace: 0
    spacing: 8

    readonly property string otherZone: AppInfo.problemZones[AppInfo.problemZones.length - 1]
    readonly property int typeCount: PhishingTypeController.phishingTypes.count

    signal infoRequested(var type)

    PlainLabel {
        objectName: "noPhishingTypes"
        Layout.fillWidth: true
        visible: view.typeCount === 0
        text: qsTrId("answer_page.no_phishing_type")
        color: Theme.text
        wrapMode: Text.Wrap
    }

    Item { Layout.preferredHeight: 12; visible: view.typeCount > 0 }

    QuestionText {
        Layout.fillWidth: true
        visible: view.typeCount > 0
        key: Levels.questionKey(Levels.Types)
        color: Theme.text
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        visible: view.typeCount > 0
        color: Theme.grey
        opacity: 0.5
    }

    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: view.typeCount > 0
        contentHeight: typeColumn.height
        clip: true
        bottomMargin: view.endSpace
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: typeColumn
            width: parent.width
            Repeater {
                model: PhishingTypeController.phishingTypes
                delegate: ChoiceRow {
                    required property int index
                    required property string phishingTypeId
                    required property string name
                    objectName: "typeRow_" + phishingTypeId
                    width: typeColumn.width
                    height: 60
                    text: qsTrId(name)
                    showInfo: true
                    chosen: AnswersController.selectedTypes.indexOf(phishingTypeId) >= 0
                    onChoose: on => Composition.setType(AnswersController, { phishingTypeId: phishingTypeId }, on,
                                                        view.otherZone)
                    onInfoRequested: view.infoRequested(PhishingTypeController.phishingTypes.get(index))
                }
            }
        }
    }

    Item { Layout.fillHeight: true; visible: view.typeCount === 0 }
}
