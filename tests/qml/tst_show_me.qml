import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// "Show me": from the result page to the answered e-mail with its flags outlined, stepped
// through by keyboard, and what each level's answer found.
TestCase {
    id: testCase
    name: "ShowMe"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    function cleanup() {
        if (root)
            root.stack.clear()
        while (NoticeQueue.showing)
            NoticeQueue.dismiss()
        TestGame.signOut()
    }

    function currentName() {
        return root.currentPage ? root.currentPage.objectName : ""
    }

    // A player at the level with one answer to a phishing e-mail: the subject's zone and
    // reason named, the link and the type missed.
    function answerAt(level) {
        const uid = "show-me-" + level
        TestGame.addPlayer(uid, { level: level })
        TestGame.signInAs(uid)
        TestGame.bindSharedLists()
        TestGame.putEmail("show-1", {
            problemZones: ["Subject", "Body", "Other"],
            reasons: ["reason-weird-link", "reason-urgent-subject"],
            html: '<p>Pay <b>within 2 hours</b> at <a href="https://northwind-parcel.pay-fees.example/x">northwind-parcel.example</a></p>',
            clues: [{ zone: "Body", reason: "reason-weird-link", text: "northwind-parcel.example" },
                    { zone: "Body", text: "within 2 hours" }]
        })
        TestGame.putDocument("answers", "answer-" + uid, {
            answerId: "answer-" + uid, emailId: "show-1", userId: uid, score: 40.0, level: level, duration: 12,
            timestamp: null,
            answer: { isPhishingEmail: true, problemZones: ["Subject"], phishingReasons: ["reason-urgent-subject"],
                      phishingTypes: [] }
        })
        AnswersController.nextLevel()
        EmailsController.nextLevel()
        tryVerify(() => EmailsController.emailById("show-1") !== undefined)
        tryVerify(() => AnswersController.answerByEmailId("show-1") !== undefined)
        tryVerify(() => PhishingReasonController.phishingReasons.count === 3
                  && PhishingTypeController.phishingTypes.count === 2)
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/results/show-1")
        tryVerify(() => currentName() === "resultPage" && !root.stack.busy, 3000)
        const button = findChild(root.currentPage, "showMeButton")
        verify(button && button.visible)
        mouseClick(button)
        tryVerify(() => currentName() === "showMePage" && !root.stack.busy, 3000)
        return root.currentPage
    }

    function card(page) {
        const found = findChild(page, "flagFound")
        return findChild(page, "flagPosition").text + " " + findChild(page, "flagTitle").text + " "
                + (found.visible ? found.text : "-")
    }

    function test_flagsAtEachLevel_data() {
        const urgent = "Urgency/Deadline subject"
        const link = "One or more links point to a weird URL"
        const type = "Delivery Scams"
        return [
            { tag: "level 0", level: 0, cards: ["1 / 3 " + urgent + " -", "2 / 3 " + link + " -", "3 / 3 " + type + " -"] },
            { tag: "level 1", level: 1,
              cards: ["1 / 3 " + urgent + " You found it", "2 / 3 " + link + " You missed it", "3 / 3 " + type + " -"] },
            { tag: "level 2", level: 2,
              cards: ["1 / 3 " + urgent + " You found it", "2 / 3 " + link + " You missed it", "3 / 3 " + type + " -"] },
            { tag: "level 3", level: 3,
              cards: ["1 / 3 " + urgent + " You found it", "2 / 3 " + link + " You missed it",
                      "3 / 3 " + type + " You missed it"] }
        ]
    }

    function test_flagsAtEachLevel(data) {
        const page = answerAt(data.level)
        verify(page.activeFocus, "the page takes the arrow keys at once")
        for (let i = 0; i < data.cards.length; ++i) {
            compare(card(page), data.cards[i])
            keyClick(Qt.Key_Right)
        }
        // Past the last flag it stays there; Left and Home go back.
        compare(page.currentFlag, data.cards.length - 1)
        keyClick(Qt.Key_Left)
        compare(card(page), data.cards[1])
        keyClick(Qt.Key_Home)
        compare(card(page), data.cards[0])
        keyClick(Qt.Key_End)
        compare(card(page), data.cards[2])
    }

    function test_zonesOutlinedAndLinksShown() {
        const page = answerAt(2)
        const view = findChild(page, "emailHtml")
        // The link's real address beside its text, the clues marked with their flag's number.
        verify(view.text.indexOf("&#8594;") > 0, view.text)
        verify(view.text.indexOf("fees.example/x]") > view.text.indexOf("</a>"), view.text)
        verify(view.text.indexOf("[2]&nbsp;northwind") > 0, view.text)
        verify(view.text.indexOf("within 2 hours") > 0)
        for (const zone of ["Subject", "Body", "Other"]) {
            const outline = findChild(page, "zoneOutline_" + zone)
            verify(outline && outline.visible && outline.width > 0 && outline.height > 0, zone)
        }
        // The subject is outlined where the subject is.
        const subject = findChild(page, "emailSubject")
        const outline = findChild(page, "zoneOutline_Subject")
        const at = subject.mapToItem(outline.parent, 0, 0)
        fuzzyCompare(outline.y, at.y - 3, 1)
        fuzzyCompare(outline.height, subject.height + 6, 1)
        // The buttons step too, from the keyboard as well.
        const next = findChild(page, "nextFlagButton")
        next.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(page.currentFlag, 1)
        keyClick(Qt.Key_Space)
        compare(page.currentFlag, 2)
        verify(!next.enabled)
    }

    function test_legitimateEmailShowsItsSignsOfSafety() {
        const uid = "show-me-safe"
        TestGame.addPlayer(uid, { level: 1 })
        TestGame.signInAs(uid)
        TestGame.bindSharedLists()
        TestGame.putEmail("safe-1", { problemZones: [], reasons: [], phishingTypes: [],
                                      html: '<p>See <a href="https://northwind-parcel.example/t">your parcel</a></p>' })
        TestGame.putAnswer(uid, "safe-1", 1, 0.0)
        AnswersController.nextLevel()
        EmailsController.nextLevel()
        tryVerify(() => AnswersController.answerByEmailId("safe-1") !== undefined)
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/show-me/safe-1")
        tryVerify(() => currentName() === "showMePage" && !root.stack.busy, 3000)
        const page = root.currentPage
        compare(page.flags.length, 3)
        compare(findChild(page, "flagTitle").text, "A sign that this e-mail is safe")
        verify(!findChild(page, "flagFound").visible)
        keyClick(Qt.Key_Right)
        compare(findChild(page, "flagDescription").text,
                "Each link leads where its text says: its real address is shown beside it.")
    }

    // The link's real address shows in a strip above the question bar while the pointer is
    // on it, wherever the page is scrolled.
    function test_linkStripStaysInSight() {
        const uid = "show-me-strip"
        TestGame.addPlayer(uid, { level: 0 })
        TestGame.signInAs(uid)
        TestGame.putEmail("strip-1", { html: '<p>' + "Line<br>".repeat(4)
                                             + '<a href="https://northwind-parcel.pay-fees.example/x">Pay the fee</a></p>' })
        tryVerify(() => EmailsController.emailById("strip-1") !== undefined)
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/emails/strip-1")
        tryVerify(() => currentName() === "emailPage" && !root.stack.busy, 3000)
        const page = root.currentPage
        const body = findChild(page, "emailHtml")
        const strip = findChild(page, "linkStatus")
        verify(!strip.visible)
        let found = false
        for (let y = 4; y < body.height && !found; y += 6) {
            mouseMove(body, 40, y)
            found = body.linkAt(40, y) !== ""
        }
        verify(found, "the pointer found the link")
        tryVerify(() => strip.visible)
        compare(strip.text, "https://northwind-parcel.pay-fees.example/x")
        const bottom = strip.mapToItem(root, 0, strip.height).y
        const bar = findChild(page, "questionView")
        verify(bottom <= bar.mapToItem(root, 0, 0).y + 1, "the strip sits above the question bar")
        verify(strip.mapToItem(root, 0, 0).y >= 0)
    }
}
