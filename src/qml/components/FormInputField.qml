import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A filled text input without icon or check, at least three lines high and growing with its
// text: longer free text such as feedback. Its text is one text property of target, kept in
// step both ways.
ColumnLayout {
    id: input

    property QtObject target
    property string field
    property string label
    readonly property alias editor: editor
    readonly property string text: editor.text

    spacing: 4
    Layout.fillWidth: true

    PlainLabel {
        Layout.fillWidth: true
        text: input.label
        font.pixelSize: Theme.smallSize
        color: editor.activeFocus ? Theme.primary : Theme.secondaryText
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    TextArea {
        id: editor
        Layout.fillWidth: true
        Layout.minimumHeight: 3 * fontMetrics.lineSpacing + topPadding + bottomPadding
        text: input.target && input.field ? input.target[input.field] : ""
        onTextChanged: if (input.target && input.field && input.target[input.field] !== text) input.target[input.field] = text
        wrapMode: TextEdit.Wrap
        padding: 12
        font.pixelSize: Theme.bodySize
        font.family: Theme.fontFamily
        color: Theme.text
        selectByMouse: true
        activeFocusOnTab: true
        background: Rectangle {
            radius: 8
            color: "#73000000"
            border.color: editor.activeFocus ? Theme.primary : Theme.textFieldBorder
            border.width: editor.activeFocus ? 2 : 1
        }
        // Line breaks belong to free text; Tab still moves on so the keyboard can leave.
        Keys.onTabPressed: event => {
            const next = nextItemInFocusChain(true)
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
        Keys.onBacktabPressed: event => {
            const previous = nextItemInFocusChain(false)
            if (previous)
                previous.forceActiveFocus(Qt.BacktabFocusReason)
        }
        Accessible.name: input.label
        FontMetrics { id: fontMetrics; font: editor.font }
    }
}
