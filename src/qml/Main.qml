import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The game's window. On the desktop it has no frame of the system: the title bar of each
// page carries the caption buttons.
ApplicationWindow {
    id: window
    objectName: "applicationRoot"
    width: 417
    height: 732
    visible: false
    title: ""
    color: Theme.background
    flags: AppInfo.desktop ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    font.family: Theme.fontFamily

    Material.theme: ThemeController.darkModeOn ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary

    AppRoot {
        anchors.fill: parent
    }
}
