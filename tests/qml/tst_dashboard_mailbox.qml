import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The dashboard with its gauge, and the mailbox: titles, scores, the filter and the way
// into an e-mail.
TestCase {
    id: testCase
    name: "DashboardMailbox"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }
    Component { id: dashboardComponent; DashboardPage { width: 417; height: 732 } }

    property var root

    function initTestCase() {
        // Nobody's document has arrived yet in this process.
        compare(UserController.currentUser, undefined)
        const page = createTemporaryObject(dashboardComponent, testCase)
        compare(page.title, "Fetching data...")
        verify(findChild(page, "dashboardLoading").visible)
        verify(!findChild(page, "dashboardScroller").visible)

        // The mailbox's player: two answers to en-001 (the first one counts), one each to
        // en-002 and en-004, and one from the level before, which no longer counts.
        TestGame.addPlayer("mailbox", { name: "Jamie Doe", level: 1, score: 62.5 })
        TestGame.putAnswer("mailbox", "en-001", 1, 40)
        TestGame.putAnswer("mailbox", "en-001", 1, 90)
        TestGame.putAnswer("mailbox", "en-002", 1, 100)
        TestGame.putAnswer("mailbox", "en-004", 1, 10)
        TestGame.putAnswer("mailbox", "en-005", 0, 50)
    }

    function cleanup() {
        if (!EmailsController.showAll)
            EmailsController.changeFilter()
        // A notice left on screen would take the next test's taps at the bottom.
        while (NoticeQueue.showing)
            NoticeQueue.dismiss()
    }

    function dashboardFor(uid) {
        TestGame.signInAs(uid)
        root = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => root.currentPage.item && root.currentPage.item.objectName === "dashboardPage")
        return root.currentPage.item
    }

    function openMailbox() {
        dashboardFor("mailbox")
        Navigation.push("/emails")
        // Pages take no input while they fade in.
        tryVerify(() => root.currentPage.objectName === "emailListPage" && !root.stack.busy)
        const page = root.currentPage
        tryVerify(() => findChild(page, "emailList").count === 12 && AnswersController.answeredEmails.length === 4)
        return page
    }

    // The ids of the e-mails the mailbox shows, in order.
    function shownIds(page) {
        const ids = []
        for (let row = 0; row < page.mailbox.count; ++row)
            ids.push(page.mailbox.emailIdAt(row))
        return ids
    }

    // The card of an e-mail, scrolled into view so that the list has made it.
    function card(page, emailId) {
        const list = findChild(page, "emailList")
        const row = shownIds(page).indexOf(emailId)
        verify(row >= 0, emailId + " is listed")
        list.positionViewAtIndex(row, ListView.Contain)
        tryVerify(() => findChild(list, "emailCard_" + emailId) !== null)
        return findChild(list, "emailCard_" + emailId)
    }

    function test_gauge_data() {
        return [
            { tag: "beginner at nothing", level: 0, score: 0, scores: [], texts: ["0.0%", "Level - 0", "Beginner"],
              colour: "#D32F2F", progress: "0 of 10 answers, average 0 %, 80 % needed" },
            { tag: "on the way", level: 1, score: 17, scores: [80, 90], texts: ["17.0%", "Level - 1", "Standard"],
              colour: "#A65300", progress: "2 of 10 answers, average 85 %, 80 % needed" },
            // No level above: no way to show.
            { tag: "expert whatever the score", level: 3, score: 62.5, scores: [], texts: ["62.5%", "Level - 3", "Expert"],
              colour: "#2E7D32", progress: "" }
        ]
    }

    function test_gauge(data) {
        const uid = "gauge-" + data.level
        TestGame.addPlayer(uid, { name: "Gauge Player", level: data.level, score: data.score, allLevelScores: data.scores })
        const page = dashboardFor(uid)
        compare(page.title, "Gauge Player")
        const texts = [findChild(page, "gaugeScore"), findChild(page, "gaugeLevel"), findChild(page, "gaugeLevelName")]
        for (let i = 0; i < texts.length; ++i) {
            compare(texts[i].text, data.texts[i])
            verify(Qt.colorEqual(texts[i].color, data.colour), texts[i].text + " is in the level's colour")
        }
        verify(Qt.colorEqual(findChild(page, "startButton").background.color, data.colour))
        const progress = findChild(page, "levelProgress")
        compare(progress.text, data.progress)
        compare(progress.visible, data.progress.length > 0)
    }

    // Shown only while answers wait in the outbox; the embedded store has none.
    function test_waitingAnswers() {
        const page = dashboardFor("mailbox")
        const line = findChild(page, "waitingAnswers")
        verify(!line.visible)
        TestGame.setWaitingAnswers(3)
        tryVerify(() => line.visible)
        compare(findChild(page, "waitingAnswersText").text, "Answers waiting to be sent: 3")
        TestGame.setWaitingAnswers(12)
        compare(findChild(page, "waitingAnswersText").text, "Answers waiting to be sent: 12")
        TestGame.setWaitingAnswers(0)
        verify(!line.visible)
    }

    function test_startOpensTheMailbox() {
        const page = dashboardFor("mailbox")
        mouseClick(findChild(page, "startButton"))
        tryVerify(() => root.currentPage.objectName === "emailListPage")
    }

    function test_otherGamesAreComingSoon_data() {
        return [
            { tag: "Malware", button: "malwareButton" },
            { tag: "Web Attack", button: "webAttackButton" },
            { tag: "Identity Thief", button: "identityThiefButton" }
        ]
    }

    function test_otherGamesAreComingSoon(data) {
        const page = dashboardFor("mailbox")
        const button = findChild(page, data.button)
        findChild(page, "dashboardScroller").contentY = findChild(page, "dashboardScroller").contentHeight
                                                        - findChild(page, "dashboardScroller").height
        const before = TestGame.notices().length
        mouseClick(button)
        tryVerify(() => TestGame.notices().length === before + 1)
        compare(TestGame.notices()[before].title, data.tag)
        compare(TestGame.notices()[before].message, "Coming soon ...")
        compare(root.currentPage.item, page, "nothing opens")
    }

    function test_mailboxTitleAndCards() {
        const page = openMailbox()
        // Answered e-mails of this mailbox, each once: en-001, en-002 and en-004.
        compare(page.title, "Level 1|62.50% - (3/12)")

        const scores = [
            { id: "en-001", text: "40.0 %", colour: Theme.orange },
            { id: "en-002", text: "100.0 %", colour: Theme.green },
            { id: "en-004", text: "10.0 %", colour: Theme.red }
        ]
        for (const expected of scores) {
            const answered = card(page, expected.id)
            const score = findChild(answered, "emailScore")
            verify(score.visible, expected.id)
            compare(score.text, expected.text)
            verify(Qt.colorEqual(score.color, expected.colour), expected.id + " has its band's colour")
            verify(!findChild(answered, "emailNew").visible)
            compare(findChild(answered, "emailSubject").font.weight, 200)
        }
        const fresh = card(page, "en-005")
        verify(findChild(fresh, "emailNew").visible, "an answer of the level before does not count")
        verify(!findChild(fresh, "emailScore").visible)
        compare(findChild(fresh, "emailSubject").font.weight, 700)
        compare(findChild(fresh, "emailSenders").text, "Northwind Parcel (noreply@northwind-parcel.example)")
    }

    function test_filterHidesAnsweredEmails() {
        const page = openMailbox()
        const list = findChild(page, "emailList")
        const filter = findChild(page, "filterButton")
        const allIcon = filter.iconName
        mouseClick(filter)
        tryVerify(() => list.count === 9)
        verify(filter.iconName !== allIcon, "the icon tells the filter is on")
        for (const id of ["en-001", "en-002", "en-004"])
            verify(shownIds(page).indexOf(id) < 0, id + " is hidden")
        mouseClick(filter)
        tryVerify(() => list.count === 12)
        compare(filter.iconName, allIcon)
    }

    function test_openingAnEmail() {
        const page = openMailbox()
        mouseClick(card(page, "en-003"))
        tryVerify(() => root.currentPage !== page && root.currentPage.params !== undefined)
        compare(root.currentPage.params.emailId, "en-003")
        compare(root.stack.depth, 3)

        Navigation.pop()
        tryVerify(() => root.currentPage === page && !root.stack.busy)
        const list = findChild(page, "emailList")
        list.forceActiveFocus()
        list.currentIndex = 0
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => root.currentPage !== page && root.currentPage.params !== undefined)
        compare(root.currentPage.params.emailId, shownIds(page)[1])
    }

    function test_homeDoesNotPileUpPages() {
        const page = openMailbox()
        mouseClick(findChild(page, "homeButton"))
        tryVerify(() => root.currentPage.objectName === "dashboardPage")
        compare(root.stack.depth, 1)
    }

    function test_emptyCatalogueShowsTheIndicator() {
        const page = openMailbox()
        TestGame.removeEmails()
        tryVerify(() => findChild(page, "mailboxLoading").visible)
        verify(!findChild(page, "emailList").visible)
        compare(page.title, "Level 1|62.50% - (0/0)")
        // The fixture's catalogue again, for the tests that follow.
        for (let i = 1; i <= 12; ++i)
            TestGame.putEmail("en-" + String(i).padStart(3, "0"))
        tryVerify(() => !findChild(page, "mailboxLoading").visible && findChild(page, "emailList").count === 12)
    }
}
