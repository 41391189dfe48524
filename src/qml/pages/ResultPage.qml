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

    // The names of the catalogue records whose ids are in ids, in catalogue order, each
    // once; ids the catalogue does not know are left out.
    function namesOf(catalogue, idRole, ids) {
        const wanted = ids ? Array.from(ids) : []
        const names = []
        for (let row = 0; row < catalogue.count; ++row) {
            const record = catalogue.get(row)
            if (wanted.indexOf(record[idRole]) >= 0)
                names.push(record.name)
        }
        return names
    }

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

    readonly property var reasonCatalogue: PhishingReasonController.phishingReasons
    readonly property var typeCatalogue: PhishingTypeController.phishingTypes
    // Read again whenever a catalogue is delivered anew.
    readonly property var playerReasons: { reasonCatalogue.count; return ready ? namesOf(reasonCatalogue, "phishingReasonId", answer.phishingReasons) : [] }
    readonly property var correctReasons: { reasonCatalogue.count; return ready ? namesOf(reasonCatalogue, "phishingReasonId", email.reasons) : [] }
    readonly property var playerTypes: { typeCatalogue.count; return ready ? namesOf(typeCatalogue, "phishingTypeId", answer.phishingTypes) : [] }
    readonly property var correctTypes: { typeCatalogue.count; return ready ? namesOf(typeCatalogue, "phishingTypeId", email.phishingTypes) : [] }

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
            objectName: "errorBackButton"
            iconName: "arrow_back"
            label: "Back"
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
            QuestionText {
                objectName: "resultDuration"
                Layout.fillWidth: true
                key: "result_page.duration"
                text: qsTrId(key) + ": " + (page.ready ? AppInfo.fixed(Number(page.answer.duration), 0) : "") + " "
                      + qsTrId("result_page.seconds")
                color: Theme.text
            }

            ResultSection {
                objectName: "verdictSection"
                Layout.fillWidth: true
                questionKey: "level0.question"
                compare: true
                // An answer stored without a verdict has nothing to show on the player's side.
                playerValues: page.ready && page.answer.isPhishingEmail !== undefined && page.answer.isPhishingEmail !== null
                              ? [String(page.answer.isPhishingEmail === true)] : []
                correctValues: page.ready ? [String(page.listOf(page.email.problemZones).length > 0)] : []
            }
            ResultSection {
                objectName: "zonesSection"
                Layout.fillWidth: true
                visible: page.answerLevel >= 0 && page.answerLevel <= 3
                questionKey: "level1.question"
                compare: page.answerLevel >= 1
                playerValues: page.ready ? page.listOf(page.answer.problemZones) : []
                correctValues: page.ready ? page.listOf(page.email.problemZones) : []
            }
            ResultSection {
                objectName: "reasonsSection"
                Layout.fillWidth: true
                visible: page.answerLevel >= 0 && page.answerLevel <= 3
                questionKey: "level2.question"
                compare: page.answerLevel >= 2
                playerValues: page.playerReasons
                correctValues: page.correctReasons
            }
            ResultSection {
                objectName: "typesSection"
                Layout.fillWidth: true
                visible: page.answerLevel >= 0 && page.answerLevel <= 3
                questionKey: "level3.question"
                compare: page.answerLevel >= 3
                playerValues: page.playerTypes
                correctValues: page.correctTypes
            }

            Button {
                objectName: "learnMoreButton"
                flat: true
                text: qsTrId("result_page.learn_more")
                Material.foreground: Theme.primary
                activeFocusOnTab: true
                Accessible.name: text
                onClicked: Navigation.push("/training")
            }
        }
    }

    bottomBar: RowLayout {
        spacing: 0
        visible: page.ready
        implicitHeight: page.ready ? 64 : 0

        Button {
            objectName: "listButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            topInset: 0
            bottomInset: 0
            padding: 20
            text: qsTrId("result_page.email_list_btn")
            Material.background: Theme.lightBlue
            Material.foreground: "white"
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: Navigation.push("/emails")
        }
        Button {
            objectName: "nextQuestionButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            topInset: 0
            bottomInset: 0
            padding: 20
            text: qsTrId("result_page.next_question")
            Material.background: Theme.lightGreen
            Material.foreground: "white"
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: page.goToNextEmail()
        }
    }
}
