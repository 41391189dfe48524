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
    readonly property var answered: AnswersController.answeredEmails
    readonly property bool showAll: EmailsController.showAll
    // Bumped whenever the catalogue is delivered again, even with as many e-mails as before.
    property int catalogueRevision: 0

    readonly property var catalogue: {
        page.catalogueRevision
        const model = EmailsController.allEmails
        const out = []
        for (let row = 0; row < model.count; ++row)
            out.push(model.get(row))
        return out
    }
    readonly property var shownEmails: page.showAll ? page.catalogue
                                                    : page.catalogue.filter(e => page.answered.indexOf(e.emailId) < 0)
    // E-mails of this mailbox answered at this level, each counted once: a second answer to
    // the same e-mail, or answers to e-mails of another language, are not more of them.
    readonly property int answeredCount: page.catalogue.filter(e => page.answered.indexOf(e.emailId) >= 0).length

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
           + AppInfo.fixed(player ? player.score : 0, 2) + "% - (" + answeredCount + "/"
           + EmailsController.allEmails.count + ")"

    // Home replaces the whole stack: going back and forth between the dashboard and the
    // mailbox must not pile up pages.
    leading: IconButton {
        objectName: "homeButton"
        iconName: "home"
        label: "Home"
        onClicked: Navigation.replaceAll("/home")
    }

    actions: [
        IconButton {
            objectName: "filterButton"
            // The empty funnel while every e-mail is shown, the full one while answered ones are hidden.
            iconName: page.showAll ? "filter_list" : "filter_alt"
            label: page.showAll ? "Hide answered e-mails" : "Show every e-mail"
            onClicked: EmailsController.changeFilter()
        }
    ]

    Connections {
        target: EmailsController
        function onAllEmailsChanged() { page.catalogueRevision++ }
    }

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
        model: page.shownEmails
        spacing: 6
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: page.title

        Keys.onReturnPressed: if (currentIndex >= 0) page.open(page.shownEmails[currentIndex].emailId)
        Keys.onEnterPressed: if (currentIndex >= 0) page.open(page.shownEmails[currentIndex].emailId)

        delegate: ItemDelegate {
            id: card
            required property var modelData
            required property int index
            readonly property string emailId: modelData.emailId
            readonly property var score: page.answered.indexOf(emailId) >= 0 ? AnswersController.scoreOf(emailId)
                                                                              : undefined
            readonly property bool isAnswered: score !== undefined
            readonly property string subject: modelData.subject ? modelData.subject
                                                                : qsTrId("email_list_page.empty_subject")

            objectName: "emailCard_" + emailId
            width: ListView.view.width
            padding: 12
            highlighted: ListView.isCurrentItem && list.activeFocus
            Accessible.name: subject + ", " + (isAnswered ? AppInfo.rounded(score) + " %" : qsTrId("email_list_page.new_question_label"))
            onClicked: {
                list.currentIndex = index
                page.open(emailId)
            }

            background: Rectangle {
                radius: Theme.radius
                color: card.down ? Qt.darker(Theme.surface, 1.08) : Theme.surface
                border.width: card.highlighted ? 2 : 1
                border.color: card.highlighted ? Theme.primary : Qt.rgba(0.5, 0.5, 0.5, 0.25)
            }

            contentItem: RowLayout {
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        objectName: "emailSubject"
                        Layout.fillWidth: true
                        text: card.subject
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.weight: card.isAnswered ? 200 : 700
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "emailSenders"
                        Layout.fillWidth: true
                        text: page.senders(card.modelData.from)
                        textFormat: Text.PlainText
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.secondarySize
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                Text {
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
