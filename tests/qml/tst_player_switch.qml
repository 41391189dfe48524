import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// Two players on one machine in one run: after a sign-out, the next player's mailbox, its
// count and the result pages hold nothing of the previous player's.
TestCase {
    id: testCase
    name: "PlayerSwitch"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    function currentName() {
        return root.currentPage ? root.currentPage.objectName : ""
    }

    function open(location, pageName) {
        Navigation.push(location)
        tryVerify(() => currentName() === pageName && !root.stack.busy, 5000, "no " + pageName)
        return root.currentPage
    }

    function test_theNextPlayerSeesNothingOfThePrevious() {
        root = createTemporaryObject(rootComponent, testCase)
        const first = TestGame.signUp("Alex Morgan", "alex.switch@example.com", "Compass5x", "Fernwood Analytics")
        TestGame.putAnswer(first, "en-001", 0, 100)
        AnswersController.nextLevel()
        let mailbox = open("/emails", "emailListPage")
        tryVerify(() => mailbox.title.endsWith("(1/12)"), 5000, mailbox.title)
        const result = open("/results/en-001", "resultPage")
        tryVerify(() => result.ready)

        TestGame.signOut()
        tryVerify(() => currentName() === "signInPage" || currentName() === "rootSwitch", 5000, currentName())
        compare(UserController.currentUser, undefined)
        compare(EmailsController.allEmails.count, 0)
        compare(AnswersController.answeredEmails.length, 0)

        const second = TestGame.signUp("Jo Newcomer", "jo.switch@example.com", "Compass5x", "Fernwood Analytics")
        verify(second !== first)
        tryVerify(() => UserController.currentUser && UserController.currentUser.uid === second)
        mailbox = open("/emails", "emailListPage")
        tryVerify(() => mailbox.title.endsWith("(0/12)"), 5000, mailbox.title)
        compare(AnswersController.answeredEmails.length, 0)
        // The previous player's result page has nothing to show.
        const foreign = open("/results/en-001", "resultPage")
        wait(200)
        verify(!foreign.ready)
        compare(foreign.answer, undefined)
        TestGame.signOut()
    }
}
