import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The body of a form screen: its content in a centred column that scrolls when it is taller
// than the window, and that brings the input or button the keyboard reaches into view.
Flickable {
    id: view
    default property alias content: column.data
    readonly property alias column: column
    property real maximumContentWidth: 480

    function reveal(item) {
        if (!item || !view.visible)
            return
        for (let p = item; p && p !== column; p = p.parent) {
            if (!p.parent)
                return
        }
        const top = item.mapToItem(column, 0, 0).y + column.y
        const bottom = top + item.height
        if (top < view.contentY)
            view.contentY = Math.max(0, top - 16)
        else if (bottom > view.contentY + view.height)
            view.contentY = Math.min(view.contentHeight - view.height, bottom - view.height + 16)
    }

    anchors.fill: parent
    contentWidth: width
    contentHeight: column.implicitHeight + column.y * 2
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: view.contentHeight > view.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    Column {
        id: column
        x: Math.max(16, (view.width - width) / 2)
        y: 16
        width: Math.min(view.width - 32, view.maximumContentWidth)
        spacing: 0
    }

    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() { view.reveal(view.Window.activeFocusItem) }
    }
}
