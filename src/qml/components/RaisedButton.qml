import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The raised button of the game: a filled block with corners of 8. Enter and Return press it
// as Space does, so a keyboard player can act on it the way the Tab key reached it, and the
// focus ring shows where that is.
Button {
    id: button
    property color colour: Theme.primary
    // Text on the primary colour follows the theme; on any other background it is white,
    // which the game's fills are dark enough to carry.
    property color textColour: Qt.colorEqual(colour, Theme.primary) ? Theme.textOnPrimary : Theme.textOnColour
    // A bar across the page's width has square corners.
    property real cornerRadius: Theme.radius

    padding: 12
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: Theme.buttonSize
    font.weight: Font.DemiBold
    font.family: Theme.fontFamily
    focusPolicy: Qt.StrongFocus
    Material.foreground: textColour

    background: Rectangle {
        implicitHeight: 44
        implicitWidth: 88
        radius: button.cornerRadius
        color: !button.enabled ? Theme.grey
             : button.down ? Qt.darker(button.colour, 1.2)
             : button.hovered ? Qt.lighter(button.colour, 1.08)
             : button.colour
        // A soft edge underneath: the button stands above the page.
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: parent.radius
            color: "#33000000"
            visible: button.enabled && !button.down && button.cornerRadius > 0
        }
    }
    FocusRing { cornerRadius: button.cornerRadius }

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.name: text
}
