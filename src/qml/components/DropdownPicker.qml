import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Hookwarden

// A drop-down of options {key, value}: shows the value, stands for the key. The entry whose
// key equals selected is shown as chosen (none when no key does); choosing one emits
// changed(key).
//
// The closed field is the style's raised field, its shadow drawn with plain items rather than
// a shader effect; the list (the style's menu) is made from its own file when it first
// opens, so that a screen showing a picker does not load the style's menus before it is
// drawn.
T.ComboBox {
    id: picker
    property var options: []
    property string selected
    property string label
    signal changed(string key)
    FocusRing { cornerRadius: 4 }

    model: options
    textRole: "value"
    valueRole: "key"
    currentIndex: {
        const list = options || []
        for (let i = 0; i < list.length; ++i)
            if (list[i].key === selected)
                return i
        return -1
    }
    displayText: currentIndex >= 0 ? options[currentIndex].value : ""
    onActivated: index => {
        if (options[index].key !== selected)
            picker.changed(options[index].key)
    }
    Accessible.name: label.length > 0 ? label : displayText

    // Stands in for the list's entries until the list is made (the count of entries, which
    // the arrow keys step through, needs a delegate).
    delegate: Component { Item {} }

    // A press (mouse, touch or Space) makes the list; its release opens it.
    onPressedChanged: if (pressed) makeList()
    function makeList() {
        if (popup !== null)
            return
        const component = Qt.createComponent("DropdownPickerList.qml")
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return
        }
        popup = component.createObject(picker, { control: picker })
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    leftPadding: padding + (mirrored ? indicator.width + spacing : 0)
    rightPadding: padding + (mirrored ? 0 : indicator.width + spacing)

    Material.foreground: Material.primaryTextColor

    indicator: Icon {
        x: picker.mirrored ? picker.padding : picker.width - width - picker.padding
        y: picker.topPadding + (picker.availableHeight - height) / 2
        // As wide as the style's arrow picture, so the arrow sits where the style puts it.
        width: 40
        height: 24
        name: "arrow_drop_down"
        color: picker.enabled ? picker.Material.foreground : picker.Material.hintTextColor
    }

    contentItem: PlainText {
        topPadding: 6
        bottomPadding: 6
        leftPadding: picker.mirrored ? 0 : 12
        rightPadding: picker.mirrored ? 12 : 0
        text: picker.displayText
        font: picker.font
        color: picker.enabled ? picker.Material.foreground : picker.Material.hintTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: picker.Material.buttonHeight
        radius: 2
        color: picker.Material.dialogColor

        // The style's shadow of a field raised by 2 (a soft edge all round, deeper under it),
        // drawn as layers of faint black behind the field rather than with a shader effect.
        Repeater {
            model: [
                // spread, drop, opacity
                [6, 1, 0.004], [5, 1, 0.004], [4, 1, 0.012], [3, 1, 0.015], [2, 1, 0.028], [1, 1, 0.031],
                [0, 5, 0.004], [0, 4, 0.008], [0, 3, 0.007], [0, 2, 0.032], [0, 1, 0.09]
            ]
            Rectangle {
                required property var modelData
                z: -1
                x: -modelData[0]
                y: -modelData[0] + modelData[1]
                width: parent.width + 2 * modelData[0]
                height: parent.height + 2 * modelData[0]
                radius: 2 + modelData[0]
                color: Qt.rgba(0, 0, 0, modelData[2])
                visible: picker.enabled
            }
        }

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: 2
            pressed: picker.pressed
            anchor: picker
            active: picker.enabled && (picker.pressed || picker.visualFocus || picker.hovered)
            color: picker.Material.rippleColor
        }
    }
}
