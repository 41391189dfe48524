import QtQuick
import QtQuick.Controls.Material
import Hookwarden

ApplicationWindow {
    id: root
    objectName: "applicationRoot"
    width: 417
    height: 732
    visible: false
    title: ""
    color: Theme.background

    Material.theme: ThemeController.themeMode === ThemeController.Dark ? Material.Dark
                  : ThemeController.themeMode === ThemeController.Light ? Material.Light : Material.System
    Material.primary: Theme.primary
    Material.accent: Theme.primary

    // A location becomes a page made with its parameters; a page not built yet shows as unknown.
    function pageFor(location) {
        const match = AppRoutes.match(location)
        let component = Qt.createComponent("pages/" + match.page + ".qml")
        if (component.status !== Component.Ready)
            component = Qt.createComponent("pages/UnknownPage.qml")
        return component.createObject(null, { params: match.params })
    }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
        initialItem: Item {
            Label {
                anchors.centerIn: parent
                text: qsTrId("app.title")
                font.pixelSize: 28
                font.bold: true
            }
        }
    }

    Connections {
        target: Navigation
        function onPushRequested(route) { stack.push(root.pageFor(route)) }
        function onReplaceAllRequested(route) { stack.clear(); stack.push(root.pageFor(route)) }
        function onReplaceCurrentRequested(route) { stack.replace(root.pageFor(route)) }
    }

    NoticeBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        z: 10
    }

    LoadingLayer {
        anchors.fill: parent
        z: 20
    }
}
