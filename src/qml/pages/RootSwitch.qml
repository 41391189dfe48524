import QtQuick
import Hookwarden

// The page of the initial route: the sign-in screen while nobody's document is here, the
// dashboard once it is.
Loader {
    objectName: "rootSwitch"
    property var params: ({})
    readonly property bool signedIn: UserController.currentUser !== undefined
    source: Qt.resolvedUrl(signedIn ? "DashboardPage.qml" : "SignInPage.qml")
    focus: true
    onStatusChanged: if (status === Loader.Error) source = Qt.resolvedUrl("UnknownPage.qml")
}
