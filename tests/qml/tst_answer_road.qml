import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The road of an answer: the e-mail page and its count-down, the answer page, the score
// dialog, the result page and the next-level page.
TestCase {
    id: testCase
    name: "AnswerRoad"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    // A fresh player of its own for every test, so no answer of another test counts.
    function startAs(uid, fields) {
        TestGame.addPlayer(uid, fields || {})
        TestGame.signInAs(uid)
        TestGame.bindSharedLists()
        AnswersController.resetAnswer()
        AnswersController.nextLevel()
        EmailsController.nextLevel()
        tryVerify(() => EmailsController.allEmails.count === 12)
        tryVerify(() => AnswersController.answeredEmails.length === 0)
        tryVerify(() => PhishingReasonController.phishingReasons.count === 3
                  && PhishingTypeController.phishingTypes.count === 2)
        root = createTemporaryObject(rootComponent, testCase)
        verify(root)
    }

    function cleanup() {
        if (root) {
            for (let i = 0; i < root.stack.depth; ++i) {
                const page = root.stack.get(i)
                if (page && page.scoreDialog)
                    page.scoreDialog.close()
            }
            root.stack.clear()
        }
        AnswersController.resetAnswer()
        // A notice left on screen would take the next test's taps at the bottom.
        while (NoticeQueue.showing)
            NoticeQueue.dismiss()
        TestGame.signOut()
    }

    function currentName() {
        return root.currentPage ? root.currentPage.objectName : ""
    }

    // Opens a location and waits until its page is the one on screen.
    function open(location, pageName) {
        Navigation.push(location)
        tryVerify(() => currentName() === pageName && !root.stack.busy, 3000)
        return root.currentPage
    }

    function click(parent, name) {
        const item = findChild(parent, name)
        verify(item, name)
        // The router takes no taps while a page fades in or out.
        tryVerify(() => item.visible && item.enabled && !root.stack.busy, 3000, name)
        mouseClick(item)
        return item
    }

    // Unfolds a zone of the level-2 view and waits until its reasons have their places.
    function expand(page, zone, firstReason) {
        click(page, "zoneHeader_" + zone)
        tryVerify(() => {
            const row = findChild(page, "reasonRow_" + firstReason)
            return row !== null && row.y > 0
        })
    }

    function dialogOf(page) {
        const dialog = findChild(page, "scoreDialog")
        verify(dialog)
        return dialog
    }

    // The player's one stored answer, the choices beside the document's own fields.
    function onlyAnswer(uid) {
        tryVerify(() => TestGame.answersOf(uid).length === 1)
        const stored = TestGame.answersOf(uid)[0]
        return Object.assign({}, stored, stored.answer)
    }

    function test_levelZeroVerdictFromTheMailbox() {
        startAs("road-verdict")
        const mailbox = open("/emails", "emailListPage")
        tryVerify(() => findChild(mailbox, "emailCard_en-011") !== null)
        click(mailbox, "emailCard_en-011")
        tryVerify(() => currentName() === "emailPage" && root.currentPage.onScreen)
        const emailPage = root.currentPage
        compare(emailPage.emailId, "en-011")

        click(emailPage, "phishingButton")
        const dialog = dialogOf(emailPage)
        tryVerify(() => dialog.opened)
        compare(findChild(dialog, "scoreDialogScore").text, "100.0 %")
        verify(!findChild(dialog, "scoreDialogTimeUp").visible)

        const answer = onlyAnswer("road-verdict")
        compare(answer.emailId, "en-011")
        compare(answer.isPhishingEmail, true)
        compare(answer.score, 100)
        compare(answer.level, 0)
        compare(answer.problemZones.length + answer.phishingReasons.length + answer.phishingTypes.length, 0)
        verify(answer.duration >= 0 && answer.duration <= 30)
        // Answered: the question gives way to the score, the count-down to nothing.
        verify(findChild(emailPage, "scoreButton").visible)
        verify(!findChild(emailPage, "timerClock").visible)

        click(dialog, "detailButton")
        tryVerify(() => currentName() === "resultPage")
        verify(findChild(root.currentPage, "resultScore").text.indexOf("100.0 %") >= 0)
        compare(findChild(root.currentPage, "playerChip_true").kind, "right")
        verify(!findChild(root.currentPage, "resultTimeUp").visible)
    }

    function test_levelTwoZonesStoredOnce() {
        startAs("road-reasons", { level: 2 })
        const emailPage = open("/emails/en-001", "emailPage")
        click(emailPage, "phishingButton")
        tryVerify(() => currentName() === "answerPage" && root.currentPage.onScreen)
        const answerPage = root.currentPage
        compare(answerPage.emailId, "en-001")
        verify(answerPage.budget > 0 && answerPage.budget <= 90)

        expand(answerPage, "Body", "reason-weird-link")
        click(answerPage, "reasonRow_reason-weird-link")
        click(answerPage, "reasonRow_reason-empty-body")
        expand(answerPage, "Subject", "reason-urgent-subject")
        click(answerPage, "reasonRow_reason-urgent-subject")
        compare(Array.from(AnswersController.selectedZones), ["Body", "Body", "Subject"])
        // Un-choosing one reason of a zone keeps the zone of the other.
        click(answerPage, "reasonRow_reason-empty-body")
        compare(Array.from(AnswersController.selectedZones), ["Body", "Subject"])
        click(answerPage, "reasonRow_reason-empty-body")
        compare(Array.from(AnswersController.selectedZones), ["Body", "Subject", "Body"])

        click(answerPage, "submitButton")
        // The answer page closes; the score shows over the e-mail page.
        tryVerify(() => root.currentPage === emailPage)
        const dialog = dialogOf(emailPage)
        tryVerify(() => dialog.opened)
        const answer = onlyAnswer("road-reasons")
        compare(answer.problemZones, ["Body", "Subject"])
        compare(answer.phishingReasons.length, 3)
        compare(answer.isPhishingEmail, true)
        compare(answer.score, 84.72)
        compare(AnswersController.selectedZones.length, 0)

        // Next leaves the answered e-mail's page for the first e-mail not answered yet, in the
        // player's own order.
        const next = EmailsController.nextUnansweredEmailId()
        verify(next.length > 0 && next !== emailPage.emailId)
        const depth = root.stack.depth
        click(dialog, "nextButton")
        tryVerify(() => currentName() === "emailPage" && root.currentPage.emailId === next)
        compare(root.stack.depth, depth)
    }

    function test_levelThreeTypesStandForOther() {
        startAs("road-types", { level: 3 })
        const emailPage = open("/emails/en-003", "emailPage")
        // "120" stays inside the count-down's ring (its inner edge is 32 across).
        const seconds = findChild(emailPage, "timerText")
        compare(seconds.text, "120")
        verify(seconds.contentWidth <= 32, seconds.contentWidth)
        click(emailPage, "phishingButton")
        tryVerify(() => currentName() === "answerPage" && root.currentPage.onScreen)
        const answerPage = root.currentPage
        answerPage.selectTab(1)
        click(answerPage, "typeRow_type-delivery-scams")
        click(answerPage, "typeRow_type-banking-scams")
        compare(Array.from(AnswersController.selectedZones), ["Other", "Other"])
        compare(Array.from(AnswersController.selectedTypes), ["type-delivery-scams", "type-banking-scams"])

        click(answerPage, "submitButton")
        const answer = onlyAnswer("road-types")
        compare(answer.problemZones, ["Other"])
        compare(answer.phishingTypes.length, 2)
    }

    function test_timeRunningOutCountsAsLegitimate() {
        startAs("road-timeout")
        const emailPage = open("/emails/en-001", "emailPage")
        const clock = findChild(emailPage, "timerClock")
        compare(clock.duration, 30)
        clock.tickMilliseconds = 10

        const answer = onlyAnswer("road-timeout")
        compare(answer.isPhishingEmail, false)
        compare(answer.duration, 30)
        compare(answer.score, 0)
        const dialog = dialogOf(emailPage)
        tryVerify(() => dialog.opened)
        // The player is told why, not just shown 0 %.
        const timeUp = findChild(dialog, "scoreDialogTimeUp")
        verify(timeUp.visible)
        compare(timeUp.text, "Time's up — counted as legitimate")
        click(dialog, "detailButton")
        tryVerify(() => currentName() === "resultPage")
        verify(findChild(root.currentPage, "resultTimeUp").visible)
    }

    function test_timeRunningOutUnderTheScoreDialogSubmitsNothing() {
        startAs("road-dialog")
        const emailPage = open("/emails/en-002", "emailPage")
        emailPage.showScoreDialog(62.5)
        tryVerify(() => dialogOf(emailPage).opened)
        const clock = findChild(emailPage, "timerClock")
        clock.tickMilliseconds = 10
        tryVerify(() => clock.remaining === 0)
        TestGame.settle()
        compare(TestGame.answersOf("road-dialog").length, 0)
        verify(findChild(emailPage, "phishingButton").visible)
    }

    // The e-mail page's count-down stands still under the answer page and goes on when the
    // player comes back; the answer page's own count-down, run out, spends its whole budget.
    function test_countDownsFollowThePageOnScreen() {
        startAs("road-covered", { level: 1 })
        const emailPage = open("/emails/en-005", "emailPage")
        const emailClock = findChild(emailPage, "timerClock")
        compare(emailClock.duration, 60)
        emailClock.tickMilliseconds = 40
        tryVerify(() => emailClock.remaining <= 57)

        click(emailPage, "phishingButton")
        tryVerify(() => currentName() === "answerPage" && root.currentPage.onScreen)
        const answerPage = root.currentPage
        const covered = emailClock.remaining
        verify(Math.abs(answerPage.budget - covered) <= 1)
        click(answerPage, "zoneRow_Subject")
        const answerClock = findChild(answerPage, "timerClock")
        answerClock.tickMilliseconds = 40
        tryVerify(() => answerClock.remaining <= answerPage.budget - 5)
        compare(emailClock.remaining, covered)

        // Back without submitting: the ticks stay, the e-mail page's count-down goes on.
        Navigation.pop()
        tryVerify(() => root.currentPage === emailPage && emailPage.onScreen)
        tryVerify(() => emailClock.remaining < covered)
        compare(Array.from(AnswersController.selectedZones), ["Subject"])
        compare(TestGame.answersOf("road-covered").length, 0)

        emailClock.tickMilliseconds = 1000
        click(emailPage, "phishingButton")
        tryVerify(() => currentName() === "answerPage" && root.currentPage.onScreen)
        const second = root.currentPage
        const budget = second.budget
        findChild(second, "timerClock").tickMilliseconds = 10
        const answer = onlyAnswer("road-covered")
        compare(answer.duration, budget)
        compare(answer.problemZones, ["Subject"])
        tryVerify(() => root.currentPage === emailPage && dialogOf(emailPage).opened)
    }

    // The answer that raises the level shows its own score first; Next, or Escape, then
    // opens the next-level page, which says what the new level asks.
    function test_tenthAnswerOpensTheNextLevel_data() {
        return [{ tag: "next", key: 0 }, { tag: "escape", key: Qt.Key_Escape }]
    }

    function test_tenthAnswerOpensTheNextLevel(data) {
        const uid = "road-advance-" + data.tag
        startAs(uid, { allLevelScores: [100, 100, 100, 100, 100, 100, 100, 100, 100], score: 90 })
        const emailPage = open("/emails/en-001", "emailPage")
        click(emailPage, "phishingButton")
        const dialog = dialogOf(emailPage)
        tryVerify(() => dialog.opened)
        compare(findChild(dialog, "scoreDialogScore").text, "100.0 %")
        // The details wait: the new level comes first.
        verify(!findChild(dialog, "detailButton").visible)
        compare(currentName(), "emailPage")
        if (data.key)
            keyClick(data.key)
        else
            click(dialog, "nextButton")
        tryVerify(() => currentName() === "nextLevelPage")
        compare(root.stack.depth, 1)
        compare(findChild(root.currentPage, "nextLevelMessage").text, "You have reached the level 1")
        compare(findChild(root.currentPage, "nextLevelAsks").text,
                "From now on, when you say an email is phishing, also mark the zones where its problems are.")
        TestGame.settle()
        compare(TestGame.player(uid).level, 1)
        compare(TestGame.player(uid).allLevelScores.length, 0)
        // The new level starts with nothing answered.
        tryVerify(() => AnswersController.answeredEmails.length === 0)

        click(root.currentPage, "letsPlayButton")
        tryVerify(() => currentName() === "emailListPage")
    }

    function test_nextLevelPageNamesTheLevel_data() {
        return [
            { tag: "2", asks: "From now on, also choose the phishing reasons you find in each zone." },
            { tag: "3", asks: "From now on, also say which types of phishing the email is." },
        ]
    }

    function test_nextLevelPageNamesTheLevel(data) {
        startAs("road-level-" + data.tag, { level: Number(data.tag) })
        const page = open("/next-level/" + data.tag, "nextLevelPage")
        compare(findChild(page, "nextLevelMessage").text, "You have reached the level " + data.tag)
        compare(findChild(page, "nextLevelAsks").text, data.asks)
    }

    function test_levelOneResultShowsRightAndWrongZones() {
        startAs("road-result", { level: 1 })
        const emailPage = open("/emails/en-007", "emailPage")
        click(emailPage, "phishingButton")
        tryVerify(() => currentName() === "answerPage" && root.currentPage.onScreen)
        click(root.currentPage, "zoneRow_Subject")
        click(root.currentPage, "zoneRow_Footer")
        click(root.currentPage, "submitButton")
        tryVerify(() => root.currentPage === emailPage && dialogOf(emailPage).opened)
        click(dialogOf(emailPage), "detailButton")
        tryVerify(() => currentName() === "resultPage")

        const result = root.currentPage
        const zones = findChild(result, "zonesSection")
        compare(findChild(zones, "playerChip_Subject").kind, "right")
        compare(findChild(zones, "playerChip_Footer").kind, "wrong")
        compare(findChild(zones, "correctChip_Body").kind, "correct")
        // Reasons are not asked at level 1: only the correct ones show, by name.
        const reasons = findChild(result, "reasonsSection")
        verify(!reasons.compare)
        verify(findChild(reasons, "correctChip_Urgency/Deadline subject"))
        verify(findChild(reasons, "correctChip_One or more links point to a weird URL"))
    }

    function test_missingDataShowsWhy_data() {
        return [
            { tag: "answer page", location: "/answers/zz-404?duration=20", page: "answerPage",
              message: "Cannot load email!" },
            { tag: "result without an answer", location: "/results/en-004", page: "resultPage",
              message: "Cannot load result. Please try again later." }
        ]
    }

    function test_missingDataShowsWhy(data) {
        startAs("road-missing-" + data.page)
        const page = open(data.location, data.page)
        const error = findChild(page, "errorPage")
        verify(error && error.visible)
        compare(findChild(error, "errorMessage").text, data.message)
        click(error, "errorBackButton")
        tryVerify(() => currentName() === "rootSwitch")
    }

    function test_unknownEmailWaitsWithoutAnswering() {
        startAs("road-unknown")
        const page = open("/emails/zz-404", "emailPage")
        verify(findChild(page, "emailLoading").visible)
        verify(!findChild(page, "phishingButton").enabled)
        verify(!findChild(page, "timerClock").running)
    }

    function test_everythingAnsweredSaysWow() {
        startAs("road-wow")
        for (let i = 1; i <= 12; ++i)
            TestGame.putAnswer("road-wow", "en-" + String(i).padStart(3, "0"), 0, 100.0)
        AnswersController.nextLevel()
        tryVerify(() => AnswersController.answeredEmails.length === 12)
        const page = open("/results/en-002", "resultPage")
        // A legitimate e-mail the player called phishing.
        const verdict = findChild(page, "verdictSection")
        compare(findChild(verdict, "playerChip_true").kind, "wrong")
        compare(findChild(verdict, "correctChip_false").kind, "correct")
        click(page, "nextQuestionButton")
        tryVerify(() => currentName() === "emailListPage")
        const notices = TestGame.notices()
        compare(notices[notices.length - 1].title, "Wow!")
        compare(notices[notices.length - 1].message, "result_page.no_more_email_message")
    }
}
