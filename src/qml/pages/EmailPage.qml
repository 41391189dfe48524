import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// One e-mail under a count-down and the level-0 question: phishing or legitimate. Above
// level 0 a phishing verdict goes on to the answer page with the seconds left.
PageLayout {
    id: page
    objectName: "emailPage"

    property var params: ({})
    readonly property string emailId: params && params.emailId ? String(params.emailId) : ""
    // Looked up when the page is made, and once more when the catalogue arrives after it.
    property var email
    // The count-down is fixed by the level the player had when the page was made.
    property int level: 0
    readonly property int allowedSeconds: Levels.countDown(level)
    readonly property var user: UserController.currentUser
    readonly property bool answered: AnswersController.answeredEmails.indexOf(emailId) >= 0
    readonly property var answeredScore: answered ? AnswersController.scoreOf(emailId) : undefined
    readonly property bool onScreen: StackView.status === StackView.Active
    // Set once this page has handed an answer over, stored or not: the count-down must not
    // answer a second time by itself after a store that failed.
    property bool answerGiven: false
    readonly property alias scoreDialog: scoreDialog

    // Opens the score dialog over this page; afterAnswerPage when the answer came from the
    // answer page, whose e-mail page this is; timedOut when the count-down gave the answer;
    // nextLevelRoute when the answer raised the level, which the dialog leads on to.
    function showScoreDialog(score, afterAnswerPage, timedOut, nextLevelRoute) {
        if (afterAnswerPage === true)
            answerGiven = true
        scoreDialog.score = score
        scoreDialog.afterAnswerPage = afterAnswerPage === true
        scoreDialog.timedOut = timedOut === true
        scoreDialog.nextLevelRoute = nextLevelRoute ? String(nextLevelRoute) : ""
        scoreDialog.open()
    }

    function usedSeconds() {
        return allowedSeconds - parseInt(timerClock.remainDuration(), 10)
    }

    function submit(isPhishing, duration, timedOut) {
        const result = AnswerFlow.submitFromEmailPage(emailId, isPhishing, duration)
        if (!result.submitted)
            return
        answerGiven = true
        showScoreDialog(result.score, false, timedOut === true, result.nextLevelRoute)
    }

    function answerPhishing() {
        const currentLevel = user ? Number(user.level) : 0
        if (currentLevel === 0)
            submit(true, usedSeconds())
        else
            Navigation.push("/answers/" + encodeURIComponent(emailId) + "?duration=" + timerClock.remainDuration())
    }

    function answerLegitimate() {
        submit(false, usedSeconds())
    }

    // Time is up: that counts as legitimate, unless the player is reading a score already.
    function timeUp() {
        if (!scoreDialog.visible)
            submit(false, allowedSeconds, true)
    }

    Component.onCompleted: {
        level = user ? Number(user.level) : 0
        email = EmailsController.emailById(emailId)
    }

    Connections {
        target: EmailsController
        enabled: page.email === undefined
        function onAllEmailsChanged() { page.email = EmailsController.emailById(page.emailId) }
    }

    titleItem: RowLayout {
        anchors.fill: parent
        spacing: 8
        PlainLabel {
            objectName: "levelText"
            Layout.fillWidth: true
            text: qsTrId("email_list_page.level_title") + " "
                  + AppInfo.fixed(page.user ? Number(page.user.level) : 0, 0) + "|"
                  + AppInfo.fixed(page.user ? Number(page.user.score) : 0, 2) + "%"
            elide: Text.ElideRight
            color: Theme.barText
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TimerClock {
            id: timerClock
            objectName: "timerClock"
            Layout.rightMargin: 8
            visible: !page.answered
            duration: page.allowedSeconds
            running: page.onScreen && !page.answered && !page.answerGiven && page.email !== undefined
            onCompleted: page.timeUp()
        }
        PlainText {
            visible: page.answered
            text: ""
        }
    }

    BusyIndicator {
        objectName: "emailLoading"
        anchors.centerIn: parent
        visible: page.email === undefined
        running: visible
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: page.email !== undefined
        contentHeight: emailView.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        EmailView {
            id: emailView
            width: flick.width
            height: Math.max(implicitHeight, flick.height)
            email: page.email
            user: UserController.currentUser
        }
    }

    LinkStatusStrip {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: page.email !== undefined && link !== ""
        link: emailView.statusLink
    }

    bottomBar: Item {
        implicitHeight: page.answered ? scoreButton.implicitHeight : 100

        Rectangle {
            objectName: "questionView"
            anchors.fill: parent
            visible: !page.answered
            color: Theme.noticeBackground

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 5
                spacing: 10
                QuestionText {
                    Layout.fillWidth: true
                    key: Levels.questionKey(Levels.Verdict)
                    color: Theme.noticeText
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    RaisedButton {
                        objectName: "phishingButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTrId("email_page.is_phishing_email")
                        enabled: page.email !== undefined && !page.answered
                        colour: Theme.red
                        onClicked: page.answerPhishing()
                    }
                    RaisedButton {
                        objectName: "legitimateButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTrId("email_page.not_phishing_email")
                        enabled: page.email !== undefined && !page.answered
                        colour: Theme.green
                        onClicked: page.answerLegitimate()
                    }
                }
            }
        }

        RaisedButton {
            id: scoreButton
            objectName: "scoreButton"
            anchors.fill: parent
            visible: page.answered
            topInset: 0
            bottomInset: 0
            padding: 20
            cornerRadius: 0
            colour: page.answeredScore === undefined || isNaN(page.answeredScore) || page.answeredScore >= 50
                    ? Theme.green400 : Theme.red
            text: qsTrId("email_page.your_score_message") + " "
                  + (page.answeredScore === undefined ? "" : AppInfo.number(page.answeredScore)) + "% "
            Accessible.name: text
            contentItem: RowLayout {
                spacing: 4
                PlainLabel {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: scoreButton.text
                    color: scoreButton.textColour
                    font.pixelSize: Theme.buttonSize
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Icon {
                    name: "arrow_forward"
                    color: scoreButton.textColour
                    size: 20
                }
            }
            onClicked: Navigation.push("/results/" + encodeURIComponent(page.emailId))
        }
    }

    ScoreDialog {
        id: scoreDialog
        property bool afterAnswerPage: false
        onLevelUpChosen: route => Navigation.replaceAll(route)
        onDetailChosen: Navigation.push("/results/" + encodeURIComponent(page.emailId))
        onNextChosen: {
            const next = EmailsController.nextUnansweredEmailId()
            // After the answer page the answered e-mail's own page is left as well.
            if (afterAnswerPage)
                Navigation.pop()
            if (next.length > 0)
                Navigation.push("/emails/" + encodeURIComponent(next))
        }
    }
}
