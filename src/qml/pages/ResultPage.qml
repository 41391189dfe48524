import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The player's stored answer to one e-mail beside the correct answer, question by question,
// with the score and the time taken.
PageLayout {
    id: page
    objectName: "resultPage"

    property var params: ({})
    readonly property string emailId: params && params.emailId ? String(params.emailId) : ""
    property var email
    property var answer
    readonly property bool ready: email !== undefined && answer !== undefined
    // The questions of the answer's own level, not the player's level now.
    readonly property int answerLevel: answer ? Number(answer.level) : -1
    // The e-mail page's count-down gave this answer: it stores "legitimate" with the whole
    // count-down as the time taken, which a player's own answer never reaches.
    readonly property bool timedOut: ready && answer.isPhishingEmail === false && Levels.exists(answerLevel)
                                     && Number(answer.duration) >= Levels.countDown(answerLevel)

    function listOf(value) {
        return value ? Array.from(value) : []
    }

    function lookUp() {
        if (email === undefined)
            email = EmailsController.emailById(emailId)
        if (answer === undefined)
            answer = AnswersController.answerByEmailId(emailId)
    }

    function goToNextEmail() {
        const next = EmailsController.nextUnansweredEmailId()
        if (next.length > 0) {
            Navigation.push("/emails/" + encodeURIComponent(next))
        } else {
            Navigation.push("/emails")
            NoticeQueue.show("Wow!", "result_page.no_more_email_message")
        }
    }

    Component.onCompleted: lookUp()

    // A page opened before the catalogue or the answers arrived shows them when they do.
    Connections {
        target: EmailsController
        enabled: !page.ready
        function onAllEmailsChanged() { page.lookUp() }
    }
    Connections {
        target: AnswersController
        enabled: !page.ready
        function onAnswersChanged() { page.lookUp() }
    }

    // The names of the knowledge-base records an answer or an e-mail names, in the knowledge
    // base's order, each once; ids the knowledge base does not know are left out.
    component Reasons: RecordFilterModel {
        source: PhishingReasonController.phishingReasons
        role: "phishingReasonId"
    }
    component Types: RecordFilterModel {
        source: PhishingTypeController.phishingTypes
        role: "phishingTypeId"
    }
    readonly property RecordFilterModel playerReasons: Reasons { values: page.ready ? page.listOf(page.answer.phishingReasons) : [] }
    readonly property RecordFilterModel correctReasons: Reasons { values: page.ready ? page.listOf(page.email.reasons) : [] }
    readonly property RecordFilterModel playerTypes: Types { values: page.ready ? page.listOf(page.answer.phishingTypes) : [] }
    readonly property RecordFilterModel correctTypes: Types { values: page.ready ? page.listOf(page.email.phishingTypes) : [] }

    Binding {
        target: page.header
        property: "visible"
        value: page.ready
    }

    title: ready ? qsTrId("result_page.app_bar_title") + " " + AppInfo.number(answer.score) + " %" : ""

    ErrorPage {
        anchors.fill: parent
        visible: !page.ready
        message: qsTrId("result_page.error_page_message")
        // Inside this page the error page cannot see the router; the way back is given here.
        leading: IconButton {
            iconColor: Theme.barText
            objectName: "errorBackButton"
            iconName: "arrow_back"
            label: qsTrId("tooltip.back")
            onClicked: Navigation.pop()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: page.ready
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 12

            QuestionText {
                objectName: "resultScore"
                Layout.fillWidth: true
                key: "result_page.app_bar_title"
                text: qsTrId(key) + " " + (page.ready ? AppInfo.number(page.answer.score) : "") + " %"
                color: Theme.text
            }
            PlainLabel {
                objectName: "resultTimeUp"
                Layout.fillWidth: true
                visible: page.timedOut
                text: qsTrId("result_page.time_up_legitimate")
                wrapMode: Text.Wrap
                color: Theme.poorText
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
            }
            QuestionText {
                objectName: "resultDuration"
                Layout.fillWidth: true
                key: "result_page.duration"
                text: qsTrId(key) + ": " + (page.ready ? AppInfo.fixed(Number(page.answer.duration), 0) : "") + " "
                      + qsTrId("result_page.seconds")
                color: Theme.text
            }

            Button {
                objectName: "showMeButton"
                Layout.fillWidth: true
                text: qsTrId("result_page.show_me")
                highlighted: true
                activeFocusOnTab: true
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: Navigation.push("/show-me/" + encodeURIComponent(page.emailId))
            }

            ResultSection {
                objectName: "verdictSection"
                Layout.fillWidth: true
                questionKey: Levels.questionKey(Levels.Verdict)
                compare: true
                // The verdicts are stored as true and false; the player reads them as the words
                // of the answer buttons.
                entryKeys: ({ "true": "email_page.is_phishing_email", "false": "email_page.not_phishing_email" })
                // An answer stored without a verdict has nothing to show on the player's side.
                playerValues: page.ready && page.answer.isPhishingEmail !== undefined && page.answer.isPhishingEmail !== null
                              ? [String(page.answer.isPhishingEmail === true)] : []
                correctValues: page.ready ? [String(page.listOf(page.email.problemZones).length > 0)] : []
            }
            ResultSection {
                objectName: "zonesSection"
                Layout.fillWidth: true
                visible: Levels.exists(page.answerLevel)
                questionKey: Levels.questionKey(Levels.Zones)
                compare: Levels.asks(page.answerLevel, Levels.Zones)
                playerValues: page.ready ? page.listOf(page.answer.problemZones) : []
                correctValues: page.ready ? page.listOf(page.email.problemZones) : []
            }
            ResultSection {
                objectName: "reasonsSection"
                Layout.fillWidth: true
                visible: Levels.exists(page.answerLevel)
                questionKey: Levels.questionKey(Levels.Reasons)
                compare: Levels.asks(page.answerLevel, Levels.Reasons)
                playerValues: page.playerReasons.names
                correctValues: page.correctReasons.names
            }
            ResultSection {
                objectName: "typesSection"
                Layout.fillWidth: true
                visible: Levels.exists(page.answerLevel)
                questionKey: Levels.questionKey(Levels.Types)
                compare: Levels.asks(page.answerLevel, Levels.Types)
                playerValues: page.playerTypes.names
                correctValues: page.correctTypes.names
            }

            LabelButton {
                objectName: "learnMoreButton"
                label: qsTrId("result_page.learn_more")
                onClicked: Navigation.push("/training")
            }
        }
    }

    bottomBar: RowLayout {
        spacing: 0
        visible: page.ready
        implicitHeight: page.ready ? 64 : 0

        RaisedButton {
            objectName: "listButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            topInset: 0
            bottomInset: 0
            padding: 20
            cornerRadius: 0
            text: qsTrId("result_page.email_list_btn")
            colour: Theme.lightBlue
            onClicked: Navigation.push("/emails")
        }
        RaisedButton {
            objectName: "nextQuestionButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            topInset: 0
            bottomInset: 0
            padding: 20
            cornerRadius: 0
            text: qsTrId("result_page.next_question")
            colour: Theme.lightGreen
            onClicked: page.goToNextEmail()
        }
    }
}
