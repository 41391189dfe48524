import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The account screens driven as a player drives them: typing, Tab, Enter and buttons.
TestCase {
    id: testCase
    name: "AccountScreens"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    function init() {
        AuthController.nameField = ""
        AuthController.emailField = ""
        AuthController.passwordField = ""
        AuthController.organisationField = ""
        AuthController.policyAccepted = false
        // A notice left by the last test would cover the buttons at the bottom.
        for (let i = 0; i < 20 && NoticeQueue.showing; ++i)
            NoticeQueue.dismiss()
        root = createTemporaryObject(rootComponent, testCase)
        verify(root)
    }

    function cleanup() {
        TestGame.signOut()
    }

    function currentName() {
        return root.currentPage ? root.currentPage.objectName : ""
    }

    function open(route, pageName) {
        Navigation.push(route)
        tryVerify(() => currentName() === pageName, 3000, "no " + pageName + " after " + route)
        // Let the fade end so that clicks land on the page.
        tryVerify(() => !root.stack.busy)
        return root.currentPage
    }

    function child(item, objectName) {
        const found = findChild(item, objectName)
        verify(found, "no " + objectName)
        return found
    }

    // Focus brings the control into view inside its scrolling form, as Tab would.
    function press(item) {
        tryVerify(() => !root.stack.busy)
        item.forceActiveFocus(Qt.TabFocusReason)
        waitForRendering(item)
        mouseClick(item)
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    function typeInto(input, text) {
        input.focusEditor()
        verify(input.editor.activeFocus)
        input.editor.selectAll()
        if (input.editor.selectedText.length > 0)
            keyClick(Qt.Key_Delete)
        typeText(text)
        compare(input.text, text)
    }

    function notices() {
        return TestGame.notices()
    }

    function lastNotice() {
        const all = notices()
        return all.length > 0 ? all[all.length - 1] : { title: "", message: "", seconds: 0 }
    }

    function test_signUpThroughTheScreenOpensTheDashboard() {
        const page = open("/signup", "signUpPage")
        typeInto(child(page, "nameInput"), "Nora Quinn")
        typeInto(child(page, "emailInput"), "nora.quinn@example.com")
        typeInto(child(page, "passwordInput"), "Harbour42x")
        typeInto(child(page, "organisationInput"), "Fernwood Analytics")
        compare(AuthController.nameField, "Nora Quinn")
        compare(AuthController.passwordField, "Harbour42x")

        press(child(page, "policyCheckBox"))
        verify(AuthController.policyAccepted)
        press(child(page, "signUpButton"))

        tryVerify(() => currentName() === "dashboardPage", 5000)
        tryVerify(() => UserController.currentUser && UserController.currentUser.email === "nora.quinn@example.com")
        const user = UserController.currentUser
        compare(user.name, "Nora Quinn")
        compare(user.organisation, "Fernwood Analytics")
        verify(!AuthController.policyAccepted)
    }

    function test_signIn_data() {
        return [
            { tag: "wrong password", email: "olive.wrong@example.com", typed: "Lantern7y", signedIn: false },
            { tag: "right password", email: "olive.right@example.com", typed: "Lantern7x", signedIn: true }
        ]
    }

    // Only the keyboard: Tab from the e-mail to the password, Enter to sign in.
    function test_signIn(data) {
        TestGame.signUp("Olive Stone", data.email, "Lantern7x")
        TestGame.signOut()
        const before = notices().length
        const page = open("/signin", "signInPage")
        const email = child(page, "emailInput")
        const password = child(page, "passwordInput")

        typeInto(email, data.email)
        keyClick(Qt.Key_Tab)
        verify(password.editor.activeFocus, "Tab did not reach the password")
        typeText(data.typed)
        compare(password.editor.echoMode, TextInput.Password)
        keyClick(Qt.Key_Return)

        if (data.signedIn) {
            tryVerify(() => AuthController.signedIn)
            compare(TestGame.preference("email"), data.email)
            compare(notices().length, before)
            // Signing out leads to a sign-in screen that starts from the address last signed
            // in with.
            TestGame.signOut()
            tryVerify(() => currentName() === "signInPage")
            compare(child(root.currentPage, "emailInput").text, data.email)
        } else {
            tryVerify(() => notices().length === before + 1)
            compare(lastNotice().title, "auth.signInErrorTitle")
            compare(lastNotice().message, "auth.signInError")
            compare(lastNotice().seconds, 7)
            verify(!AuthController.signedIn)
        }
    }

    function test_policyUncheckedOnlyShowsTheNotice() {
        const page = open("/signup", "signUpPage")
        const users = TestGame.documentCount("users")
        const before = notices().length
        press(child(page, "signUpButton"))

        tryVerify(() => notices().length === before + 1)
        compare(lastNotice().title, "signup_page.policy_unchecked")
        compare(lastNotice().message, "signup_page.read_policy_notice")
        for (const name of ["nameInput", "emailInput", "passwordInput", "organisationInput"])
            verify(!child(page, name).errorLabel.visible, name + " was validated")
        compare(TestGame.documentCount("users"), users)
    }

    function test_rejectedValuesShowTheirMessages_data() {
        const emailMessage = "Please enter a valid email address."
        const nameMessage = Validator.name("")
        const passwordMessage = Validator.password("")
        return [
            {
                tag: "sign-in", route: "/signin", page: "signInPage", button: "signInButton",
                values: { emailInput: "anna@localhost", passwordInput: "open sesame" },
                messages: { emailInput: emailMessage, passwordInput: "This is a required field." }
            },
            {
                tag: "sign-up", route: "/signup", page: "signUpPage", button: "signUpButton", policy: true,
                values: { nameInput: "-", emailInput: "anna+x@example.com", passwordInput: "abcdefg1",
                          organisationInput: "!Quellmark" },
                messages: { nameInput: nameMessage + "-",
                            emailInput: emailMessage, passwordInput: passwordMessage,
                            organisationInput: nameMessage + "!Quellmark" }
            },
            {
                tag: "reset password", route: "/reset-password", page: "resetPasswordPage",
                button: "resetPasswordButton",
                values: { emailInput: "anna@example.museum" },
                messages: { emailInput: emailMessage }
            }
        ]
    }

    function test_rejectedValuesShowTheirMessages(data) {
        AuthController.policyAccepted = data.policy === true
        const page = open(data.route, data.page)
        const users = TestGame.documentCount("users")
        const before = notices().length
        for (const name in data.values)
            typeInto(child(page, name), data.values[name])
        for (const name in data.values)
            verify(!child(page, name).errorLabel.visible, "a message before validation")

        press(child(page, data.button))

        for (const name in data.messages) {
            const label = child(page, name).errorLabel
            tryVerify(() => label.visible, 1000, name + " shows no message")
            compare(label.text, data.messages[name])
        }
        wait(100)
        compare(currentName(), data.page)
        compare(notices().length, before)
        compare(TestGame.documentCount("users"), users)
        verify(!AuthController.signedIn)

        // The message follows the correction.
        const first = Object.keys(data.messages)[0]
        typeInto(child(page, first), first === "nameInput" ? "Anne-Marie" : "anna@example.com")
        verify(!child(page, first).errorLabel.visible)
    }

    // No e-mail goes out from the embedded store: the administrator hands the code over and
    // the player sets the new password in the game.
    function test_resetPasswordWithTheAdministratorsCode() {
        TestGame.signUp("Rhea Vale", "rhea@example.com", "Compass5x")
        TestGame.signOut()
        const before = notices().length
        const page = open("/reset-password", "resetPasswordPage")
        verify(child(page, "haveCodeLink").visible)
        typeInto(child(page, "emailInput"), "rhea@example.com")
        keyClick(Qt.Key_Return)

        tryVerify(() => currentName() === "resetPasswordConfirmedPage", 3000, currentName())
        compare(root.stack.depth, 1)
        const confirmed = root.currentPage
        verify(child(confirmed, "confirmedMessage").text.indexOf("rhea@example.com") > 0)
        tryVerify(() => notices().length === before + 1)
        compare(lastNotice().title, "auth.resetCodeRequestedTitle")
        compare(child(confirmed, "emailInput").text, "rhea@example.com")

        // A wrong code: told so, the page stays for another try.
        typeInto(child(confirmed, "codeInput"), "WRONGCODE123")
        typeInto(child(confirmed, "newPasswordInput"), "Lantern8q")
        press(child(confirmed, "setPasswordButton"))
        tryVerify(() => lastNotice().message === "auth.resetCodeInvalid")
        compare(currentName(), "resetPasswordConfirmedPage")

        typeInto(child(confirmed, "codeInput"), TestGame.lastResetCode())
        press(child(confirmed, "setPasswordButton"))
        tryVerify(() => currentName() === "signInPage", 5000, currentName())
        compare(lastNotice().title, "auth.resetCodeDoneTitle")
        compare(AuthController.emailField, "rhea@example.com")
        AuthController.passwordField = "Lantern8q"
        AuthController.startSignIn()
        tryVerify(() => AuthController.signedIn, 5000)
    }

    function test_aWeakNewPasswordIsRefusedOnThePage() {
        const page = open("/reset-password", "resetPasswordPage")
        press(child(page, "haveCodeLink"))
        tryVerify(() => currentName() === "resetPasswordConfirmedPage" && !root.stack.busy)
        const confirmed = root.currentPage
        verify(root.stack.depth > 1) // back returns to the reset page
        typeInto(child(confirmed, "emailInput"), "rhea@example.com")
        typeInto(child(confirmed, "codeInput"), "ABCDEF123456")
        typeInto(child(confirmed, "newPasswordInput"), "lantern")
        const before = notices().length
        press(child(confirmed, "setPasswordButton"))
        tryVerify(() => child(confirmed, "newPasswordInput").errorLabel.visible)
        compare(child(confirmed, "newPasswordInput").errorLabel.text, Validator.password("lantern"))
        wait(100)
        compare(notices().length, before)
    }

    function test_resetLinksFollowTheNameField_data() {
        return [
            { tag: "name empty", name: "", shown: true },
            { tag: "name filled by the profile", name: "Rhea Vale", shown: false }
        ]
    }

    function test_resetLinksFollowTheNameField(data) {
        AuthController.nameField = data.name
        const page = open("/reset-password", "resetPasswordPage")
        const button = child(page, "resetPasswordButton")
        const links = [child(page, "signInLink"), child(page, "signUpLink")]
        for (const link of links)
            compare(link.visible, data.shown)
        // Hidden links take no space: nothing is laid out below the way to enter a code,
        // which every player who asked for one needs.
        const codeLink = child(page, "haveCodeLink")
        verify(codeLink.visible && codeLink.y > button.y)
        const form = button.parent
        if (!data.shown)
            verify(form.implicitHeight - (codeLink.y + codeLink.height) <= 16)
    }

    function test_profileUpdate_data() {
        return [
            { tag: "wrong password", email: "pia.wrong@example.com", typed: "Meadow9y", updated: false,
              title: "auth.wrongPasswordNoticeTitle" },
            { tag: "right password", email: "pia.right@example.com", typed: "Meadow9x", updated: true,
              title: "auth.updateUserSuccessNoticeTitle" }
        ]
    }

    function test_profileUpdate(data) {
        const uid = TestGame.signUp("Pia Marsh", data.email, "Meadow9x")
        AuthController.nameField = "Someone Else"
        const page = open("/update-profile", "updateProfilePage")
        // The inputs start from the stored profile, not from what the fields held.
        compare(child(page, "nameInput").text, "Pia Marsh")
        compare(child(page, "emailInput").text, data.email)
        compare(child(page, "organisationInput").text, "Fernwood Analytics")

        typeInto(child(page, "nameInput"), "Pia Marsh-Lowe")
        press(child(page, "updateButton"))
        const dialog = page.updateDialog
        compare(dialog.objectName, "updateConfirmDialog")
        tryVerify(() => dialog.opened)
        const password = child(dialog, "dialogPasswordInput")
        tryVerify(() => password.editor.activeFocus)
        typeText(data.typed)
        compare(password.editor.echoMode, TextInput.Password)
        press(child(dialog, "dialogConfirmButton"))

        tryVerify(() => !dialog.visible)
        compare(dialog.password, "")
        tryVerify(() => lastNotice().title === data.title, 3000)
        tryVerify(() => !LoadingOverlay.shown)
        const stored = TestGame.player(uid)
        compare(stored.name, data.updated ? "Pia Marsh-Lowe" : "Pia Marsh")
        compare(stored.email, data.email)
        compare(stored.organisation, "Fernwood Analytics")
    }

    function test_deleteDialogDeletesTheAccount() {
        TestGame.signUp("Ida Brook", "ida@example.com", "Harbour3x")
        const page = open("/update-profile", "updateProfilePage")
        press(child(page, "deleteButton"))
        const dialog = page.deleteDialog
        compare(dialog.objectName, "deleteConfirmDialog")
        tryVerify(() => dialog.opened)
        tryVerify(() => child(dialog, "dialogPasswordInput").editor.activeFocus)
        typeText("Harbour3x")
        keyClick(Qt.Key_Return)

        tryVerify(() => !AuthController.signedIn)
        tryVerify(() => lastNotice().title === "auth.delete_user_success_title")
        tryVerify(() => currentName() === "signInPage")
    }

    function test_languagePickerChangesTheLanguage() {
        const page = open("/signin", "signInPage")
        const picker = child(page, "languagePicker")
        const button = child(page, "signInButton")
        compare(picker.displayText, "English")
        picker.activated(AppInfo.languageOptions.findIndex(o => o.key === "fr"))
        compare(LanguageController.language, "fr")
        compare(TestGame.preference("language"), "fr")
        tryVerify(() => picker.displayText === "Français")
        verify(button.text !== "SIGN IN", "the page kept its English texts")
        LanguageController.updateLanguage("en")
        tryCompare(button, "text", "SIGN IN")
    }
}
