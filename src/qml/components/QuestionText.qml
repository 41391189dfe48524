import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A question of the game: the translated text of a key, bold.
PlainLabel {
    property string key
    text: qsTrId(key)
    font.bold: true
    font.pixelSize: 16
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
}
