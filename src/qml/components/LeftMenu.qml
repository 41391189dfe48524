import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQml.Models
import Hookwarden

// The left menu of the dashboard: the maker's logo, then the seven entries. It is made when
// it is first opened and reads the player's document then.
Drawer {
    id: menu
    objectName: "leftMenu"
    // Darkens the page in both themes (the style lightens it in the dark one).
    Overlay.modal: Rectangle { color: Theme.scrim }
    width: Math.min(parent ? parent.width * 0.8 : 300, 320)
    height: parent ? parent.height : 0
    edge: Qt.LeftEdge
    // The keyboard lands on the entries when the menu opens.
    focus: true
    parent: Overlay.overlay
    Material.background: Theme.surface

    readonly property bool anonymous: UserController.currentUser !== undefined
                                      && UserController.currentUser.organisation === "Anonymous Organisation"

    component Entry: ItemDelegate {
        id: entry
        property string iconName
        property color iconColour: Theme.primary
        property string key
        width: ListView.view ? ListView.view.width : menu.width
        readonly property string label: qsTrId(key)
        // The control reads a lone "&" ("Help & Feedback") as a mnemonic: it would underline
        // the next character and take Alt+that key. The label draws the text as it is.
        text: label.replace(/&/g, "&&")
        font.pixelSize: Theme.bodySize
        leftPadding: 64
        contentItem: PlainLabel {
            objectName: "entryLabel"
            text: entry.label
            font: entry.font
            color: Theme.text
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            name: entry.iconName
            color: entry.iconColour
        }
        Accessible.name: label
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        FocusRing { cornerRadius: 0 }
    }

    function open_(route) {
        menu.close()
        Navigation.push(route)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            color: Theme.primary
            Image {
                anchors.centerIn: parent
                width: 112
                height: 112
                source: "qrc:/qt/qml/Hookwarden/qml/assets/images/logo.svg"
                sourceSize: Qt.size(224, 224)
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: "Quellmark"
            }
        }

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            keyNavigationEnabled: true
            focus: true
            model: ObjectModel {
                Entry { objectName: "menuRanking"; key: "drawer.hightScore"; iconName: "scoreboard"; onClicked: menu.open_("/hight-score") }
                Entry { objectName: "menuTraining"; key: "drawer.training"; iconName: "school"; onClicked: menu.open_("/training") }
                Entry { objectName: "menuSettings"; key: "drawer.settings"; iconName: "settings"; onClicked: menu.open_("/settings") }
                Entry {
                    objectName: "menuUserProfile"
                    key: "drawer.userProfile"
                    iconName: "group"
                    onClicked: {
                        if (menu.anonymous)
                            NoticeQueue.show("left_menu.anonymous_user_title", "left_menu.anonymous_user_msg")
                        else
                            menu.open_("/update-profile")
                    }
                }
                Entry { objectName: "menuHelp"; key: "drawer.help"; iconName: "help"; onClicked: menu.open_("/helps") }
                Entry { objectName: "menuAbout"; key: "drawer.about"; iconName: "info"; onClicked: menu.open_("/about") }
                Entry {
                    objectName: "menuSignOut"
                    key: "drawer.signOut"
                    iconName: "logout"
                    iconColour: Theme.red
                    onClicked: AuthController.startSignOut()
                }
            }
        }
    }
}
