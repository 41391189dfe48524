import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// What a reason or a type of the knowledge base means, at the bottom of the screen until
// the player dismisses it. Unlike the timed notices it can hold the type's reference links,
// which open in the platform's browser.
Popup {
    id: notice
    objectName: "infoNotice"

    property string heading
    property string message
    property string detail
    property var links: []

    // Every text already translated; detail and links may be empty.
    function show(heading, message, detail, links) {
        notice.heading = heading
        notice.message = message
        notice.detail = detail || ""
        notice.links = links || []
        open()
    }

    parent: Overlay.overlay
    x: 5
    y: parent ? parent.height - height - 5 : 0
    width: parent ? parent.width - 10 : 300
    padding: 12
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 }
    }

    background: Rectangle {
        color: Theme.noticeBackground
        radius: 4
    }

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            PlainLabel {
                objectName: "infoNoticeTitle"
                Layout.fillWidth: true
                text: notice.heading
                color: Theme.noticeText
                font.bold: true
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
            IconButton {
                objectName: "infoNoticeClose"
                iconName: "close"
                iconColor: Theme.noticeText
                iconSize: 20
                label: qsTrId("tooltip.close")
                activeFocusOnTab: true
                onClicked: notice.close()
            }
        }
        PlainLabel {
            objectName: "infoNoticeMessage"
            Layout.fillWidth: true
            text: notice.message
            color: Theme.noticeText
            font.weight: Font.Light
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Item { Layout.preferredHeight: 6; visible: notice.detail.length > 0 || notice.links.length > 0 }
        PlainLabel {
            objectName: "infoNoticeDetail"
            Layout.fillWidth: true
            visible: notice.detail.length > 0
            text: notice.detail
            color: Theme.noticeText
            font.weight: Font.Light
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Repeater {
            model: notice.links
            delegate: Button {
                required property string modelData
                required property int index
                objectName: "referenceLink_" + index
                Layout.fillWidth: true
                flat: true
                text: modelData
                Material.foreground: Theme.primary
                font.underline: true
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: modelData
                contentItem: PlainLabel {
                    text: parent.text
                    color: Theme.primary
                    font.underline: true
                    font.pixelSize: 14
                    elide: Text.ElideMiddle
                }
                onClicked: AppInfo.openUrl(modelData)
            }
        }
    }
}
