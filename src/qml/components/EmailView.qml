import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// Shows one e-mail as a mail program would: subject, header block, body and attachments.
//   email   the e-mail map (EmailsController.emailById)
//   user    the current player's map (UserController.currentUser)
// Everything in an e-mail comes from outside: texts are drawn as plain text, and the HTML
// body only after EmailReader has made sure it can fetch nothing. Links are drawn but never
// opened; pointing at one (or pressing and holding it) shows where it really leads.
Item {
    id: view

    property var email
    property var user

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

    component HeaderText: PlainText {
        color: "black"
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
            wrapMode: Text.WrapAnywhere
            text: addressList.addresses.length === 0 ? qsTrId(addressList.emptyKey)
                                                     : view.fromText(addressList.addresses[0])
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
            property bool expanded: false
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
                    visible: !header.expanded
                    Layout.fillWidth: true
                }

                // Under the stored template: who it was really sent to.
                ColumnLayout {
                    visible: header.expanded && view.identity === undefined
                    Layout.fillWidth: true
                    spacing: 4
                    AddressList {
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
                    SendingTimeRow { Layout.fillWidth: true }
                }

                // Under the player's own or made-up identity: the player is the recipient.
                RowLayout {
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
                        text: view.identity ? view.identity.name + " (" + view.identity.email + ")" : ""
                    }
                }
            }
        }

        Item { Layout.preferredHeight: 5 }

        Loader {
            id: bodyLoader
            Layout.fillWidth: true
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
            spacing: 6
            readonly property var list: view.email && view.email.attachments ? view.email.attachments : []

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
                        background: Rectangle {
                            color: card.down ? Qt.darker(Theme.surface, 1.1) : Theme.surface
                            border.color: Theme.grey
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
                        onClicked: NoticeQueue.show("email_view.warning.title",
                                                    "email_view.warning_on_open_attachment")
                    }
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
                ScrollBar.vertical: ScrollBar {}
                ScrollBar.horizontal: ScrollBar {}

                // The one text drawn as markup: EmailReader.bodyHtml keeps nothing in it that
                // could load a resource or nest deeper than the layout copes with.
                Text {
                    id: richText
                    objectName: "emailHtml"
                    x: 8
                    y: 8
                    width: bodyFlick.width - 16
                    text: EmailReader.bodyHtml(view.email.html, view.email, view.user)
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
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

            PlainLabel {
                objectName: "linkStatus"
                anchors { left: parent.left; bottom: parent.bottom; margins: 4 }
                width: Math.min(implicitWidth, parent.width - 8)
                visible: text !== ""
                text: htmlFrame.link
                elide: Text.ElideMiddle
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                padding: 4
                background: Rectangle { color: Theme.noticeBackground; opacity: 0.9; radius: 3 }
                Accessible.role: Accessible.StatusBar
                Accessible.name: text
            }
        }
    }

    Component {
        id: textBody
        PlainText {
            objectName: "emailText"
            text: EmailReader.personalise(view.email.text, view.email, view.user)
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
            text: "<empty body>"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
        }
    }
}
