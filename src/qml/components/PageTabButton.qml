import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// One tab of a PageTabBar. Enter chooses it as Space does.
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
    FocusRing { cornerRadius: 0 }
}
