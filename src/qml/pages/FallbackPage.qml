import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The shared layout of the error and unknown pages: a picture, a message in red and the
// way back to the dashboard.
PageLayout {
    id: page
    property string titleKey
    property url picture
    property string message

    title: qsTrId(page.titleKey)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 20
        Item { Layout.preferredHeight: 10 }
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(page.width - 16, 320)
            Layout.preferredHeight: Layout.preferredWidth * 0.75
            source: page.picture
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 640
        }
        PlainLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.red
            objectName: "errorMessage"
            // The message can come from a route: outside text, never markup.
            text: page.message
            font.pixelSize: Theme.bodySize
        }
        RaisedButton {
            objectName: "backToDashboardButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("error_page.btnLabel")
            onClicked: Navigation.replaceCurrent("/home")
        }
        Item { Layout.fillHeight: true }
    }
}
