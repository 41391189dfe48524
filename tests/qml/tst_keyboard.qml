import QtQuick
import QtQuick.Controls
import QtTest
import Hookwarden
import HookwardenTest

// The game without a mouse: every kind of button takes Enter, Return and Space and shows a
// ring when the keyboard reaches it; the way from the mailbox to a result takes only keys;
// the window's own buttons are never in the Tab order.
TestCase {
    id: testCase
    name: "Keyboard"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }
    Component { id: raisedButton; RaisedButton { text: "Raised" } }
    Component { id: labelButton; LabelButton { label: "Label" } }
    Component { id: iconButton; IconButton { iconName: "menu"; label: "Icon" } }
    Component { id: bigButton; BigButton { label: "Big"; iconName: "web" } }
    Component { id: choiceRow; ChoiceRow { text: "Choice" } }
    Component { id: windowButtons; WindowButtons {} }
    Component {
        id: tabBar
        PageTabBar {
            PageTabButton { text: "First" }
            PageTabButton { text: "Second" }
        }
    }

    property var root

    function cleanup() {
        if (root) {
            for (let i = 0; i < root.stack.depth; ++i) {
                const page = root.stack.get(i)
                if (page && page.scoreDialog)
                    page.scoreDialog.close()
            }
            root.stack.clear()
            root = null
        }
        AnswersController.resetAnswer()
        while (NoticeQueue.showing)
            NoticeQueue.dismiss()
        TestGame.signOut()
    }

    function focusedItem() {
        return testCase.Window.window ? testCase.Window.window.activeFocusItem : null
    }

    function ringOf(item) {
        for (let i = 0; i < item.children.length; ++i)
            if (item.children[i].objectName === "focusRing")
                return item.children[i]
        return null
    }

    function test_everyButtonTakesEnterAndSpace_data() {
        return [
            { tag: "raised", component: raisedButton },
            { tag: "label", component: labelButton },
            { tag: "icon", component: iconButton },
            { tag: "big", component: bigButton },
            { tag: "choice row", component: choiceRow },
        ]
    }

    function test_everyButtonTakesEnterAndSpace(data) {
        const button = createTemporaryObject(data.component, testCase)
        verify(button)
        const spy = createTemporaryObject(signalSpy, testCase, { target: button, signalName: "clicked" })
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.activeFocus)
        // The ring shows the keyboard's place, in the theme's focus colours.
        const ring = ringOf(button)
        verify(ring, "no focus ring")
        verify(ring.visible)
        verify(Qt.colorEqual(ring.border.color, Theme.focusRing))
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Space)
        compare(spy.count, 3)
        // A mouse click leaves no ring behind.
        button.focus = false
        verify(!ring.visible)
    }

    function test_tabsTakeEnter() {
        const bar = createTemporaryObject(tabBar, testCase)
        const second = bar.itemAt(1)
        second.forceActiveFocus(Qt.TabFocusReason)
        verify(ringOf(second).visible)
        compare(bar.currentIndex, 0)
        keyClick(Qt.Key_Return)
        compare(bar.currentIndex, 1)
    }

    Component { id: signalSpy; SignalSpy {} }

    // Tabs until an item of that name has the focus; every item met on the way is checked.
    function tabTo(name) {
        for (let i = 0; i < 100; ++i) {
            keyClick(Qt.Key_Tab)
            const item = focusedItem()
            verify(item, "nothing has the focus")
            verify(item.objectName !== "minimiseButton" && item.objectName !== "closeButton",
                   "the window's " + item.objectName + " took the focus")
            if (item.objectName === name)
                return item
        }
        fail("Tab never reached " + name)
    }

    function test_fromTheMailboxToAResultWithKeysAlone() {
        TestGame.addPlayer("keys", {})
        TestGame.signInAs("keys")
        TestGame.bindSharedLists()
        AnswersController.resetAnswer()
        AnswersController.nextLevel()
        EmailsController.nextLevel()
        tryVerify(() => EmailsController.allEmails.count === 12)
        root = createTemporaryObject(rootComponent, testCase)
        verify(root)
        Navigation.push("/emails")
        tryVerify(() => root.currentPage && root.currentPage.objectName === "emailListPage" && !root.stack.busy)
        const mailbox = root.currentPage
        const list = findChild(mailbox, "emailList")
        tryVerify(() => list.count > 0)

        // Tab reaches the mailbox's list: Down, then Enter opens the second e-mail.
        if (!list.activeFocus)
            tabTo("emailList")
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        const chosen = mailbox.mailbox.emailIdAt(1)
        keyClick(Qt.Key_Return)
        tryVerify(() => root.currentPage.objectName === "emailPage" && root.currentPage.onScreen && !root.stack.busy)
        const emailPage = root.currentPage
        compare(emailPage.emailId, chosen)

        const verdict = tabTo("legitimateButton")
        verify(ringOf(verdict).visible)
        keyClick(Qt.Key_Return)
        const dialog = findChild(emailPage, "scoreDialog")
        tryVerify(() => dialog.opened)
        tryVerify(() => TestGame.answersOf("keys").length === 1)
        compare(TestGame.answersOf("keys")[0].answer.isPhishingEmail, false)

        // The dialog gives its Next the focus; Tab goes to Details, Enter opens the result.
        tryVerify(() => focusedItem() && focusedItem().objectName === "nextButton")
        const details = tabTo("detailButton")
        verify(ringOf(details).visible)
        keyClick(Qt.Key_Enter)
        tryVerify(() => root.currentPage.objectName === "resultPage" && !root.stack.busy)
        compare(root.currentPage.emailId, chosen)

        // From the result, the keys lead on to the next e-mail.
        tabTo("nextQuestionButton")
        keyClick(Qt.Key_Space)
        tryVerify(() => root.currentPage.objectName === "emailPage" && root.currentPage.emailId !== chosen)
    }

    function test_windowButtonsStayOutOfTheTabOrder() {
        const buttons = createTemporaryObject(windowButtons, testCase)
        verify(buttons)
        for (const name of ["minimiseButton", "closeButton"]) {
            const button = findChild(buttons, name)
            compare(button.focusPolicy, Qt.NoFocus)
            verify(!button.activeFocusOnTab)
        }
    }
}
