import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The training page over the small knowledge base (one reason under Subject, two under
// Body, two types) with two entries of its own: a reason filed under "body", which is no
// zone, and a type whose only reference is a local file.
TestCase {
    id: testCase
    name: "Training"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root
    property var page

    function initTestCase() {
        TestGame.addPlayer("trainee")
        TestGame.putDocument("phishingReasons", "reason-misfiled",
                             { phishingReasonId: "reason-misfiled", name: "Font issues", scope: "body" })
        TestGame.putDocument("phishingTypes", "type-local-file", {
            phishingTypeId: "type-local-file", name: "The Victim", description: "Read me.",
            references: ["file:///etc/passwd"]
        })
        TestGame.signInAs("trainee")
        TestGame.bindSharedLists()
        tryVerify(() => PhishingReasonController.phishingReasons.count === 4
                  && PhishingTypeController.phishingTypes.count === 3)
    }

    function init() {
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/training")
        tryVerify(() => root.currentPage && root.currentPage.objectName === "trainingPage" && !root.stack.busy)
        page = root.currentPage
    }

    function test_overviewListsTheReferencesFromTheSettings() {
        const list = findChild(page, "referenceList")
        compare(list.references.length, 2)
        compare(list.references[0].ref, AppInfo.setting("links/phishingArticle"))
        compare(list.references[1].ref, AppInfo.setting("links/recognisePhishingArticle"))
        verify(findChild(page, "reference_1"))
    }

    function test_reasonCountsPerZone_data() {
        return [
            { tag: "Subject", zone: 0, count: 1 },
            { tag: "Sender's information", zone: 1, count: 0 },
            { tag: "Body", zone: 4, count: 2 },
            { tag: "Other", zone: 7, count: 0 }
        ]
    }

    function test_reasonCountsPerZone(data) {
        page.selectTab(1)
        compare(findChild(page, "reasonsHeading").text, "Phishing Reason (4)")
        const collapsed = findChild(page, "zonePanel_" + data.zone + "_collapsed")
        compare(collapsed.text, "Number of reasons: " + data.count)
        compare(findChild(page, "zonePanel_" + data.zone).reasons.count, data.count)
    }

    // The misfiled reason counts in the heading but sits under no zone.
    function test_reasonOutsideTheZones() {
        page.selectTab(1)
        let listed = 0
        for (let i = 0; i < 8; ++i)
            listed += findChild(page, "zonePanel_" + i).reasons.count
        compare(listed, 3)
    }

    function test_reasonInfoShowsTheAnswerPageNotice() {
        page.selectTab(1)
        waitForRendering(page)
        const header = findChild(page, "zonePanel_0_header")
        mouseClick(header)
        const info = findChild(page, "reasonInfo_reason-urgent-subject")
        tryVerify(() => info.visible && info.width > 0)
        mouseClick(info)
        const notice = findChild(page, "reasonNotice")
        tryVerify(() => notice.opened)
        compare(notice.heading, "Urgency/Deadline subject")
        compare(notice.message, "<no description>")
        compare(notice.detail, "<no example>")
    }

    function test_typesTabListsEveryTypeInOrder() {
        page.selectTab(2)
        compare(findChild(page, "typesHeading").text, "Phishing Type (3)")
        verify(findChild(page, "typeCard_type-delivery-scams"))
        verify(findChild(page, "typeCard_type-banking-scams"))
        compare(findChild(page, "typePanel_type-delivery-scams_collapsed").text, "A parcel that needs a fee.")
    }

    // References come from the store: only web addresses reach the platform's opener; any
    // other is refused with the "cannot open" line in the log.
    function test_typeReferenceThatIsNoWebAddressIsNotOpened() {
        page.selectTab(2)
        waitForRendering(page)
        mouseClick(findChild(page, "typePanel_type-local-file_header"))
        const link = findChild(page, "typeReference_type-local-file_0")
        tryVerify(() => link.visible && link.width > 0)
        compare(link.contentItem.text, "file:///etc/passwd")
        TestGame.clearLog()
        mouseClick(link)
        // The text of "answer_page.cannot_open_url" ends in a blank, and a blank follows it.
        verify(TestGame.logLines().indexOf("Cannot open the URL:  file:///etc/passwd") >= 0,
               TestGame.logLines().join("\n"))
    }
}
