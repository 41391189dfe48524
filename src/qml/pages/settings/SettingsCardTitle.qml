import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hookwarden

// The heading of a settings card or tab.
PlainLabel {
    Layout.fillWidth: true
    font.bold: true
    font.pixelSize: Theme.titleSize
    wrapMode: Text.Wrap
    color: Theme.text
    Accessible.role: Accessible.Heading
}
