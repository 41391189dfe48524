import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Level 2 and the first tab of level 3: the clues that give the phishing away, one panel
// per problem zone.
ColumnLayout {
    id: view
    objectName: "reasonsView"
    // Room left under the last row, so that what floats over the list's end (the Submit
    // button) never covers it once scrolled to the end.
    property real endSpace: 0
    spacing: 8

    signal infoRequested(var reason)

    Item { Layout.preferredHeight: 12 }

    QuestionText {
        Layout.fillWidth: true
        key: Levels.questionKey(Levels.Reasons)
        color: Theme.text
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.grey
        opacity: 0.5
    }

    ListView {
        id: panels
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        bottomMargin: view.endSpace
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 2000
        model: AppInfo.problemZones
        delegate: ReasonZonePanel {
            required property string modelData
            width: ListView.view.width
            zone: modelData
            onInfoRequested: reason => view.infoRequested(reason)
        }
    }
}
