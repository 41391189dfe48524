import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Shown instead of the game when start-up stopped: what is wrong and where, in the player's
// language. It uses none of the game's services, which may not exist. The texts name
// folders and files of this machine and an error's own words: drawn as plain text.
ApplicationWindow {
    id: window
    objectName: "startupFailureWindow"
    required property string heading
    required property string message
    required property string detail
    required property string report
    required property string closeLabel

    width: 417
    height: 480
    minimumWidth: 320
    minimumHeight: 320
    title: heading
    color: "#F8FAFC"
    Material.theme: Material.Light
    Material.accent: "#1DA1F2"

    ScrollView {
        id: scroll
        anchors { fill: parent; margins: 24 }
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 16

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 160
                Layout.preferredHeight: 120
                fillMode: Image.PreserveAspectFit
                source: "qrc:/qt/qml/Hookwarden/qml/assets/images/sorry.svg"
            }
            PlainLabel {
                objectName: "failureHeading"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                font.bold: true
                color: "black"
                text: window.heading
            }
            PlainLabel {
                objectName: "failureMessage"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: "#B00020"
                text: window.message
            }
            TextEdit {
                objectName: "failureDetail"
                visible: text.length > 0
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.pixelSize: 12
                color: "#696D77"
                text: window.detail
            }
            TextEdit {
                objectName: "failureReport"
                visible: text.length > 0
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.pixelSize: 14
                color: "black"
                text: window.report
            }
            Button {
                objectName: "failureClose"
                Layout.alignment: Qt.AlignHCenter
                highlighted: true
                text: window.closeLabel
                onClicked: window.close()
            }
        }
    }
}
