import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// One tab of a PageTabBar. Enter chooses it as Space does. Its label wraps onto a second line
// instead of being cut: some languages need far more room than English
// ("プレイヤープロフィール" for "Player profile").
TabButton {
    id: tab
    font.capitalization: Font.MixedCase
    font.weight: checked ? Font.Bold : Font.Normal
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: choose()
    Keys.onEnterPressed: choose()

    function choose() {
        if (TabBar.tabBar)
            TabBar.tabBar.setCurrentIndex(TabBar.index)
        clicked()
    }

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
    FocusRing { cornerRadius: 0 }
}
