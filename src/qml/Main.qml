import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: root
    objectName: "applicationRoot"
    width: 417
    height: 732
    visible: false
    title: ""

    Material.theme: Material.System

    Label {
        anchors.centerIn: parent
        text: qsTrId("app.title")
        font.pixelSize: 28
        font.bold: true
    }
}
