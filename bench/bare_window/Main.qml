import QtQuick
import QtQuick.Controls.Material

// The game's window with nothing in it: the same size, style and flags.
ApplicationWindow {
    width: 417
    height: 732
    visible: true
    flags: Qt.Window | Qt.FramelessWindowHint
    Material.theme: Material.Light
}
