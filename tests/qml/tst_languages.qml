import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// What a player reads in their own language: the left menu's entries as written, the
// tooltips of the shared buttons and the verdicts of the result page.
TestCase {
    id: testCase
    name: "Languages"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    function startAs(uid, fields) {
        TestGame.addPlayer(uid, fields || {})
        TestGame.signInAs(uid)
        TestGame.bindSharedLists()
        AnswersController.resetAnswer()
        AnswersController.nextLevel()
        EmailsController.nextLevel()
        tryVerify(() => EmailsController.allEmails.count === 12)
        root = createTemporaryObject(rootComponent, testCase)
        verify(root)
    }

    function cleanup() {
        if (root)
            root.stack.clear()
        AnswersController.resetAnswer()
        while (NoticeQueue.showing)
            NoticeQueue.dismiss()
        TestGame.signOut()
        LanguageController.updateLanguage("en")
    }

    function currentName() {
        return root.currentPage ? root.currentPage.objectName : ""
    }

    function open(location, pageName) {
        Navigation.push(location)
        tryVerify(() => currentName() === pageName && !root.stack.busy, 3000)
        return root.currentPage
    }

    function dashboard() {
        tryVerify(() => currentName() === "rootSwitch")
        const page = root.currentPage.item
        tryVerify(() => page && findChild(page, "menuButton") !== null)
        return page
    }

    function languages() {
        return [ { tag: "en", code: "en" }, { tag: "ja", code: "ja" }, { tag: "vi", code: "vi" } ]
    }

    function test_menuEntryWithAnAmpersand() {
        startAs("lang-menu")
        const page = dashboard()
        mouseClick(findChild(page, "menuButton"))
        tryVerify(() => page.drawer && page.drawer.opened)
        const help = findChild(page.drawer.contentItem, "menuHelp")
        // Drawn as written, and no Alt shortcut on the blank after the "&".
        compare(findChild(help, "entryLabel").text, "Help & Feedback")
        verify(help.text.replace(/&&/g, "").indexOf("&") < 0, help.text)
    }

    function test_tooltipsFollowTheLanguage_data() {
        return languages()
    }

    function test_tooltipsFollowTheLanguage(data) {
        startAs("lang-tips-" + data.code)
        LanguageController.updateLanguage(data.code)
        const home = dashboard()
        compare(findChild(home, "menuButton").label, qsTrId("tooltip.menu"))
        const mailbox = open("/emails", "emailListPage")
        compare(findChild(mailbox, "homeButton").label, qsTrId("tooltip.home"))
        compare(findChild(mailbox, "filterButton").label,
                qsTrId(mailbox.showAll ? "tooltip.hide_answered_emails" : "tooltip.show_every_email"))
        TestGame.putAnswer("lang-tips-" + data.code, "en-001", 0, 100.0)
        tryVerify(() => AnswersController.answeredEmails.length === 1)
        const result = open("/results/en-001", "resultPage")
        compare(findChild(result, "backButton").label, qsTrId("tooltip.back"))
        if (data.code !== "en")
            verify(qsTrId("tooltip.back") !== "Back" && qsTrId("tooltip.home") !== "Home")
    }

    function test_verdictsAreWords_data() {
        return languages()
    }

    // A legitimate e-mail the player called phishing: both verdicts in words of the language.
    function test_verdictsAreWords(data) {
        const uid = "lang-verdict-" + data.code
        startAs(uid)
        LanguageController.updateLanguage(data.code)
        TestGame.putAnswer(uid, "en-002", 0, 0.0)
        tryVerify(() => AnswersController.answeredEmails.length === 1)
        const verdict = findChild(open("/results/en-002", "resultPage"), "verdictSection")
        const phishing = qsTrId("email_page.is_phishing_email")
        const legitimate = qsTrId("email_page.not_phishing_email")
        verify(phishing !== "email_page.is_phishing_email" && legitimate !== "email_page.not_phishing_email")
        compare(findChild(findChild(verdict, "playerChip_true"), "chipLabel").text, phishing)
        compare(findChild(findChild(verdict, "correctChip_false"), "chipLabel").text, legitimate)
    }

    // The zones of the reasons question, named in the player's language.
    function test_zoneNamesFollowTheLanguage() {
        startAs("lang-zones", { level: 2 })
        LanguageController.updateLanguage("ja")
        const page = open("/answers/en-001?duration=60", "answerPage")
        tryVerify(() => findChild(page, "zoneName_Subject") !== null)
        compare(findChild(page, "zoneName_Subject").text, "件名")
        compare(findChild(page, "zoneName_Sender's information").text, "送信者の情報")
    }
}
