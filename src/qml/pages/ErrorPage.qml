import QtQuick
import Hookwarden

FallbackPage {
    objectName: "errorPage"
    property var params: ({})
    titleKey: "error_page.title"
    picture: "qrc:/qt/qml/Hookwarden/qml/assets/images/sorry.svg"
    message: qsTrId(params.message ? params.message : "error_page.general_message")
}
