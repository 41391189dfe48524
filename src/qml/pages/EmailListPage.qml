import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The mailbox: the catalogue of the player's language, each e-mail marked new or with the
// score the player got for it at this level; answered ones can be hidden.
PageLayout {
    id: page
    objectName: "emailListPage"
    property var params: ({})

    readonly property var player: UserController.currentUser
    readonly property bool showAll: EmailsController.showAll
    readonly property MailboxModel mailbox: MailboxModel {
        source: EmailsController.allEmails
        showAll: EmailsController.showAll
        answeredIds: AnswersController.answeredEmails
    }

    function open(emailId) {
        Navigation.push("/emails/" + encodeURIComponent(emailId))
    }

    function bandColour(score) {
        if (isNaN(score) || score >= 75)
            return Theme.green
        if (score < 25)
            return Theme.red
        if (score < 50)
            return Theme.orange
        return Theme.lightBlue
    }

    function senders(from) {
        if (!from || from.length === 0)
            return qsTrId("email_list_page.sender_email_not_found")
        return from.map(f => (f.name || "") + " (" + (f.email || "") + ")").join(";")
    }

    title: qsTrId("email_list_page.level_title") + " " + (player ? player.level : 0) + "|"
           + AppInfo.fixed(player ? player.score : 0, 2) + "% - (" + mailbox.answeredCount + "/"
           + EmailsController.allEmails.count + ")"

    // Home replaces the whole stack: going back and forth between the dashboard and the
    // mailbox must not pile up pages.
    leading: IconButton {
        iconColor: Theme.barText
        objectName: "homeButton"
        iconName: "home"
        label: qsTrId("tooltip.home")
        onClicked: Navigation.replaceAll("/home")
    }

    actions: [
        IconButton {
            objectName: "filterButton"
            // The empty funnel while every e-mail is shown, the full one while answered ones are hidden.
            iconName: page.showAll ? "filter_list" : "filter_alt"
            iconColor: Theme.barText
            label: qsTrId(page.showAll ? "tooltip.hide_answered_emails" : "tooltip.show_every_email")
            onClicked: EmailsController.changeFilter()
        }
    ]

    BusyIndicator {
        objectName: "mailboxLoading"
        anchors.centerIn: parent
        visible: EmailsController.allEmails.count === 0
        running: visible
    }

    ListView {
        id: list
        objectName: "emailList"
        anchors.fill: parent
        anchors.margins: 8
        visible: EmailsController.allEmails.count > 0
        model: page.mailbox
        spacing: 6
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: page.title

        Keys.onReturnPressed: if (currentIndex >= 0) page.open(page.mailbox.emailIdAt(currentIndex))
        Keys.onEnterPressed: if (currentIndex >= 0) page.open(page.mailbox.emailIdAt(currentIndex))

        delegate: ItemDelegate {
            id: card
            required property int index
            required property string emailId
            required property var subject
            // The subject addressed to the player, as the opened e-mail shows it.
            required property var shownSubject
            required property var from
            required property bool answered
            readonly property var score: answered ? AnswersController.scoreOf(emailId) : undefined
            readonly property bool isAnswered: score !== undefined
            readonly property string subjectText: shownSubject ? shownSubject : qsTrId("email_list_page.empty_subject")

            objectName: "emailCard_" + emailId
            width: ListView.view.width
            padding: 12
            highlighted: ListView.isCurrentItem && list.activeFocus
            Accessible.name: subjectText + ", " + (isAnswered ? AppInfo.rounded(score) + " %" : qsTrId("email_list_page.new_question_label"))
            onClicked: {
                list.currentIndex = index
                page.open(emailId)
            }

            background: Rectangle {
                radius: Theme.radius
                color: card.down ? Qt.darker(Theme.surface, 1.08) : Theme.surface
                border.width: 1
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
            }
            // The list holds the keyboard's focus; its current card wears the ring.
            FocusRing { visible: card.highlighted }

            contentItem: RowLayout {
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    PlainText {
                        objectName: "emailSubject"
                        Layout.fillWidth: true
                        text: card.subjectText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.weight: card.isAnswered ? 200 : 700
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    PlainText {
                        objectName: "emailSenders"
                        Layout.fillWidth: true
                        text: page.senders(card.from)
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.secondarySize
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                PlainText {
                    objectName: "emailScore"
                    visible: card.isAnswered
                    text: card.isAnswered ? AppInfo.rounded(card.score) + " %" : ""
                    color: page.bandColour(card.score)
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    font.italic: true
                }
                Icon {
                    objectName: "emailNew"
                    visible: !card.isAnswered
                    name: "fiber_new"
                    color: Theme.green
                    size: 28
                }
            }
        }
    }
}
