import QtQuick
import Hookwarden

// One symbol of the icon font, named as the Material icon set names it ("home", "send").
PlainText {
    property string name
    property int size: 24
    text: name
    color: Theme.icon
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
