import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The one frequent question, and free-text feedback that is stored for the people who make
// the game. The typed text lives only as long as the page.
PageLayout {
    id: page
    objectName: "helpPage"
    property var params: ({})
    property string feedbackText: ""

    titleItem: PlainLabel {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: parent ? parent.width : 0
        text: qsTrId("helps_page.title")
        elide: Text.ElideRight
        color: Theme.barText
        font.bold: true
        font.pixelSize: 25
        Accessible.role: Accessible.Heading
    }

    // The text goes as typed, blanks and all; the player quotes the identifier to reach us.
    function sendFeedback() {
        const feedbackId = FeedbackController.sendFeedback(feedbackText)
        if (feedbackId.length > 0) {
            NoticeQueue.show("helps_page.snackbar_title_ok", qsTrId("helps_page.snackbar_message_ok") + " " + feedbackId)
            feedbackText = ""
        } else {
            NoticeQueue.show("helps_page.snackbar_title_not_ok",
                             qsTrId("helps_page.snackbar_message_not_ok") + AppInfo.setting("links/contactEmail"))
        }
    }

    Flickable {
        id: view
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: view.width - 32
            spacing: 0

            PlainLabel {
                Layout.fillWidth: true
                text: qsTrId("helps_page.faq_title")
                font.bold: true
                font.pixelSize: 20
                wrapMode: Text.Wrap
                color: Theme.text
                Accessible.role: Accessible.Heading
            }
            PlainLabel {
                Layout.fillWidth: true
                Layout.topMargin: 10
                text: qsTrId("helps_page.faq_question_1")
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
                color: Theme.text
            }
            // Plain text: the address is to copy, not a link to follow from here.
            PlainLabel {
                objectName: "faqAnswer"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTrId("helps_page.faq_question_1_answer") + AppInfo.setting("links/reportPhishing")
                font.italic: true
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
                color: Theme.text
            }
            PlainLabel {
                Layout.fillWidth: true
                Layout.topMargin: 20
                text: qsTrId("helps_page.feedback_title")
                font.bold: true
                font.pixelSize: 20
                wrapMode: Text.Wrap
                color: Theme.text
                Accessible.role: Accessible.Heading
            }
            FormInputField {
                objectName: "feedbackInput"
                Layout.fillWidth: true
                Layout.topMargin: 10
                target: page
                field: "feedbackText"
                label: qsTrId("helps_page.feedback_title")
            }
            RaisedButton {
                objectName: "sendFeedbackButton"
                Layout.topMargin: 20
                text: qsTrId("helps_page.send_feedback_btn")
                onClicked: page.sendFeedback()
            }
        }
    }
}
