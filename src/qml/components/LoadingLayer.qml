import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The modal progress indicator: while shown, nothing beneath can be touched.
Item {
    objectName: "loadingLayer"
    visible: LoadingOverlay.shown

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: parent.visible
        Material.accent: Theme.primary
    }
}
