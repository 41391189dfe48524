import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A tab of a page's tab bar. Its label wraps onto a second line instead of being cut: some
// languages need far more room than English ("プレイヤープロフィール" for "Player profile").
TabButton {
    id: tab
    font.capitalization: Font.MixedCase
    Accessible.name: text
    contentItem: PlainLabel {
        objectName: "tabLabel"
        text: tab.text
        font: tab.font
        color: !tab.enabled ? tab.Material.hintTextColor
             : tab.down || tab.checked ? tab.Material.accentColor : tab.Material.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
