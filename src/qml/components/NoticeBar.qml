import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The notice on screen, at the bottom; NoticeQueue decides which and for how long. Notices
// can carry text from outside (the addresses of an e-mail): it is drawn as plain text, so
// that markup in it is neither drawn nor able to fetch a picture.
Rectangle {
    id: bar
    objectName: "noticeBar"
    visible: NoticeQueue.showing
    color: Theme.noticeBackground
    radius: 4
    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text + ". " + message.text

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4
        PlainLabel {
            id: title
            Layout.fillWidth: true
            text: qsTrId(NoticeQueue.current.title)
            color: Theme.noticeText
            font.bold: true
            font.pixelSize: 16
            wrapMode: Text.Wrap
        }
        PlainLabel {
            id: message
            Layout.fillWidth: true
            text: qsTrId(NoticeQueue.current.message)
            color: Theme.noticeText
            font.weight: Font.Light
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    TapHandler { onTapped: NoticeQueue.dismiss() }
}
