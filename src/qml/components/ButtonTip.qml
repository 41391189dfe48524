import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The tooltip of an IconButton, made when the pointer first rests on the button: most
// buttons of a page never show theirs. A tooltip of its own because the shared one draws its
// text in the automatic format, and labels can be knowledge-base names.
ToolTip {
    id: tip
    // The IconButton it belongs to.
    property Item button
    objectName: "tooltip"
    parent: button
    visible: button !== null && button.hovered && button.label.length > 0
    delay: 600
    text: button ? button.label : ""
    contentItem: PlainText {
        text: tip.text
        font: tip.font
        color: Theme.noticeText
        wrapMode: Text.Wrap
    }
}
