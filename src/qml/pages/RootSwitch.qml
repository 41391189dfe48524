import QtQuick
import Hookwarden

// The page of the initial route: the sign-in screen while nobody's document is here, the
// dashboard once it is.
Loader {
    objectName: "rootSwitch"
    property var params: ({})
    readonly property bool signedIn: UserController.currentUser !== undefined
    // The page shown, as the route table names it.
    readonly property string page: signedIn ? "DashboardPage" : "SignInPage"
    source: Qt.resolvedUrl(page + ".qml")
    focus: true
    onStatusChanged: if (status === Loader.Error) source = Qt.resolvedUrl("UnknownPage.qml")
}
