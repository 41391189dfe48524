import QtQuick
import Hookwarden

// The ring of the control that has the keyboard's focus. Put it inside the control: it
// follows the control's visualFocus and lies along its edge, two tones wide, so one of the
// tones stands out from whatever is around it (page, fill, title bar, answer strip).
Rectangle {
    id: ring
    property Item control: parent
    property real cornerRadius: Theme.radius

    objectName: "focusRing"
    anchors.fill: parent
    z: 100
    visible: control !== null && control.visualFocus === true
    color: "transparent"
    radius: cornerRadius
    border.width: 2
    border.color: Theme.focusRing

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Math.max(0, ring.radius - 2)
        color: "transparent"
        border.width: 2
        border.color: Theme.focusHalo
    }
}
