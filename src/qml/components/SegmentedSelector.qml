import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A sliding segmented control: one segment per option {key, value, icon}; choosing a segment
// emits changed(key). The selection shown is selectedKey, so it follows whoever stores it.
Rectangle {
    id: selector
    property var options: []
    property string selectedKey
    signal changed(string key)

    implicitHeight: 44
    implicitWidth: row.implicitWidth + 8
    radius: height / 2
    color: Theme.dark ? "#3A3D4F" : "#E7EBF0"
    Accessible.role: Accessible.PageTabList

    readonly property int selectedIndex: {
        const list = options || []
        for (let i = 0; i < list.length; ++i)
            if (list[i].key === selectedKey)
                return i
        return -1
    }

    // The segment under the thumb; segments are as wide as their labels need, so the thumb
    // takes the chosen one's place and size.
    readonly property Item selectedSegment: segments.count > 0 && selectedIndex >= 0 ? segments.itemAt(selectedIndex) : null

    Rectangle {
        id: thumb
        visible: selector.selectedSegment !== null
        y: 4
        height: parent.height - 8
        width: selector.selectedSegment ? selector.selectedSegment.width : 0
        x: 4 + (selector.selectedSegment ? selector.selectedSegment.x : 0)
        radius: height / 2
        color: Theme.surface
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 4
        spacing: 0
        Repeater {
            id: segments
            model: selector.options
            delegate: AbstractButton {
                id: segment
                required property var modelData
                required property int index
                objectName: "segment_" + modelData.key
                // Long labels ("Theo hệ thống") take the room short ones leave.
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: implicitContentWidth + leftPadding + rightPadding
                leftPadding: 12
                rightPadding: 12
                checkable: true
                checked: index === selector.selectedIndex
                focusPolicy: Qt.StrongFocus
                text: modelData.value
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.checked: checked
                onClicked: if (modelData.key !== selector.selectedKey) selector.changed(modelData.key)
                Keys.onLeftPressed: if (index > 0) selector.changed(selector.options[index - 1].key)
                Keys.onRightPressed: if (index < selector.options.length - 1) selector.changed(selector.options[index + 1].key)
                background: Rectangle {
                    radius: height / 2
                    color: "transparent"
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: Theme.primary
                }
                contentItem: Item {
                    implicitWidth: content.implicitWidth
                    implicitHeight: content.implicitHeight
                    Row {
                        id: content
                        spacing: 6
                        anchors.centerIn: parent
                        Icon {
                            name: segment.modelData.icon || ""
                            visible: name.length > 0
                            size: 18
                            color: segment.checked ? Theme.primary : Theme.icon
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        PlainLabel {
                            text: segment.text
                            font.pixelSize: 14
                            font.weight: segment.checked ? Font.DemiBold : Font.Normal
                            color: Theme.text
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
