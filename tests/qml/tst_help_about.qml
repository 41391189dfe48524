import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// Feedback stored through the facade, the notices that answer it, and the about page.
TestCase {
    id: testCase
    name: "HelpAbout"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    function initTestCase() {
        TestGame.addPlayer("helper")
        TestGame.signInAs("helper")
    }

    function open(route, name) {
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push(route)
        tryVerify(() => root.currentPage && root.currentPage.objectName === name && !root.stack.busy)
        return root.currentPage
    }

    function cleanup() {
        if (LanguageController.language !== "en")
            LanguageController.updateLanguage("en")
    }

    function lastNotice() {
        const notices = TestGame.notices()
        return notices[notices.length - 1]
    }

    function test_faqAnswerEndsWithTheReportingAddress() {
        const page = open("/helps", "helpPage")
        compare(findChild(page, "faqAnswer").text, "Please report at: " + AppInfo.setting("links/reportPhishing"))
    }

    // The text is cleared after the first success, so the second press sends an empty one
    // under a new identifier.
    function test_sendingTwiceStoresTwoRecords() {
        const page = open("/helps", "helpPage")
        const input = findChild(page, "feedbackInput")
        const before = TestGame.documentCount("feedbacks")
        mouseClick(input.editor)
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_I)
        compare(page.feedbackText, "hi")

        mouseClick(findChild(page, "sendFeedbackButton"))
        compare(TestGame.documentCount("feedbacks"), before + 1)
        const first = lastNotice()
        compare(first.title, "helps_page.snackbar_title_ok")
        const prefix = "Thank you for sharing your thougths. Your ticket number: # "
        compare(first.message.slice(0, prefix.length), prefix)
        const firstId = first.message.slice(prefix.length)
        compare(page.feedbackText, "")
        compare(input.editor.text, "")

        mouseClick(findChild(page, "sendFeedbackButton"))
        compare(TestGame.documentCount("feedbacks"), before + 2)
        const secondId = lastNotice().message.slice(prefix.length)
        verify(secondId !== firstId)

        const records = TestGame.documents("feedbacks")
        const byId = {}
        for (const record of records)
            byId[record.feedbackId] = record
        compare(byId[firstId].content, "hi")
        compare(byId[secondId].content, "")
        verify(byId[firstId].createdDate.length > 0)
    }

    function test_refusedFeedbackKeepsTheTextAndNamesTheContactAddress() {
        const page = open("/helps", "helpPage")
        const before = TestGame.documentCount("feedbacks")
        page.feedbackText = "  Please add more e-mails  "
        TestGame.refuseWrites("feedbacks")
        mouseClick(findChild(page, "sendFeedbackButton"))
        TestGame.refuseWrites("feedbacks", false)
        compare(TestGame.documentCount("feedbacks"), before)
        compare(lastNotice().title, "helps_page.snackbar_title_not_ok")
        compare(lastNotice().message, "Something went wrong! Please try again later or send us an email at: "
                + AppInfo.setting("links/contactEmail"))
        compare(findChild(page, "feedbackInput").editor.text, "  Please add more e-mails  ")

        // Sent untrimmed once the store takes it again.
        mouseClick(findChild(page, "sendFeedbackButton"))
        compare(TestGame.documentCount("feedbacks"), before + 1)
        const contents = TestGame.documents("feedbacks").map(record => record.content)
        verify(contents.indexOf("  Please add more e-mails  ") >= 0)
    }

    function test_aboutHeadingsStayWhileTheTextsFollowTheLanguage() {
        const page = open("/about", "aboutPage")
        compare(findChild(page, "aboutVersion").text, "Version " + AppInfo.version)
        LanguageController.updateLanguage("ja")
        compare(findChild(page, "aboutGameHeading").text, "Hookwarden")
        compare(findChild(page, "aboutMakerHeading").text, "Quellmark")
        compare(findChild(page, "aboutToolboxHeading").text, "TOLVEX Project")
        compare(findChild(page, "aboutVersion").text, qsTrId("about_page.version") + " " + AppInfo.version)
        verify(qsTrId("about_page.version") !== "Version" && qsTrId("about_page.version") !== "about_page.version")
    }
}
