import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Asks for an e-mail to reset the password, then shows where the code went: by e-mail, or
// to the organisation's administrator, who hands it to the player.
PageLayout {
    id: page
    objectName: "resetPasswordPage"
    property var params: ({})
    title: qsTrId("auth.resetPasswordTitle")
    readonly property bool showLinks: AuthController.nameField.length === 0

    // The confirmation has no route of its own: it is shown alone, with the address.
    function showConfirmation(address) {
        const pages = page.StackView.view
        if (!pages)
            return
        pages.replace(null, Qt.resolvedUrl("ResetPasswordConfirmedPage.qml"), { params: { email: address } })
    }

    // A player who already holds a code (asked for earlier) goes straight to entering it;
    // back returns here.
    function enterCode() {
        const pages = page.StackView.view
        if (pages)
            pages.push(Qt.resolvedUrl("ResetPasswordConfirmedPage.qml"),
                       { params: { email: AuthController.emailField.trim() } })
    }

    function resetPassword() {
        if (!form.validate())
            return
        const address = AuthController.emailField.trim()
        AuthController.startPasswordReset()
        // The account controller reports whether the e-mail went out; the confirmation
        // follows either way.
        page.showConfirmation(address)
    }

    FormScrollView {
        Form {
            id: form
            width: parent.width
            onSubmitted: page.resetPassword()

            LogoGraphicHeader {}
            FormVerticalSpace { gap: 20 }
            PlainLabel {
                objectName: "resetMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("auth.resetPasswordMessage")
                color: Theme.text
                font.pixelSize: Theme.displaySize
            }
            FormVerticalSpace {}
            FormInputFieldWithIcon {
                objectName: "emailInput"
                target: AuthController
                field: "emailField"
                iconName: "email"
                label: qsTrId("auth.emailFormField")
                validator: text => Validator.email(text)
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }
            FormVerticalSpace {}
            PrimaryButton {
                objectName: "resetPasswordButton"
                Layout.fillWidth: true
                label: qsTrId("auth.resetPasswordButton")
                onClicked: page.resetPassword()
            }
            FormVerticalSpace { visible: AuthController.resetCodeFromAdministrator }
            LabelButton {
                objectName: "haveCodeLink"
                visible: AuthController.resetCodeFromAdministrator
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.resetCodeHaveOne")
                onClicked: page.enterCode()
            }

            // A signed-in player comes here from the profile, whose name fills the field;
            // going to sign in or to a new account makes no sense then. Hidden, they take no
            // space.
            FormVerticalSpace { visible: page.showLinks }
            LabelButton {
                objectName: "signInLink"
                visible: page.showLinks
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.signInonResetPasswordLabelButton")
                onClicked: Navigation.replaceAll("/signin")
            }
            FormVerticalSpace { visible: page.showLinks }
            LabelButton {
                objectName: "signUpLink"
                visible: page.showLinks
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.signUpLabelButton")
                onClicked: Navigation.push("/signup")
            }
            FormVerticalSpace { gap: 16 }
        }
    }
}
