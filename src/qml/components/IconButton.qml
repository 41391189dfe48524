import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A round button that shows one icon; label is what screen readers and tooltips say. Enter
// presses it as Space does. Its icon takes the foreground of where it stands (the title bar
// gives its own).
ToolButton {
    id: button
    property string iconName
    property string label
    property color iconColor: Material.foreground
    property int iconSize: 24

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.enabled ? button.iconColor : Theme.grey
    }
    Accessible.name: label
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    FocusRing { cornerRadius: width / 2 }

    // Its tooltip (ButtonTip) is made when the pointer first rests on the button: most
    // buttons of a page never show theirs.
    Loader {
        id: tipLoader
        Connections {
            target: button
            enabled: tipLoader.status === Loader.Null
            function onHoveredChanged() {
                if (button.hovered)
                    tipLoader.setSource("ButtonTip.qml", { button: button })
            }
        }
    }
}
