import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A new account: name, e-mail, password and organisation, once the player has agreed to
// the policy.
PageLayout {
    id: page
    objectName: "signUpPage"
    property var params: ({})

    // Until the policy is accepted the button only says so, without checking the form.
    function signUp() {
        if (!AuthController.policyAccepted) {
            NoticeQueue.show("signup_page.policy_unchecked", "signup_page.read_policy_notice")
            return
        }
        if (!form.validate())
            return
        Qt.inputMethod.hide()
        AuthController.startSignUp()
    }

    FormScrollView {
        Form {
            id: form
            width: parent.width
            onSubmitted: page.signUp()

            LogoGraphicHeader {}
            FormVerticalSpace {}

            FormInputFieldWithIcon {
                objectName: "nameInput"
                target: AuthController
                field: "nameField"
                iconName: "person"
                label: qsTrId("auth.nameFormField")
                validator: text => Validator.name(text)
                errorMaxLines: 3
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
                errorMaxLines: 3
            }
            FormVerticalSpace {}
            FormInputFieldWithIcon {
                objectName: "passwordInput"
                target: AuthController
                field: "passwordField"
                iconName: "lock"
                label: qsTrId("auth.passwordFormField")
                validator: text => Validator.password(text)
                obscured: true
                maxLines: 1
                errorMaxLines: 3
            }
            FormVerticalSpace {}
            FormInputFieldWithIcon {
                objectName: "organisationInput"
                target: AuthController
                field: "organisationField"
                iconName: "home"
                label: qsTrId("auth.organisationFormField")
                validator: text => Validator.name(text)
                maxLines: 1
                errorMaxLines: 3
            }
            FormVerticalSpace {}

            CheckBox {
                id: policyBox
                objectName: "policyCheckBox"
                FocusRing { cornerRadius: 4 }
                Layout.fillWidth: true
                text: qsTrId("signup_page.policyContent")
                checked: AuthController.policyAccepted
                onToggled: AuthController.policyAccepted = checked
                font.pixelSize: Theme.secondarySize
                font.family: Theme.fontFamily
                contentItem: PlainLabel {
                    leftPadding: policyBox.indicator.width + policyBox.spacing
                    text: policyBox.text
                    font: policyBox.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
                Accessible.name: text
            }
            LabelButton {
                objectName: "policyLink"
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("signup_page.policyPageName")
                // A page that cannot be opened is only logged.
                onClicked: AppInfo.openUrl(AppInfo.setting("links/policy"))
            }
            FormVerticalSpace {}

            PrimaryButton {
                objectName: "signUpButton"
                Layout.fillWidth: true
                label: qsTrId("auth.signUpButton")
                colour: AuthController.policyAccepted ? Theme.primary : Theme.grey
                onClicked: page.signUp()
            }
            FormVerticalSpace {}
            LabelButton {
                objectName: "signInLink"
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.signInLabelButton")
                onClicked: Navigation.push("/signin")
            }
            FormVerticalSpace { gap: 16 }
        }
    }
}
