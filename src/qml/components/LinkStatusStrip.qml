import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// Where the link under the pointer or the finger really leads, in a strip along the
// bottom of the page's visible area, so it is seen wherever the e-mail is scrolled.
//   link   the address, or "" (the strip is then hidden)
PlainLabel {
    id: strip
    objectName: "linkStatus"

    property string link

    visible: link !== ""
    text: link
    elide: Text.ElideMiddle
    color: Theme.noticeText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6
    z: 10
    background: Rectangle {
        color: Theme.noticeBackground
        opacity: 0.95
    }
    Accessible.role: Accessible.StatusBar
    Accessible.name: text
}
