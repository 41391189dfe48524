import QtQuick
import Hookwarden

FallbackPage {
    objectName: "unknownPage"
    property var params: ({})
    titleKey: "unknown_page.title"
    picture: "qrc:/qt/qml/Hookwarden/qml/assets/images/error404.svg"
    message: qsTrId("unknown_page.message")
}
