import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The open list of a DropdownPicker, made the first time it opens: the style's menu over the
// field, one entry per option, the chosen one in the accent colour.
T.Popup {
    id: list
    required property T.ComboBox control

    y: 0
    width: control.width
    height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
    transformOrigin: Item.Top
    topMargin: 12
    bottomMargin: 12

    Material.theme: control.Material.theme
    Material.accent: control.Material.accent
    Material.primary: control.Material.primary

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    contentItem: ListView {
        clip: true
        implicitHeight: contentHeight
        model: list.control.delegateModel
        currentIndex: list.control.highlightedIndex
        highlightMoveDuration: 0
        T.ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        radius: 2
        color: list.Material.dialogColor
        layer.enabled: list.control.enabled
        layer.effect: ElevationEffect { elevation: 8 }
    }

    Component {
        id: entry
        MenuItem {
            required property int index
            required property var modelData
            width: ListView.view.width
            text: list.control.textRole ? modelData[list.control.textRole] : modelData
            Material.foreground: list.control.currentIndex === index ? ListView.view.contentItem.Material.accent
                                                                     : ListView.view.contentItem.Material.foreground
            highlighted: list.control.highlightedIndex === index
            hoverEnabled: list.control.hoverEnabled
        }
    }

    Component.onCompleted: control.delegate = entry
}
