import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A flat text button: the secondary ways out of a form.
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
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.name: text
}
