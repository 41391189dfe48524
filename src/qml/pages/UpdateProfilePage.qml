import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The signed-in player's name, e-mail and organisation, changed or the account deleted
// after the password is confirmed.
PageLayout {
    id: page
    objectName: "updateProfilePage"
    property var params: ({})
    title: qsTrId("auth.updateProfileTitle")

    readonly property alias updateDialog: updateDialog
    readonly property alias deleteDialog: deleteDialog
    // The address the account has now: the update signs in with it before changing it.
    readonly property string accountEmail: UserController.currentUser !== undefined
                                          ? (UserController.currentUser.email || "") : ""

    function changes() {
        return {
            name: AuthController.nameField,
            email: AuthController.emailField,
            organisation: AuthController.organisationField
        }
    }

    function openUpdateDialog() {
        updateDialog.changes = page.changes()
        updateDialog.email = page.accountEmail
        updateDialog.open()
    }

    function openDeleteDialog() {
        deleteDialog.email = page.accountEmail
        deleteDialog.open()
    }

    function update() {
        if (!form.validate())
            return
        Qt.inputMethod.hide()
        page.openUpdateDialog()
    }

    // Each time the screen is made it starts from the stored profile.
    Component.onCompleted: {
        const user = UserController.currentUser
        if (user === undefined)
            return
        AuthController.nameField = user.name || ""
        AuthController.emailField = user.email || ""
        AuthController.organisationField = user.organisation || ""
    }

    FormScrollView {
        Form {
            id: form
            width: parent.width
            onSubmitted: page.update()

            LogoGraphicHeader {}
            FormVerticalSpace { gap: 20 }

            FormInputFieldWithIcon {
                objectName: "nameInput"
                target: AuthController
                field: "nameField"
                iconName: "person"
                label: qsTrId("auth.nameFormField")
                validator: text => Validator.name(text)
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
            FormInputFieldWithIcon {
                objectName: "organisationInput"
                target: AuthController
                field: "organisationField"
                iconName: "home"
                label: qsTrId("auth.organisationFormField")
                validator: text => Validator.name(text)
            }
            FormVerticalSpace {}
            PrimaryButton {
                objectName: "updateButton"
                Layout.fillWidth: true
                label: qsTrId("auth.updateUser")
                onClicked: page.update()
            }
            FormVerticalSpace {}
            RaisedButton {
                objectName: "deleteButton"
                Layout.fillWidth: true
                colour: Theme.red
                text: qsTrId("auth.delete_user_btn").toLocaleUpperCase()
                onClicked: page.openDeleteDialog()
            }
            FormVerticalSpace { gap: 16 }
        }
    }

    PasswordDialog {
        id: updateDialog
        objectName: "updateConfirmDialog"
        property var changes: ({})
        property string email
        title: qsTrId("auth.update_user_alert_msg")
        confirmLabel: qsTrId("auth.update_user_confirm_btn")
        onConfirmed: password => AuthController.startProfileUpdate(changes, email, password)
    }

    PasswordDialog {
        id: deleteDialog
        objectName: "deleteConfirmDialog"
        property string email
        title: qsTrId("auth.deleting_user_alert_msg")
        confirmLabel: qsTrId("auth.delete_user_confirm_btn")
        confirmColour: Theme.red
        onConfirmed: password => AuthController.startDeletion(email, password)
    }
}
