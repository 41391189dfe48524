import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Shows one e-mail as a mail program would: subject, header block, body and attachments.
//   email   the e-mail map (EmailsController.emailById)
//   user    the current player's map (UserController.currentUser)
//   flags   what "Show me" points out (EmailReader.flags), each outlined on its zone; empty
//           for the plain reader
//   currentFlag  the index of the flag the player is looking at
// Everything in an e-mail comes from outside: texts are drawn as plain text, and the HTML
// body only after EmailReader has made sure it can fetch nothing. Links are drawn but never
// opened; pointing at one (or pressing and holding it) sets statusLink, which the page
// shows where it stays in sight.
Item {
    id: view

    property var email
    property var user
    property var flags: []
    property int currentFlag: -1
    readonly property bool showingFlags: flags.length > 0
    readonly property var current: currentFlag >= 0 && currentFlag < flags.length ? flags[currentFlag] : undefined
    // Bumped whenever the zones may have moved, so the outlines follow them.
    property int layoutStamp: 0
    function bumpLayout() { view.layoutStamp++ }
    // Once per turn of the event loop, however many parts moved.
    function relayout() { Qt.callLater(view.bumpLayout) }
    onWidthChanged: relayout()
    onCurrentFlagChanged: {
        relayout()
        if (view.current && view.current.zone === "Footer" && bodyLoader.item && bodyLoader.item.scrollToEnd)
            bodyLoader.item.scrollToEnd()
    }

    // The identity the e-mail is addressed to, or undefined when it is shown as stored.
    readonly property var identity: EmailReader.playerIdentity(view.user)
    readonly property bool expanded: header.expanded
    // The address of the link under the pointer or the finger, or "".
    readonly property string statusLink: bodyLoader.item && bodyLoader.item.link !== undefined
                                         ? bodyLoader.item.link : ""

    implicitWidth: 400
    implicitHeight: content.implicitHeight

    function fromText(address) {
        if (!address)
            return ""
        return address.text !== undefined ? address.text
                                          : (address.name || "") + " (" + (address.email || "") + ")"
    }

    onEmailChanged: if (email) EmailReader.logRecord(email)

    // The marks of the body: each anchor text led by its flag's number.
    readonly property var bodyMarks: {
        const marks = []
        for (let i = 0; i < flags.length; ++i) {
            const anchors = flags[i].anchors || []
            for (let a = 0; a < anchors.length; ++a)
                marks.push({ text: anchors[a], label: String(i + 1), current: i === currentFlag })
        }
        return marks
    }

    // The numbers (from 1) of the flags pinned to a zone.
    function flagNumbers(zone) {
        const numbers = []
        for (let i = 0; i < flags.length; ++i)
            if (flags[i].zone === zone)
                numbers.push(i + 1)
        return numbers
    }

    // Where a zone sits in this view; the e-mail as a whole for "Other".
    function zoneRect(zone) {
        let item = null
        switch (zone) {
        case "Subject": item = subjectText; break
        case "Sender's information": item = fromList; break
        case "Receiver's information": item = view.identity === undefined ? toBlock : playerRecipientRow; break
        case "Sending Time": item = header.expanded ? (view.identity === undefined ? templateTime : header) : collapsedTime; break
        case "Body": case "Footer": item = bodyLoader; break
        case "Attachment": item = attachmentBlock; break
        }
        if (!item || !item.visible)
            return Qt.rect(0, 0, view.width, content.implicitHeight)
        const p = item.mapToItem(view, 0, 0)
        // The footer is the end of the body.
        if (zone === "Footer") {
            const part = Math.min(item.height, 140)
            return Qt.rect(p.x, p.y + item.height - part, item.width, part)
        }
        return Qt.rect(p.x, p.y, item.width, item.height)
    }

    component HeaderText: PlainText {
        color: "black"
        onHeightChanged: view.relayout()
        font.family: Theme.fontFamily
        font.pixelSize: Theme.secondarySize
        wrapMode: Text.Wrap
    }

    // One labelled list of addresses: the first one shown, the others behind a "more" button.
    component AddressList: RowLayout {
        id: addressList
        property string titleKey
        property string emptyKey
        property var addresses: []
        spacing: 4

        HeaderText {
            Layout.alignment: Qt.AlignTop
            text: qsTrId(addressList.titleKey)
            font.weight: Font.DemiBold
        }
        HeaderText {
            objectName: addressList.objectName + "Text"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 2
            elide: Text.ElideRight
            // Breaks between words only: an address broken in two hides the very clue.
            wrapMode: Text.Wrap
            text: addressList.addresses.length === 0 ? qsTrId(addressList.emptyKey)
                                                     : EmailReader.wholeAddresses(view.fromText(addressList.addresses[0]))
        }
        IconButton {
            objectName: addressList.objectName + "More"
            visible: addressList.addresses.length > 1
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: 28
            Layout.preferredWidth: 32
            topInset: 0
            bottomInset: 0
            padding: 0
            iconName: "more_horiz"
            iconColor: "black"
            label: qsTrId(addressList.titleKey)
            onClicked: NoticeQueue.show(addressList.titleKey,
                                        addressList.addresses.map(a => view.fromText(a) + ";").join("\n"))
        }
    }

    component SendingTimeRow: RowLayout {
        spacing: 4
        HeaderText {
            Layout.alignment: Qt.AlignTop
            text: qsTrId("email_view.sending_time")
            font.weight: Font.DemiBold
        }
        HeaderText {
            objectName: "sendingTime"
            Layout.fillWidth: true
            text: view.email && view.email.date ? view.email.date : qsTrId("email_view.no_date")
            font.bold: true
        }
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 0

        PlainText {
            id: subjectText
            objectName: "emailSubject"
            Layout.fillWidth: true
            text: view.email && view.email.subject
                  ? EmailReader.personalise(view.email.subject, view.email, view.user)
                  : "<empty subject>"
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 4
            font.family: Theme.fontFamily
            font.pixelSize: Theme.displaySize
            font.weight: 900
            color: Theme.text
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Item { Layout.preferredHeight: 5 }

        Rectangle {
            id: header
            objectName: "emailHeader"
            // "Show me" opens it: the receiver and the sending time are zones too.
            property bool expanded: view.showingFlags
            onExpandedChanged: view.relayout()
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 16
            color: Theme.amber
            radius: 4

            ColumnLayout {
                id: headerColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    AddressList {
                        id: fromList
                        objectName: "fromList"
                        Layout.fillWidth: true
                        titleKey: "email_view.from"
                        emptyKey: "email_view.unknown_sending_email"
                        addresses: view.email && view.email.from ? view.email.from : []
                    }
                    IconButton {
                        objectName: "headerToggle"
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredHeight: 28
                        Layout.preferredWidth: 32
                        topInset: 0
                        bottomInset: 0
                        padding: 0
                        iconName: header.expanded ? "expand_less" : "expand_more"
                        iconColor: "black"
                        label: qsTrId(header.expanded ? "tooltip.hide_details" : "tooltip.show_details")
                        Accessible.role: Accessible.Button
                        onClicked: header.expanded = !header.expanded
                    }
                }

                SendingTimeRow {
                    id: collapsedTime
                    visible: !header.expanded
                    Layout.fillWidth: true
                }

                // Under the stored template: who it was really sent to.
                ColumnLayout {
                    visible: header.expanded && view.identity === undefined
                    Layout.fillWidth: true
                    spacing: 4
                    AddressList {
                        id: toBlock
                        objectName: "toList"
                        Layout.fillWidth: true
                        titleKey: "email_view.to"
                        emptyKey: "email_view.unknown_receiving_email"
                        addresses: view.email && view.email.to ? view.email.to : []
                    }
                    AddressList {
                        objectName: "ccList"
                        Layout.fillWidth: true
                        titleKey: "email_view.cc"
                        emptyKey: "email_view.unknown_cc_email"
                        addresses: view.email && view.email.cc ? view.email.cc : []
                    }
                    SendingTimeRow {
                        id: templateTime
                        Layout.fillWidth: true
                    }
                }

                // Under the player's own or made-up identity: the player is the recipient.
                RowLayout {
                    id: playerRecipientRow
                    visible: header.expanded && view.identity !== undefined
                    Layout.fillWidth: true
                    spacing: 4
                    HeaderText {
                        Layout.alignment: Qt.AlignTop
                        text: qsTrId("email_view.to")
                        font.weight: Font.DemiBold
                    }
                    HeaderText {
                        objectName: "playerRecipient"
                        Layout.fillWidth: true
                        text: view.identity ? EmailReader.wholeAddresses(view.identity.name + " (" + view.identity.email + ")") : ""
                    }
                }
            }
        }

        Item { Layout.preferredHeight: 5 }

        Loader {
            id: bodyLoader
            Layout.fillWidth: true
            onHeightChanged: view.relayout()
            sourceComponent: view.email && view.email.html
                             ? (EmailReader.bodyTooLarge(view.email.html) ? tooLargeBody : htmlBody)
                           : view.email && view.email.text
                             ? (EmailReader.bodyTooLarge(view.email.text) ? tooLargeBody : textBody)
                           : emptyBody
        }

        Item { Layout.preferredHeight: 15 }

        ColumnLayout {
            id: attachmentBlock
            objectName: "attachments"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 8
            spacing: 6
            readonly property var list: view.email && view.email.attachments ? view.email.attachments : []
            // Shown in the reader itself: a timed notice would cover the answer buttons
            // while the count-down runs.
            property bool warningShown: false

            PlainText {
                objectName: "attachmentCount"
                Layout.fillWidth: true
                text: attachmentBlock.list.length > 0
                      ? qsTrId("email_view.has_attachment") + " " + attachmentBlock.list.length
                                             : qsTrId("email_view.no_attachment")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.secondarySize
                wrapMode: Text.Wrap
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: attachmentBlock.list
                    delegate: ItemDelegate {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "attachment_" + index
                        readonly property string fileName: modelData && modelData.name
                                                           ? modelData.name : qsTrId("email_view.unknown_attachment")
                        width: Math.min(implicitWidth, view.width)
                        padding: 8
                        activeFocusOnTab: true
                        // "Show me" outlines the attachment a clue names.
                        readonly property bool named: {
                            for (let i = 0; i < view.flags.length; ++i)
                                if ((view.flags[i].anchors || []).indexOf(card.fileName) >= 0)
                                    return true
                            return false
                        }
                        background: Rectangle {
                            color: card.down ? Qt.darker(Theme.surface, 1.1) : Theme.surface
                            border.color: card.named ? Theme.red : Theme.grey
                            border.width: card.named ? 2 : 1
                            radius: 4
                        }
                        contentItem: RowLayout {
                            spacing: 6
                            Icon { name: "attach_file"; size: 18 }
                            PlainText {
                                Layout.fillWidth: true
                                text: card.fileName
                                elide: Text.ElideMiddle
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.smallSize
                            }
                        }
                        Accessible.name: fileName
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: attachmentBlock.warningShown = true
                    }
                }
            }

            Rectangle {
                objectName: "attachmentWarning"
                visible: attachmentBlock.warningShown
                Layout.fillWidth: true
                implicitHeight: warningColumn.implicitHeight + 16
                color: Theme.noticeBackground
                radius: 4
                onVisibleChanged: view.relayout()

                ColumnLayout {
                    id: warningColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                    spacing: 4
                    PlainText {
                        Layout.fillWidth: true
                        text: qsTrId("email_view.warning.title")
                        color: Theme.noticeText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.secondarySize
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    PlainText {
                        objectName: "attachmentWarningText"
                        Layout.fillWidth: true
                        text: qsTrId("email_view.warning_on_open_attachment")
                        color: Theme.noticeText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.secondarySize
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // "Show me": each zone with flags outlined, red for clues and green for signs of safety,
    // the numbers of its flags at its corner; the current flag's zone drawn thicker.
    Repeater {
        model: {
            const zones = []
            for (let i = 0; i < view.flags.length; ++i)
                if (zones.indexOf(view.flags[i].zone) < 0)
                    zones.push(view.flags[i].zone)
            return zones
        }
        delegate: Item {
            id: outline
            required property string modelData
            objectName: "zoneOutline_" + modelData
            readonly property rect area: { view.layoutStamp; return view.zoneRect(modelData) }
            readonly property bool isCurrent: view.current !== undefined && view.current.zone === modelData
            readonly property bool safe: view.flags.some(f => f.zone === outline.modelData && f.kind === "safe")
            readonly property color tint: safe ? Theme.green : Theme.red
            x: area.x - 3
            y: area.y - 3
            width: area.width + 6
            height: area.height + 6
            z: 5

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: outline.tint
                border.width: outline.isCurrent ? 4 : 2
                radius: 5
            }
            Rectangle {
                objectName: "zoneBadge"
                // The e-mail as a whole has its numbers at the bottom, clear of the subject's.
                readonly property bool whole: outline.modelData === "Other"
                anchors.right: parent.right
                anchors.rightMargin: 6
                y: whole ? parent.height - height + 6 : -6
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 4
                radius: height / 2
                // Dark enough for white figures.
                color: Qt.darker(outline.tint, 1.45)
                PlainText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: view.flagNumbers(outline.modelData).join(" · ")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                }
            }
        }
    }

    Component {
        id: htmlBody
        // The body keeps the white page most e-mails are written for, in both themes.
        Rectangle {
            id: htmlFrame
            property string link: richText.hoveredLink !== "" ? richText.hoveredLink : heldLink
            property string heldLink: ""
            implicitHeight: 600
            color: "white"
            function scrollToEnd() { bodyFlick.contentY = Math.max(0, bodyFlick.contentHeight - bodyFlick.height) }
            border.color: Theme.grey
            radius: 4
            clip: true

            Flickable {
                id: bodyFlick
                objectName: "emailBody"
                anchors.fill: parent
                anchors.margins: 1
                contentWidth: Math.max(width, richText.contentWidth + 16)
                contentHeight: richText.implicitHeight + 16
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // A body wider than the reader keeps its scroll bar in sight: without it the
                // cut right edge looks like the end of the e-mail.
                ScrollBar.vertical: ScrollBar {
                    policy: bodyFlick.contentHeight > bodyFlick.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                ScrollBar.horizontal: ScrollBar {
                    objectName: "bodyHorizontalBar"
                    policy: bodyFlick.contentWidth > bodyFlick.width + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }

                // The one text drawn as markup: EmailReader.bodyHtml keeps nothing in it that
                // could load a resource or nest deeper than the layout copes with.
                Text {
                    id: richText
                    objectName: "emailHtml"
                    x: 8
                    y: 8
                    width: bodyFlick.width - 16
                    // Fitted to the width in steps, so resizing the window prepares it seldom.
                    readonly property int fitWidth: Math.max(120, Math.floor(width / 20) * 20)
                    text: EmailReader.bodyHtml(view.email.html, view.email, view.user, fitWidth, view.bodyMarks,
                                               view.showingFlags)
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    color: "black"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.secondarySize
                    // A tap on a link shows where it leads; nothing is ever opened.
                    onLinkActivated: link => htmlFrame.heldLink = link

                    TapHandler {
                        onLongPressed: htmlFrame.heldLink = richText.linkAt(point.position.x, point.position.y)
                        onTapped: if (richText.linkAt(point.position.x, point.position.y) === "")
                                      htmlFrame.heldLink = ""
                    }
                }
            }
        }
    }

    Component {
        id: textBody
        PlainText {
            objectName: "emailText"
            leftPadding: 8
            rightPadding: 8
            text: EmailReader.wholeAddresses(EmailReader.personalise(view.email.text, view.email, view.user))
            horizontalAlignment: Text.AlignJustify
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
        }
    }

    Component {
        id: tooLargeBody
        PlainText {
            objectName: "emailTooLarge"
            leftPadding: 8
            rightPadding: 8
            text: qsTrId("email_view.body_too_large")
            wrapMode: Text.Wrap
            font.italic: true
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
        }
    }

    Component {
        id: emptyBody
        PlainText {
            objectName: "emailText"
            leftPadding: 8
            rightPadding: 8
            text: "<empty body>"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
        }
    }
}
