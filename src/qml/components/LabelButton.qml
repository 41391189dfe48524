import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A flat text button: the secondary ways out of a form and of dialogs. Enter presses it as
// Space does.
Button {
    id: button
    property string label
    text: label
    flat: true
    focusPolicy: Qt.StrongFocus
    font.pixelSize: Theme.buttonSize
    font.family: Theme.fontFamily
    font.capitalization: Font.MixedCase
    Material.foreground: Theme.primary
    FocusRing { cornerRadius: 4 }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.name: text
}
