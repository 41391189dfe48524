import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Hookwarden

// Everything the game shows, inside whatever window holds it: the router over the route
// table, the notice bar and the loading layer. The first page is the root's switch, which
// follows the player's document.
Item {
    id: root
    objectName: "appRoot"
    readonly property alias stack: stack
    readonly property Item currentPage: stack.currentItem

    // A location becomes the component of its page and the parameters to make it with; a page
    // not built yet shows as unknown. The stack makes the page, so it also destroys it when
    // the page leaves: nothing of a closed page (a count-down, a dialog) lives on.
    function pageFor(match) {
        let component = Qt.createComponent("pages/" + match.page + ".qml")
        if (component.status !== Component.Ready) {
            if (component.status === Component.Error)
                console.warn(component.errorString())
            component = Qt.createComponent("pages/UnknownPage.qml")
        }
        return { component: component, properties: { params: match.params } }
    }

    function show(how, location) {
        const match = AppRoutes.match(location)
        if ((how === "all" || (how === "push" && stack.currentItem.signedIn)) && showsAlone(match))
            return
        const page = pageFor(match)
        if (how === "push")
            stack.push(page.component, page.properties)
        else if (how === "replace")
            stack.replace(page.component, page.properties)
        else
            stack.replace(null, page.component, page.properties)
    }

    // The first page is the root's switch, which already follows the player: a request for
    // the page it shows as the only one (the signed-out state asks for the sign-in page), or
    // for the dashboard it shows on top of it (a sign-in opens "/home"), keeps it rather than
    // building that page a second time. Pages the router made are made again on such a
    // request: that is how a screen starts over.
    function showsAlone(match) {
        const only = stack.depth === 1 ? stack.currentItem : null
        return only !== null && only.objectName === "rootSwitch" && only.page === match.page
                && Object.keys(match.params).length === 0
    }

    function goBack() {
        if (stack.depth > 1)
            stack.pop()
    }

    Material.theme: ThemeController.darkModeOn ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary

    // The template itself: every transition of the style's StackView is replaced here.
    T.StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        focus: true
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
        initialItem: RootSwitch {}

        Keys.onBackPressed: root.goBack()
        Keys.onEscapePressed: root.goBack()
    }

    Connections {
        target: Navigation
        function onPushRequested(route) { root.show("push", route) }
        function onReplaceAllRequested(route) { root.show("all", route) }
        function onReplaceCurrentRequested(route) { root.show("replace", route) }
        function onPopRequested() { root.goBack() }
    }

    // What the first frame does not show (the notice bar, the reminder dialog) is made after
    // it, in the idle moments between frames. They are named by their files, not written
    // inline: the engine loads every control a file names, inline components included,
    // before it makes anything of that file.
    property bool firstFrameDrawn: false
    Connections {
        target: root.Window.window
        enabled: !root.firstFrameDrawn
        function onFrameSwapped() { root.firstFrameDrawn = true }
    }

    Loader {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        z: 10
        active: root.firstFrameDrawn
        asynchronous: true
        source: "components/NoticeBar.qml"
    }

    Loader {
        id: reminderDialogLoader
        active: root.firstFrameDrawn
        asynchronous: true
        source: "components/ReminderDialog.qml"
        onLoaded: root.showPendingReminder()
    }

    // A reminder that came before its dialog was made waits for it.
    property var pendingReminder: null
    function showPendingReminder() {
        const dialog = reminderDialogLoader.item
        if (dialog === null || root.pendingReminder === null)
            return
        dialog.title = root.pendingReminder.title
        dialog.body = root.pendingReminder.body
        root.pendingReminder = null
        dialog.open()
    }

    Connections {
        target: NotificationService
        function onReminderReceived(title, body) {
            root.pendingReminder = { title: title, body: body }
            if (reminderDialogLoader.status !== Loader.Ready) {
                // Before the dialog was made: it is made now, at once.
                reminderDialogLoader.asynchronous = false
                reminderDialogLoader.active = true
            }
            root.showPendingReminder()
        }
    }

    // On the phone, the first build of the root starts listening for reminders.
    Component.onCompleted: if (NotificationService.available) NotificationService.initState()

    // The progress indicator is made when it is first shown, and kept.
    Loader {
        id: loadingLayer
        anchors.fill: parent
        z: 20
        active: LoadingOverlay.shown
        source: "components/LoadingLayer.qml"
    }
    Connections {
        target: LoadingOverlay
        function onShownChanged() { loadingLayer.active = true }
    }
}
