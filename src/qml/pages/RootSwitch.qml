import QtQuick
import Hookwarden

// The page of the initial route: the sign-in screen while nobody is signed in, the dashboard
// once someone is.
Loader {
    objectName: "rootSwitch"
    property var params: ({})
    // From the moment an account is followed: the dashboard shows that the document is on its
    // way, and the account controller's request for "/home" finds it here rather than making
    // a second dashboard over this one.
    readonly property bool signedIn: UserController.currentUser !== undefined || UserController.account.length > 0
    // The page shown, as the route table names it.
    readonly property string page: signedIn ? "DashboardPage" : "SignInPage"
    source: Qt.resolvedUrl(page + ".qml")
    focus: true
    onStatusChanged: if (status === Loader.Error) source = Qt.resolvedUrl("UnknownPage.qml")
}
