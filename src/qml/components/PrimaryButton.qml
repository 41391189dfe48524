import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The main action of a form: a raised button with its label in upper case and bold.
RaisedButton {
    id: button
    property string label
    text: label.toLocaleUpperCase()
    font.bold: true
    contentItem: PlainLabel {
        text: button.text
        font: button.font
        color: button.textColour
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
