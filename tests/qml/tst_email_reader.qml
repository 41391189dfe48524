import QtQuick
import QtQuick.Controls
import QtTest
import Hookwarden
import HookwardenTest

// The e-mail reader: an e-mail from the store drawn as a mail program would, addressed to
// the player's chosen identity, with a body that fetches nothing from anywhere.
TestCase {
    id: testCase
    name: "EmailReader"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component {
        id: readerComponent
        Rectangle {
            property alias view: view
            width: 417
            height: 1200
            EmailView { id: view; x: 8; width: 401 }
            NoticeBar { objectName: "noticeBar"; x: 8; y: 600; width: 401 }
        }
    }

    // Control fixtures: what the reader must never do, done on purpose.
    Component {
        id: remoteImageComponent
        Image { source: "http://127.0.0.1:9/pixel.png" }
    }
    Component {
        id: rawRichTextComponent
        Text { width: 300; textFormat: Text.RichText }
    }

    property int emailCount: 0

    function initTestCase() {
        TestGame.addPlayer("reader", { name: "Sam Lee", email: "sam.lee@corp.example",
                                       playerProfile: "registered_email" })
        TestGame.addPlayer("template", { playerProfile: "email_template" })
        TestGame.signInAs("reader")
    }

    // A reader showing a new e-mail of the store, read back through the catalogue.
    function show(fields, user) {
        const id = "reader-" + (++emailCount)
        TestGame.putEmail(id, fields)
        tryVerify(() => EmailsController.emailById(id) !== undefined)
        const frame = createTemporaryObject(readerComponent, testCase)
        frame.view.user = user === undefined ? UserController.currentUser : user
        frame.view.email = EmailsController.emailById(id)
        waitForRendering(frame)
        return frame.view
    }

    function test_remoteContentIsNeverFetched_data() {
        return [
            { tag: "remote image", html: '<p>Hello</p><img src="http://127.0.0.1:9/track.gif" alt="Bank logo">' },
            { tag: "protocol-relative image", html: '<img src="//127.0.0.1:9/logo.png">' },
            { tag: "image without quotes, in capitals", html: '<IMG SRC=http://127.0.0.1:9/a.png>' },
            { tag: "remote style sheet",
              html: '<link rel="stylesheet" href="http://127.0.0.1:9/a.css"><style>@import url(http://127.0.0.1:9/b.css);</style><p>x</p>' },
            { tag: "remote backgrounds",
              html: '<body background="http://127.0.0.1:9/b.png"><table background="http://127.0.0.1:9/t.png"><tr>'
                    + '<td style="background-image:url(http://127.0.0.1:9/c.png)">x</td></tr></table>'
                    + '<div style="background: url(\'http://127.0.0.1:9/d.png\')">y</div></body>' }
        ]
    }

    function test_remoteContentIsNeverFetched(data) {
        TestGame.resetNetworkCount()
        const view = show({ html: data.html })
        wait(100)
        TestGame.settle()
        compare(TestGame.networkRequests, 0)
        verify(findChild(view, "emailHtml").text.length > 0)
    }

    // Proves the counter sees what the reader must not do: a remote picture, and the same
    // e-mail handed to the renderer without preparation.
    function test_theCounterSeesFetches() {
        TestGame.resetNetworkCount()
        createTemporaryObject(remoteImageComponent, testCase)
        tryVerify(() => TestGame.networkRequests > 0, 3000)

        TestGame.resetNetworkCount()
        const raw = createTemporaryObject(rawRichTextComponent, testCase)
        raw.text = '<img src="http://127.0.0.1:9/track.gif">'
        waitForRendering(raw)
        tryVerify(() => { TestGame.settle(); return TestGame.networkRequests > 0 }, 3000)
    }

    function test_picturesBecomePlaceholdersAndEscapedTextStaysText() {
        TestGame.resetNetworkCount()
        const view = show({ html: '<p>&lt;script&gt;x&lt;/script&gt;</p><img src="https://127.0.0.1:9/l.png" alt="Bank logo">'
                                  + '<img src="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==">' })
        const body = findChild(view, "emailHtml")
        verify(body.text.indexOf("[image not loaded] Bank logo") >= 0, body.text)
        verify(body.text.indexOf("<img src=\"data:image/png") >= 0, "the embedded picture stays")
        verify(body.text.indexOf("&lt;script&gt;") >= 0, "escaped markup stays escaped")
        verify(body.text.indexOf("<script") < 0)
        TestGame.settle()
        compare(TestGame.networkRequests, 0, "an embedded picture is not fetched either")
    }

    function test_pointingAtALinkShowsWhereItLeads() {
        const view = show({ html: '<p><a href="https://harbour-bank.login-check.example/verify">https://harbour-bank.example</a></p>'
                                  + '<p>More text below the link.</p>' })
        const body = findChild(view, "emailHtml")
        compare(view.statusLink, "")
        mouseMove(body, 30, 8)
        tryCompare(view, "statusLink", "https://harbour-bank.login-check.example/verify")
        mouseMove(body, 30, body.contentHeight - 4)
        tryCompare(view, "statusLink", "")
    }

    // Wide bodies fit the reader; what still overflows keeps its scroll bar in sight, and
    // domains are not broken across lines.
    function test_wideBodiesFitAndOverflowShows() {
        const fitted = show({ html: '<table width="900"><tr><td width="450">left</td><td width="450">right</td></tr></table>' })
        const body = findChild(fitted, "emailHtml")
        verify(body.text.indexOf('width="100%"') > 0, body.text)
        verify(body.contentWidth <= body.width + 1, "fitted: " + body.contentWidth + " in " + body.width)
        compare(findChild(fitted, "bodyHorizontalBar").policy, ScrollBar.AsNeeded)

        const wide = show({ html: '<pre>' + "x".repeat(300) + '</pre>' })
        tryCompare(findChild(wide, "bodyHorizontalBar"), "policy", ScrollBar.AlwaysOn)

        const domain = show({ html: '<p>Claim at refunds@revenue-gov.example today</p>',
                              from: [{ name: "Revenue Office Refund Department", email: "refunds@revenue-gov.example" }] })
        verify(findChild(domain, "emailHtml").text.indexOf("revenue-\u2060gov.example") > 0)
        verify(findChild(domain, "fromListText").text.indexOf("revenue-\u2060gov.example") > 0)
    }

    function test_profiles_data() {
        return [
            { tag: "as stored", uid: "template", subject: "Alex Morgan, your parcel",
              body: "Dear Alex Morgan (alex.morgan@example.com), user ALEX.MORGAN", headerPlayer: false },
            { tag: "addressed to the player", uid: "reader", subject: "Sam Lee, your parcel",
              body: "Dear Sam Lee (sam.lee@corp.example), user SAM.LEE", headerPlayer: true }
        ]
    }

    function test_profiles(data) {
        const user = TestGame.player(data.uid)
        const view = show({ subject: "Alex Morgan, your parcel",
                            text: "Dear Alex Morgan (alex.morgan@example.com), user ALEX.MORGAN",
                            cc: [{ name: "Kim", email: "kim@example.com" }] }, user)
        compare(findChild(view, "emailSubject").text, data.subject)
        compare(findChild(view, "emailText").text, data.body)
        verify(findChild(view, "sendingTime").visible, "collapsed, the header shows the sending time")
        mouseClick(findChild(view, "headerToggle"))
        tryVerify(() => view.expanded)
        compare(findChild(view, "playerRecipient").visible, data.headerPlayer)
        compare(findChild(view, "ccList").visible, !data.headerPlayer)
        compare(findChild(view, "toList").visible, !data.headerPlayer)
        if (data.headerPlayer)
            compare(findChild(view, "playerRecipient").text, "Sam Lee (sam.lee@corp.example)")
        else
            compare(findChild(view, "ccListText").text, "Kim (kim@example.com)")
    }

    // The addresses come from outside: markup in a name is shown as written, everywhere.
    function test_moreAddressesAreANoticeAway() {
        const desk = '<img src="http://127.0.0.1:9/n.png">Desk'
        const view = show({ from: [{ name: desk, email: "desk@example.com" }, { email: "noname@example.com" }] })
        compare(findChild(view, "fromListText").text, desk + " (desk@example.com)")
        TestGame.resetNetworkCount()
        const before = TestGame.notices().length
        mouseClick(findChild(view, "fromListMore"))
        tryVerify(() => TestGame.notices().length === before + 1)
        const notice = TestGame.notices()[before]
        compare(notice.title, "email_view.from")
        compare(notice.message, desk + " (desk@example.com);\n (noname@example.com);")
        // Earlier notices wait their turn first.
        tryVerify(() => {
            if (NoticeQueue.current.message !== notice.message)
                NoticeQueue.dismiss()
            return NoticeQueue.current.message === notice.message
        })
        verify(findChild(view.parent, "noticeBar").visible)
        wait(100)
        TestGame.settle()
        compare(TestGame.networkRequests, 0)
    }

    function test_attachmentsOnlyWarn() {
        const view = show({ attachments: [{ name: "invoice.pdf" }, {}] })
        compare(findChild(view, "attachmentCount").text, "Number of attachments: 2")
        const before = TestGame.notices().length
        const warning = findChild(view, "attachmentWarning")
        verify(!warning.visible)
        mouseClick(findChild(view, "attachment_1"))
        // The warning sits in the reader: a notice would cover the answer buttons.
        tryVerify(() => warning.visible)
        compare(findChild(view, "attachmentWarningText").text,
                "An attachment from an email could be a phishing attach. (For security reason, the attachments have been removed from the original email)")
        compare(TestGame.notices().length, before)
        // Its lines keep the reader's margin.
        verify(findChild(view, "attachmentCount").mapToItem(view, 0, 0).x >= 8)
        verify(TestGame.logLines().some(l => l.indexOf("EmailModel(emailId: reader-" + emailCount) === 0),
               "the record is in the debug log")
    }

    function test_missingParts() {
        const view = show({ subject: null, text: null, html: null, from: [], date: null })
        compare(findChild(view, "emailSubject").text, "<empty subject>")
        compare(findChild(view, "emailText").text, "<empty body>")
        verify(findChild(view, "emailText").leftPadding >= 8, "the body keeps a margin")
        compare(findChild(view, "fromListText").text, "<unknown sending email>")
        compare(findChild(view, "sendingTime").text, "<unknown sending time>")
        compare(findChild(view, "attachmentCount").text, "This email does not have any attachments")
    }

    // A body larger than the game lays out (32 KiB) is not laid out: a notice stands in.
    function test_bodiesTooLargeAreANotice_data() {
        const large = "<p>" + "a".repeat(32 * 1024) + "</p>"
        return [
            { tag: "HTML", fields: { html: large } },
            { tag: "plain", fields: { html: null, text: "a".repeat(32 * 1024 + 1) } },
            { tag: "HTML in UTF-8", fields: { html: "\u20ac".repeat(11 * 1024) } }
        ]
    }

    function test_bodiesTooLargeAreANotice(data) {
        const view = show(data.fields)
        const notice = findChild(view, "emailTooLarge")
        verify(notice && notice.visible)
        compare(notice.text, "This e-mail is too large to be shown.")
        verify(!findChild(view, "emailHtml"))
        verify(!findChild(view, "emailText"))
    }

    function test_aBodyAtTheLimitIsShown() {
        const view = show({ html: "<p>" + "a".repeat(32 * 1024 - 7) + "</p>" })
        compare(findChild(view, "emailHtml").text.length, 32 * 1024)
        verify(!findChild(view, "emailTooLarge"))
    }
}
