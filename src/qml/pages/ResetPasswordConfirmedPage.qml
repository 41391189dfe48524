import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Tells the player where the reset e-mail went (params.email) and leads back to sign in.
PageLayout {
    id: page
    objectName: "resetPasswordConfirmedPage"
    property var params: ({})
    title: qsTrId("auth.resetPasswordTitle")

    FormScrollView {
        ColumnLayout {
            width: parent.width
            spacing: 0

            LogoGraphicHeader {}
            FormVerticalSpace { gap: 20 }
            PlainLabel {
                objectName: "confirmedMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The address is what the player typed: never read it as markup.
                text: qsTrId("auth.resetPasswordConfirmedMessage") + " " + (page.params.email || "")
                color: Theme.text
                font.pixelSize: Theme.bodySize
            }
            FormVerticalSpace {}
            LabelButton {
                objectName: "signInLink"
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.signInonResetPasswordLabelButton")
                onClicked: Navigation.replaceAll("/signin")
            }
        }
    }
}
