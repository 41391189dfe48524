import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The first screen for a player who is not signed in: e-mail and password, an anonymous
// way in, the ways to a new account and to a new password, and the language.
PageLayout {
    id: page
    objectName: "signInPage"
    property var params: ({})

    function signIn() {
        if (form.validate())
            AuthController.startSignIn()
    }

    Component.onCompleted: {
        const stored = AuthController.storedEmail()
        if (stored.length > 0)
            AuthController.emailField = stored
    }

    FormScrollView {
        Form {
            id: form
            width: parent.width
            onSubmitted: page.signIn()

            LogoGraphicHeader {}
            FormVerticalSpace { gap: 20 }

            FormInputFieldWithIcon {
                objectName: "emailInput"
                target: AuthController
                field: "emailField"
                iconName: "email"
                label: qsTrId("auth.emailFormField")
                validator: text => Validator.email(text)
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }
            FormVerticalSpace { gap: 12 }
            FormInputFieldWithIcon {
                objectName: "passwordInput"
                target: AuthController
                field: "passwordField"
                iconName: "lock"
                label: qsTrId("auth.passwordFormField")
                validator: text => Validator.notEmpty(text)
                obscured: true
                maxLines: 1
            }

            FormVerticalSpace {}
            IconLabelButton {
                objectName: "signInButton"
                Layout.fillWidth: true
                label: qsTrId("auth.signInButton").toLocaleUpperCase()
                iconName: "login"
                onClicked: page.signIn()
            }
            FormVerticalSpace {}
            IconLabelButton {
                objectName: "anonymousSignInButton"
                Layout.fillWidth: true
                label: qsTrId("auth.sign_in_anonymous_btn").toLocaleUpperCase()
                iconName: "sentiment_satisfied"
                backgroundColour: Theme.neutral
                onClicked: AuthController.startAnonymousSignIn()
            }
            FormVerticalSpace {}
            LabelButton {
                objectName: "resetPasswordLink"
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.resetPasswordLabelButton")
                onClicked: Navigation.push("/reset-password")
            }
            FormVerticalSpace {}
            LabelButton {
                objectName: "signUpLink"
                Layout.alignment: Qt.AlignHCenter
                label: qsTrId("auth.signUpLabelButton")
                onClicked: Navigation.push("/signup")
            }
            FormVerticalSpace {}
            DropdownPicker {
                objectName: "languagePicker"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 200
                options: AppInfo.languageOptions
                selected: LanguageController.language
                label: qsTrId("settings.language")
                onChanged: key => LanguageController.updateLanguage(key)
            }
            FormVerticalSpace { gap: 20 }
            PlainLabel {
                objectName: "versionText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("about_page.version") + " " + AppInfo.version
                font.italic: true
                font.pixelSize: Theme.secondarySize
                color: Theme.secondaryText
            }
            FormVerticalSpace { gap: 16 }
        }
    }
}
