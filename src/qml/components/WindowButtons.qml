import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The caption buttons of the frameless desktop window: minimise, close, and the handle by
// which the window is moved. There is no maximise: the game is laid out for one size. They
// stay out of the Tab order: a keyboard player walking through a page must never land on
// "close" by accident; the window manager's own keys close and minimise.
Row {
    id: buttons
    objectName: "windowButtons"
    layoutDirection: Qt.LeftToRight

    component CaptionButton: AbstractButton {
        id: caption
        property string iconName
        property color iconColour
        property color hoverIcon
        property color pressedIcon
        property color hoverBackground
        property color pressedBackground
        implicitWidth: 40
        implicitHeight: 40
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        background: Rectangle {
            color: caption.pressed ? caption.pressedBackground
                 : caption.hovered ? caption.hoverBackground : "transparent"
        }
        contentItem: Icon {
            name: caption.iconName
            size: 20
            color: caption.pressed ? caption.pressedIcon
                 : caption.hovered ? caption.hoverIcon : caption.iconColour
        }
        Accessible.role: Accessible.Button
        Accessible.name: text
    }

    CaptionButton {
        objectName: "minimiseButton"
        text: qsTrId("tooltip.minimise")
        iconName: "minimize"
        iconColour: Theme.barText
        hoverIcon: Theme.barText
        pressedIcon: Theme.textOnColour
        hoverBackground: Qt.rgba(1, 1, 1, 0.35)
        pressedBackground: Theme.noticeBackground
        onClicked: buttons.Window.window.showMinimized()
    }
    CaptionButton {
        objectName: "closeButton"
        text: qsTrId("tooltip.close")
        iconName: "close"
        iconColour: Theme.barText
        hoverIcon: Theme.textOnColour
        pressedIcon: Theme.textOnColour
        hoverBackground: Theme.red
        pressedBackground: Qt.darker(Theme.red, 1.2)
        onClicked: buttons.Window.window.close()
    }
    Item {
        objectName: "dragArea"
        Accessible.role: Accessible.Grip
        Accessible.name: qsTrId("tooltip.move_window")
        width: 32
        height: 40
        Icon {
            anchors.fill: parent
            anchors.margins: 4
            name: "drag_indicator"
            size: 20
            color: Theme.barText
        }
        DragHandler {
            target: null
            onActiveChanged: if (active) buttons.Window.window.startSystemMove()
        }
        HoverHandler { cursorShape: Qt.SizeAllCursor }
    }
}
