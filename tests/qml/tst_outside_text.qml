import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// Text that other people wrote (players' names and organisations, e-mail fields, the
// knowledge base and its references, feedback) shown on every page that shows it: each
// carries markup that would fetch a picture and embolden a word if it were drawn as rich
// text. It must be shown as written, and nothing may be fetched.
TestCase {
    id: testCase
    name: "OutsideText"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    // The markup a field carries: a picture from an address that answers nothing, and bold.
    function markup(field) {
        return '<img src="http://127.0.0.1:9/' + field + '.png"><b>' + field + '</b>'
    }

    function initTestCase() {
        // Shown e-mails as stored, so that their recipients are shown too.
        TestGame.addPlayer("mallory", { name: markup("name"), organisation: markup("organisation"), level: 1,
                                        score: 50, communitySharing: true, organisationSharing: true,
                                        playerProfile: "email_template" })
        TestGame.addPlayer("other", { name: markup("otherName"), organisation: markup("organisation"), level: 2,
                                      score: 80, communitySharing: true, organisationSharing: true })
        TestGame.putDocument("phishingReasons", "reason-markup", {
            phishingReasonId: "reason-markup", name: markup("reasonName"), description: markup("reasonDescription"),
            scope: "Subject"
        })
        TestGame.putDocument("phishingTypes", "type-markup", {
            phishingTypeId: "type-markup", name: markup("typeName"), description: markup("typeDescription"),
            references: [markup("reference")]
        })
        TestGame.putEmail("en-001", {
            subject: markup("subject"), date: markup("date"),
            from: [{ name: markup("fromName"), email: markup("fromAddress") }],
            to: [{ name: markup("toName"), email: markup("toAddress") }],
            cc: [{ name: markup("ccName"), email: markup("ccAddress") }],
            attachments: [{ name: markup("attachment") }],
            text: markup("plainBody"), reasons: ["reason-markup"], phishingTypes: ["type-markup"]
        })
        TestGame.signInAs("mallory")
        TestGame.bindSharedLists()
        tryVerify(() => UserController.allUsers.count >= 2)
        tryVerify(() => PhishingTypeController.phishingTypes.count > 0)
    }

    function init() {
        root = createTemporaryObject(rootComponent, testCase)
    }

    function cleanup() {
        while (NoticeQueue.showing)
            NoticeQueue.dismiss()
    }

    // The page on screen; the start page is held by a loader.
    function shownPage() {
        const page = root.currentPage
        return page && page.item ? page.item : page
    }

    function open(location, pageName) {
        Navigation.push(location)
        tryVerify(() => shownPage() && shownPage().objectName === pageName && !root.stack.busy, 3000)
        waitForRendering(root)
        return shownPage()
    }

    // Every text element under item, in popups' content too, that shows some markup.
    function markedTexts(item, out) {
        if (!item)
            return out
        if (item.textFormat !== undefined && typeof item.text === "string" && item.text.indexOf("<img") >= 0)
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            markedTexts(item.children[i], out)
        return out
    }

    // The fields of a page (or popup) show their markup as text, and none of it is fetched.
    function verifyShownAsWritten(item, fields) {
        TestGame.settle()
        wait(50)
        TestGame.settle()
        compare(TestGame.networkRequests, 0)
        const texts = markedTexts(item, [])
        for (const text of texts)
            compare(text.textFormat, Text.PlainText, "drawn as markup: " + text.text)
        const shown = texts.filter(t => t.visible).map(t => t.text)
        for (const field of fields)
            verify(shown.some(t => t.indexOf(markup(field)) >= 0), field + " not shown as written in " + shown)
    }

    function test_dashboard() {
        TestGame.resetNetworkCount()
        const page = open("/home", "dashboardPage")
        verifyShownAsWritten(page, ["name"])
    }

    function test_ranking() {
        TestGame.resetNetworkCount()
        const page = open("/hight-score", "rankingPage")
        tryVerify(() => page.rows.count === 2)
        waitForRendering(page)
        verifyShownAsWritten(page, ["name", "otherName"])
        // The organisation's board shows the organisation's name.
        if (!UserController.showOrganisationBoard)
            UserController.changeHightScoreFilter()
        waitForRendering(page)
        verifyShownAsWritten(page, ["name", "otherName"])
        UserController.changeHightScoreFilter()
    }

    function test_mailboxAndReader() {
        TestGame.resetNetworkCount()
        const list = open("/emails", "emailListPage")
        tryVerify(() => findChild(list, "emailList").count > 0)
        waitForRendering(list)
        verifyShownAsWritten(list, ["subject", "fromName"])

        const reader = open("/emails/en-001", "emailPage")
        tryVerify(() => findChild(reader, "emailText") !== null)
        mouseClick(findChild(reader, "headerToggle"))
        waitForRendering(reader)
        verifyShownAsWritten(reader, ["subject", "fromName", "fromAddress", "toName", "toAddress", "ccName",
                                      "ccAddress", "attachment", "date", "plainBody"])
    }

    function test_trainingAndItsNotices() {
        TestGame.resetNetworkCount()
        const page = open("/training", "trainingPage")
        page.selectTab(1)
        mouseClick(findChild(page, "zonePanel_0_header"))
        tryVerify(() => findChild(page, "reasonInfo_reason-markup") !== null)
        waitForRendering(page)
        verifyShownAsWritten(page, ["reasonName"])

        mouseClick(findChild(page, "reasonInfo_reason-markup"))
        const notice = findChild(page, "reasonNotice")
        tryVerify(() => notice.opened)
        verifyShownAsWritten(notice.contentItem, ["reasonName", "reasonDescription"])
        notice.close()

        page.selectTab(2)
        tryVerify(() => findChild(page, "typeCard_type-markup") !== null)
        waitForRendering(page)
        mouseClick(findChild(page, "typePanel_type-markup_header"))
        tryVerify(() => { const link = findChild(page, "typeReference_type-markup_0"); return link && link.visible })
        waitForRendering(page)
        verifyShownAsWritten(page, ["typeName", "typeDescription", "reference"])
    }

    // Feedback is the player's own text, but it is stored for others to read; here it goes
    // out through the notice that confirms it.
    function test_feedback() {
        TestGame.resetNetworkCount()
        const page = open("/helps", "helpPage")
        page.feedbackText = markup("feedback")
        waitForRendering(page)
        verifyShownAsWritten(page, ["feedback"])
        mouseClick(findChild(page, "sendFeedbackButton"))
        tryVerify(() => TestGame.documentCount("feedback") > 0 || TestGame.notices().length > 0)
        waitForRendering(root)
        TestGame.settle()
        compare(TestGame.networkRequests, 0)
    }
}
