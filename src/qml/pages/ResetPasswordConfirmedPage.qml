import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// After a reset was asked for (params.email). Where the code goes by e-mail, it says so and
// leads back to sign in. Where the organisation's administrator hands the code over, the
// player enters it here with a new password, so that nobody else ever sets or sees it.
PageLayout {
    id: page
    objectName: "resetPasswordConfirmedPage"
    property var params: ({})
    title: qsTrId("auth.resetPasswordTitle")

    readonly property bool withCode: AuthController.resetCodeFromAdministrator
    property string email: page.params.email || ""
    property string code: ""
    property string newPassword: ""

    function setPassword() {
        if (!form.validate())
            return
        AuthController.startPasswordResetWithCode(page.email, page.code, page.newPassword)
    }

    FormScrollView {
        Form {
            id: form
            width: parent.width
            onSubmitted: if (page.withCode) page.setPassword()

            LogoGraphicHeader {}
            FormVerticalSpace { gap: 20 }
            PlainLabel {
                objectName: "confirmedMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The address is what the player typed: never read it as markup.
                text: page.withCode
                      ? qsTrId("auth.resetCodeMessage").arg(page.email)
                      : qsTrId("auth.resetPasswordConfirmedMessage") + " " + page.email
                color: Theme.text
                font.pixelSize: Theme.bodySize
            }
            FormVerticalSpace {}
            FormInputFieldWithIcon {
                objectName: "emailInput"
                visible: page.withCode
                target: page
                field: "email"
                iconName: "email"
                label: qsTrId("auth.emailFormField")
                validator: text => Validator.email(text)
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                maxLines: 1
            }
            FormVerticalSpace { visible: page.withCode }
            FormInputFieldWithIcon {
                objectName: "codeInput"
                visible: page.withCode
                target: page
                field: "code"
                iconName: "vpn_key"
                label: qsTrId("auth.resetCodeField")
                validator: text => Validator.notEmpty(text)
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                maxLines: 1
            }
            FormVerticalSpace { visible: page.withCode }
            FormInputFieldWithIcon {
                objectName: "newPasswordInput"
                visible: page.withCode
                target: page
                field: "newPassword"
                iconName: "lock"
                label: qsTrId("auth.newPasswordFormField")
                validator: text => Validator.password(text)
                obscured: true
                maxLines: 1
                errorMaxLines: 3
            }
            FormVerticalSpace { visible: page.withCode }
            PrimaryButton {
                objectName: "setPasswordButton"
                visible: page.withCode
                Layout.fillWidth: true
                label: qsTrId("auth.resetCodeButton")
                onClicked: page.setPassword()
            }
            FormVerticalSpace { visible: page.withCode }
            LabelButton {
                objectName: "signInLink"
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.signInonResetPasswordLabelButton")
                onClicked: Navigation.replaceAll("/signin")
            }
            FormVerticalSpace { gap: 16 }
        }
    }
}
