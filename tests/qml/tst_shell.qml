import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The application root: the router, its fallback pages and the left menu.
TestCase {
    id: testCase
    name: "Shell"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root
    // A var property turns null when the object it holds is destroyed.
    property var closedPage

    function init() {
        root = createTemporaryObject(rootComponent, testCase)
        verify(root)
    }

    function cleanup() {
        TestGame.signOut()
    }

    function currentName() {
        return root.currentPage ? root.currentPage.objectName : ""
    }

    function test_locations_data() {
        return [
            { tag: "unknown name", location: "/nowhere", page: "unknownPage" },
            { tag: "answer page with a budget that is not a number", location: "/answers/en-001?duration=abc", page: "errorPage" },
            { tag: "answer page without a budget", location: "/answers/en-001", page: "errorPage" },
            { tag: "next level outside the levels", location: "/next-level/9", page: "errorPage" },
            { tag: "error without a message", location: "/error", page: "errorPage" }
        ]
    }

    function test_locations(data) {
        Navigation.push(data.location)
        tryVerify(() => currentName() === data.page, 3000)
    }

    function test_errorMessageFromTheRoute() {
        Navigation.push("/error?message=Mailbox%20unavailable")
        tryVerify(() => currentName() === "errorPage")
        verify(findChild(root.currentPage, "errorMessage").text.indexOf("Mailbox unavailable") >= 0)
    }

    function test_backToDashboardReplacesTheFallbackPage() {
        Navigation.push("/nowhere")
        // A page takes no input while it fades in.
        tryVerify(() => currentName() === "unknownPage" && !root.stack.busy)
        const depth = root.stack.depth
        mouseClick(findChild(root.currentPage, "backToDashboardButton"))
        tryVerify(() => root.stack.depth === depth && currentName() !== "unknownPage")
    }

    function test_anonymousPlayerGetsTheMenuNotice() {
        TestGame.addPlayer("anon-1", { organisation: "Anonymous Organisation", name: "Anonymous" })
        TestGame.signInAs("anon-1")
        tryVerify(() => currentName() === "rootSwitch")
        const page = root.currentPage.item
        tryVerify(() => page && findChild(page, "menuButton") !== null)
        mouseClick(findChild(page, "menuButton"))
        const menu = page.drawer
        tryVerify(() => menu && menu.opened)
        const before = TestGame.notices().length
        mouseClick(findChild(menu.contentItem, "menuUserProfile"))
        tryVerify(() => TestGame.notices().length === before + 1)
        const notice = TestGame.notices()[before]
        compare(notice.title, "left_menu.anonymous_user_title")
        compare(notice.message, "left_menu.anonymous_user_msg")
        compare(notice.seconds, 3)
        verify(menu.opened, "the menu stays open")
    }

    // A page that leaves the stack goes with everything it holds: a count-down left running
    // on a closed e-mail page would file an answer the player never gave.
    function test_pagesThatLeaveAreDestroyed() {
        TestGame.addPlayer("leaver", {})
        TestGame.signInAs("leaver")
        Navigation.push("/emails/en-001")
        tryVerify(() => currentName() === "emailPage" && !root.stack.busy)
        closedPage = root.currentPage
        Navigation.replaceAll("/home")
        tryVerify(() => closedPage === null, 3000, "the e-mail page was destroyed")

        Navigation.push("/emails/en-002")
        tryVerify(() => currentName() === "emailPage" && !root.stack.busy)
        closedPage = root.currentPage
        Navigation.pop()
        tryVerify(() => closedPage === null, 3000, "the e-mail page was destroyed on the way back")
    }

    function test_dialogsCloseWhenAnotherPageCoversTheirPage() {
        TestGame.addPlayer("covered", {})
        TestGame.signInAs("covered")
        Navigation.push("/update-profile")
        tryVerify(() => currentName() === "updateProfilePage" && !root.stack.busy)
        const page = root.currentPage
        page.openUpdateDialog()
        tryVerify(() => page.updateDialog.opened)
        Navigation.push("/about")
        tryVerify(() => currentName() === "aboutPage")
        tryVerify(() => !page.updateDialog.visible, 3000, "the dialog closed with its page")
    }

    function test_aReminderWhilePlayingOffersTheMailbox() {
        TestGame.addPlayer("reminded", {})
        TestGame.signInAs("reminded")
        NotificationService.reminderReceived("Hookwarden", "It is time for completing the mission of today")
        const dialog = findChild(root, "reminderDialog")
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Hookwarden")
        compare(dialog.body, "It is time for completing the mission of today")
        mouseClick(findChild(dialog.footer, "reminderOkButton"))
        tryVerify(() => currentName() === "emailListPage")
        tryVerify(() => !dialog.visible)
    }

    function test_theMenuWorksFromTheKeyboard() {
        TestGame.addPlayer("keys", {})
        TestGame.signInAs("keys")
        tryVerify(() => currentName() === "rootSwitch" && root.currentPage.item
                  && root.currentPage.item.objectName === "dashboardPage")
        const page = root.currentPage.item
        findChild(page, "menuButton").forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryVerify(() => page.drawer && page.drawer.opened)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => currentName() === "settingsPage")
    }

    // The first page is built once: the signed-out state asks for the sign-in page that the
    // root's switch already shows, at start and when a player signs out on the first page.
    // The router still makes a page of its own again when asked (a screen starting over).
    property var firstSignInPage

    function switchLoads(rootSwitch) {
        const counter = { loads: 0 }
        rootSwitch.loaded.connect(() => ++counter.loads)
        return counter
    }

    function test_theFirstPageIsBuiltOnce_data() {
        return [
            { tag: "signed out from the start", email: "ivo@example.com" },
            { tag: "signing out on the first page", email: "uma@example.com", onFirstPage: true }
        ]
    }

    function test_theFirstPageIsBuiltOnce(data) {
        // Signing out also lets go of whoever the tests before signed in.
        TestGame.signUp("Ivo Lark", data.email, "Harbour4x")
        let shown = root
        let counter
        if (data.onFirstPage) {
            tryVerify(() => root.stack.get(0).item && root.stack.get(0).item.objectName === "dashboardPage")
            Navigation.pop()
            tryVerify(() => root.stack.depth === 1 && !root.stack.busy)
            counter = switchLoads(root.stack.get(0))
            TestGame.signOut()
            compare(counter.loads, 1, "the switch made the sign-in page")
        } else {
            TestGame.signOut()
            shown = createTemporaryObject(rootComponent, testCase)
            counter = switchLoads(shown.stack.get(0))
            Navigation.replaceAll("/signin")
        }
        const stack = shown.stack
        const rootSwitch = stack.get(0)
        verify(rootSwitch.objectName === "rootSwitch" && rootSwitch.item.objectName === "signInPage")
        firstSignInPage = rootSwitch.item
        const loadsBefore = counter.loads
        // A request after it: once its page shows, the one before has been handled.
        Navigation.push("/about")
        tryVerify(() => stack.currentItem.objectName === "aboutPage" && !stack.busy)
        compare(stack.depth, 2)
        verify(stack.get(0) === rootSwitch, "the switch is still the first page")
        verify(firstSignInPage !== null && rootSwitch.item === firstSignInPage, "its sign-in page was kept")
        compare(counter.loads, loadsBefore)

        // A page the router made is made again, and another page replaces the switch.
        Navigation.replaceAll("/signin")
        tryVerify(() => stack.currentItem.objectName === "signInPage" && stack.depth === 1 && !stack.busy)
        const routerPage = stack.currentItem
        Navigation.replaceAll("/signin")
        tryVerify(() => stack.currentItem.objectName === "signInPage" && stack.currentItem !== routerPage
                  && !stack.busy)
    }

    // A sign-in on the first page builds one dashboard, the switch's: the account
    // controller's request for "/home" finds it there. A start with a kept sign-in that the
    // back end learns only after the first frame (the cloud's, from the keyring) takes this
    // way too; one the embedded accounts restore shows the dashboard from the first frame.
    function test_aSignInOnTheFirstPageBuildsOneDashboard() {
        // Signing out also lets go of whoever the tests before signed in.
        TestGame.signUp("Noor Vale", "noor@example.com", "Harbour4x")
        TestGame.signOut()
        const shown = createTemporaryObject(rootComponent, testCase)
        const stack = shown.stack
        const rootSwitch = stack.get(0)
        compare(rootSwitch.item.objectName, "signInPage")
        const counter = switchLoads(rootSwitch)
        AuthController.emailField = "noor@example.com"
        AuthController.passwordField = "Harbour4x"
        AuthController.startSignIn()
        tryVerify(() => UserController.currentUser !== undefined && rootSwitch.item.objectName === "dashboardPage"
                  && !stack.busy, 10000)
        TestGame.settle()
        compare(stack.depth, 1, "no dashboard was opened over the switch's")
        compare(counter.loads, 1)
        tryVerify(() => rootSwitch.item.title === "Noor Vale", 3000, "the dashboard shows the player")
    }

    // The reminder dialog is made after the first frame; a reminder that comes first waits
    // for it and is not lost.
    function test_aReminderBeforeItsDialogIsShown() {
        const early = createTemporaryObject(rootComponent, testCase)
        NotificationService.reminderReceived("Hookwarden", "Early reminder")
        const dialog = findChild(early, "reminderDialog")
        verify(dialog)
        tryVerify(() => dialog.opened)
        compare(dialog.body, "Early reminder")
        dialog.close()
    }
}
