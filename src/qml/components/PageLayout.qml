import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Hookwarden

// The frame of every screen. Each slot is optional:
//   title (Page's text) or titleItem   what the title bar shows
//   leading                      a button at the start of the title bar; when absent, the
//                                menu button (menu: true) or, below the first page, "back"
//   actions                      buttons at the end of the title bar
//   menu                         the left menu, opened by the menu button
//   tabBar, bottomBar            under the title bar, under the body
//   floatingActionButton         a button floating above the body's bottom-right corner
// The children of a PageLayout are its body. On the desktop the title bar always ends with
// the window's caption buttons.
Page {
    id: layout

    property Item titleItem
    property Item leading
    property list<Item> actions
    property bool menu: false
    property Item tabBar
    property Item bottomBar
    property Item floatingActionButton
    default property alias body: bodyArea.data
    readonly property alias drawer: drawerLoader.item

    // The StackView attached properties are those of the page in the router (the template's:
    // the style's StackView would be loaded for its name alone).
    readonly property bool isFirstPage: T.StackView.index <= 0

    // Dialogs and notices of a page belong to it: when another page covers it or it
    // leaves, they close rather than float over the next page.
    function closePopups(object) {
        const children = object.data || []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child === null)
                continue
            if (child.opened !== undefined && typeof child.close === "function")
                child.close()
            else
                closePopups(child)
        }
    }
    T.StackView.onDeactivating: closePopups(layout)

    function openMenu() {
        drawerLoader.active = true
        drawerLoader.item.open()
    }

    background: Rectangle { color: Theme.background }
    font.family: Theme.fontFamily

    header: Column {
        ToolBar {
            id: titleBar
            width: parent.width
            // One height whether or not the bar holds buttons, so pages line up; a title too
            // long for one line (the mailbox's count in Vietnamese) gets a second one.
            implicitHeight: Math.max(48, titleLabel.visible ? titleLabel.implicitHeight + 8 : 0)
            Material.foreground: Theme.barText
            // Drawn by hand: the style's raised bar needs shader effects that a machine
            // without OpenGL cannot draw.
            background: Rectangle {
                color: Theme.bar
                Rectangle {
                    anchors.top: parent.bottom
                    width: parent.width
                    height: 2
                    color: Qt.rgba(0, 0, 0, 0.12)
                }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Item {
                    id: leadingHolder
                    Layout.fillHeight: true
                    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
                    children: layout.leading ? [layout.leading]
                            : layout.menu ? [menuButton]
                            : !layout.isFirstPage ? [backButton] : []
                }
                Item {
                    id: titleHolder
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: leadingHolder.implicitWidth > 0 ? 4 : 16
                    clip: true
                    children: layout.titleItem ? [layout.titleItem] : [titleLabel]
                }
                Row {
                    Layout.fillHeight: true
                    children: layout.actions
                }
                Loader {
                    active: AppInfo.desktop
                    Layout.alignment: Qt.AlignVCenter
                    sourceComponent: WindowButtons {}
                }
            }
        }
        Item {
            width: parent.width
            height: layout.tabBar ? layout.tabBar.implicitHeight : 0
            children: layout.tabBar ? [layout.tabBar] : []
            onChildrenChanged: if (layout.tabBar) layout.tabBar.width = Qt.binding(() => width)
        }
    }

    footer: Item {
        implicitHeight: layout.bottomBar ? layout.bottomBar.implicitHeight : 0
        children: layout.bottomBar ? [layout.bottomBar] : []
        onChildrenChanged: if (layout.bottomBar) layout.bottomBar.width = Qt.binding(() => width)
    }

    Item {
        id: bodyArea
        anchors.fill: parent
    }

    Item {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: childrenRect.width
        height: childrenRect.height
        children: layout.floatingActionButton ? [layout.floatingActionButton] : []
    }

    PlainLabel {
        id: titleLabel
        visible: parent === titleHolder
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: parent ? parent.width : 0
        text: layout.title
        // Titles carry players' names: outside text, never markup.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.barText
        font.pixelSize: Theme.titleSize + 2
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    // The menu and back buttons are made only on the pages whose bar shows them.
    Loader {
        id: menuButton
        visible: parent === leadingHolder
        active: layout.menu && !layout.leading
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        sourceComponent: IconButton {
            objectName: "menuButton"
            iconName: "menu"
            iconColor: Theme.barText
            label: qsTrId("tooltip.menu")
            onClicked: layout.openMenu()
        }
    }

    Loader {
        id: backButton
        visible: parent === leadingHolder
        active: !layout.menu && !layout.leading && !layout.isFirstPage
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        sourceComponent: IconButton {
            objectName: "backButton"
            iconName: "arrow_back"
            iconColor: Theme.barText
            label: qsTrId("tooltip.back")
            onClicked: Navigation.pop()
        }
    }

    // Made when first opened; named by its file so that the engine loads the menu's controls
    // then, not with the page.
    Loader {
        id: drawerLoader
        active: false
        source: "LeftMenu.qml"
    }
}
