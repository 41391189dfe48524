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

    // A tooltip of its own: the shared one draws its text in the automatic format, and
    // labels can be knowledge-base names. Made when the pointer first rests on the button:
    // most buttons of a page never show theirs.
    Loader {
        id: tipLoader
        active: false
        sourceComponent: ToolTip {
            id: tip
            objectName: "tooltip"
            parent: button
            visible: button.hovered && button.label.length > 0
            delay: 600
            text: button.label
            contentItem: PlainText {
                text: button.label
                font: tip.font
                color: Theme.noticeText
                wrapMode: Text.Wrap
            }
        }
        Connections {
            target: button
            function onHoveredChanged() { if (button.hovered) tipLoader.active = true }
        }
    }
}
