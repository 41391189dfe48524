import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Congratulations on a new level. It replaces every page, so its button is the way on.
PageLayout {
    id: page
    objectName: "nextLevelPage"

    property var params: ({})
    // Read as text when the page is made; a route without a level reads "null".
    readonly property string level: params && params.level !== undefined && params.level !== null
                                    ? String(params.level) : "null"
    readonly property int levelNumber: level === "null" ? 1 : parseInt(level, 10)
    // What the new level adds to every phishing answer, from the level table: the zones,
    // then the reasons, then the types.
    readonly property string asksKey: !Levels.exists(levelNumber) ? ""
        : Levels.asks(levelNumber, Levels.Types) ? "next_level_page.asks_types"
        : Levels.asks(levelNumber, Levels.Reasons) ? "next_level_page.asks_reasons"
        : Levels.asks(levelNumber, Levels.Zones) ? "next_level_page.asks_zones" : ""

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Item { Layout.preferredHeight: 50 }

        Rectangle {
            objectName: "goalPicture"
            Layout.alignment: Qt.AlignHCenter
            width: 160
            height: 160
            radius: 80
            color: Theme.amber
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("next_level_page.title")

            Rectangle {
                anchors.centerIn: parent
                width: 154
                height: 154
                radius: 77
                color: "#E1F5FE"
                clip: true

                Image {
                    anchors.centerIn: parent
                    width: 110
                    height: 110
                    source: "qrc:/qt/qml/Hookwarden/qml/assets/images/goal.svg"
                    sourceSize.width: 220
                    sourceSize.height: 220
                    fillMode: Image.PreserveAspectFit
                }
            }
        }

        Item { Layout.preferredHeight: 20 }

        PlainLabel {
            objectName: "nextLevelTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("next_level_page.title")
            color: Theme.text
            font.bold: true
            font.pixelSize: 20
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        PlainLabel {
            objectName: "nextLevelMessage"
            Layout.fillWidth: true
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("next_level_page.message") + " " + (page.level === "null" ? "1" : page.level)
            color: Theme.text
            font.pixelSize: 16
            wrapMode: Text.Wrap
        }

        Item { Layout.preferredHeight: 10 }

        PlainLabel {
            objectName: "nextLevelAsks"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: page.asksKey.length > 0 ? qsTrId(page.asksKey) : ""
            color: Theme.text
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }

        Item { Layout.preferredHeight: 16 }

        RaisedButton {
            objectName: "letsPlayButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("next_level_page.button")
            focus: true
            onClicked: Navigation.push("/emails")
        }

        Item { Layout.fillHeight: true }
    }
}
