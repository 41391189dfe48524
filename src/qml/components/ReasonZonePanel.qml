import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden
import "composition.js" as Composition

// One problem zone of the level-2 view: folded, how many reasons it offers; unfolded, the
// reasons to choose from.
Column {
    id: panel
    objectName: "zonePanel_" + zone

    property string zone
    property bool expanded: false
    // The reasons offered under this zone, following the knowledge base.
    readonly property RecordFilterModel reasons: RecordFilterModel {
        source: PhishingReasonController.phishingReasons
        role: "scope"
        values: [panel.zone]
    }

    signal infoRequested(var reason)

    ItemDelegate {
        objectName: "zoneHeader_" + panel.zone
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        FocusRing { cornerRadius: 4 }
        width: panel.width
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId(panel.zone)
        onClicked: panel.expanded = !panel.expanded
        contentItem: RowLayout {
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                PlainLabel {
                    objectName: "zoneName_" + panel.zone
                    Layout.fillWidth: true
                    // Zone names are keys of the catalogue, as on the training page.
                    text: qsTrId(panel.zone)
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                PlainLabel {
                    objectName: "reasonCount_" + panel.zone
                    Layout.fillWidth: true
                    visible: !panel.expanded
                    text: qsTrId("answer_page.number_of_reason") + " " + AppInfo.fixed(panel.reasons.count, 0)
                    color: Theme.secondaryText
                    font.pixelSize: 14
                    font.weight: Font.Thin
                }
            }
            Icon {
                name: panel.expanded ? "expand_less" : "expand_more"
                color: Theme.icon
            }
        }
    }

    Repeater {
        model: panel.expanded ? panel.reasons : null
        delegate: ChoiceRow {
            required property int index
            readonly property var modelData: panel.reasons.get(index)
            objectName: "reasonRow_" + modelData.phishingReasonId
            width: panel.width
            height: 60
            leftPadding: 8
            text: qsTrId(modelData.name)
            textSize: 14
            showInfo: true
            chosen: AnswersController.selectedReasons.indexOf(modelData.phishingReasonId) >= 0
            onChoose: on => Composition.setReason(AnswersController, modelData, on)
            onInfoRequested: panel.infoRequested(modelData)
        }
    }

    Rectangle {
        width: panel.width
        height: 1
        color: Theme.grey
        opacity: 0.3
    }
}
