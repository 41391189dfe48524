import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The game, its maker and the toolbox project, and the version that is running. The three
// names are names, not texts to translate.
PageLayout {
    id: page
    objectName: "aboutPage"
    property var params: ({})
    title: qsTrId("about_page.title")

    component Heading: PlainLabel {
        Layout.fillWidth: true
        font.bold: true
        font.pixelSize: 20
        wrapMode: Text.Wrap
        color: Theme.text
        Accessible.role: Accessible.Heading
    }

    component Paragraph: PlainLabel {
        Layout.fillWidth: true
        Layout.topMargin: 5
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
        color: Theme.text
    }

    Flickable {
        id: view
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: view.width - 32
            spacing: 0

            Heading { objectName: "aboutGameHeading"; Layout.topMargin: 10; text: "Hookwarden" }
            Paragraph { text: qsTrId("about_page.app_mission") }
            Heading { objectName: "aboutMakerHeading"; Layout.topMargin: 20; text: "Quellmark" }
            Paragraph { text: qsTrId("about_page.intro_quellmark") }
            Heading { objectName: "aboutToolboxHeading"; Layout.topMargin: 20; text: "TOLVEX Project" }
            Paragraph { text: qsTrId("about_page.intro_tolvex_project") }
            PlainLabel {
                objectName: "aboutVersion"
                Layout.fillWidth: true
                Layout.topMargin: 20
                text: qsTrId("about_page.version") + " " + AppInfo.version
                font.italic: true
                font.pixelSize: Theme.secondarySize
                wrapMode: Text.Wrap
                color: Theme.text
            }
        }
    }
}
