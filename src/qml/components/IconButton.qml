import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A round button that shows one icon; label is what screen readers and tooltips say.
ToolButton {
    id: button
    property string iconName
    property string label
    property color iconColor: Theme.text
    property int iconSize: 24

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.enabled ? button.iconColor : Theme.grey
    }
    Accessible.name: label
    ToolTip.visible: hovered && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 600
}
