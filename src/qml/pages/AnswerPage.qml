import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The phishing verdict in detail, above level 0: the problem zones (level 1), the reasons
// (level 2) and, on a second tab, the phishing types (level 3), under what was left of the
// e-mail page's count-down.
PageLayout {
    id: page
    objectName: "answerPage"

    property var params: ({})
    readonly property string emailId: params && params.emailId ? String(params.emailId) : ""
    // The e-mail page's seconds left; the router lets only whole numbers through.
    readonly property int budget: {
        const seconds = params ? parseInt(params.duration, 10) : NaN
        return isNaN(seconds) || seconds < 0 ? 0 : seconds
    }
    property var email
    property int level: 1
    property bool submitted: false
    readonly property bool onScreen: StackView.status === StackView.Active
    readonly property int currentTab: tabs.currentIndex

    // The level-3 page's tabs: 0 the reasons, 1 the phishing types.
    function selectTab(index) {
        tabs.currentIndex = Math.max(0, Math.min(1, index))
    }

    function submit(duration) {
        if (submitted)
            return
        const result = AnswerFlow.submitFromAnswerPage(emailId, duration)
        if (!result.submitted)
            return
        submitted = true
        // A level advance has already replaced every page.
        if (result.levelUp)
            return
        const stack = StackView.view
        const below = stack && StackView.index > 0 ? stack.get(StackView.index - 1) : null
        if (below && below.objectName === "emailPage" && below.emailId === emailId) {
            Navigation.pop()
            below.showScoreDialog(result.score, true)
        } else {
            Navigation.replaceCurrent("/results/" + encodeURIComponent(emailId))
        }
    }

    function submitNow() {
        submit(budget - parseInt(timerClock.remainDuration(), 10))
    }

    function showReason(reason) {
        info.show(qsTrId(reason.name),
                  reason.description ? qsTrId(reason.description) : qsTrId("answer_page.no_description"),
                  qsTrId("answer_page.example") + " " + (reason.example ? qsTrId(reason.example) : qsTrId("answer_page.no_example")),
                  [])
    }

    function showType(type) {
        info.show(qsTrId(type.name), qsTrId(type.description), "", type.references ? Array.from(type.references) : [])
    }

    Component.onCompleted: {
        const user = UserController.currentUser
        level = user ? Number(user.level) : 1
        email = EmailsController.emailById(emailId)
    }

    Connections {
        target: EmailsController
        enabled: page.email === undefined
        function onAllEmailsChanged() { page.email = EmailsController.emailById(page.emailId) }
    }

    // The error page below brings its own title bar.
    Binding {
        target: page.header
        property: "visible"
        value: page.email !== undefined
    }

    titleItem: RowLayout {
        anchors.fill: parent
        spacing: 8
        PlainLabel {
            Layout.fillWidth: true
            text: qsTrId("answer_page.back_to_email_btn")
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TimerClock {
            id: timerClock
            objectName: "timerClock"
            Layout.rightMargin: 8
            duration: page.budget
            running: page.onScreen && !page.submitted && page.email !== undefined
            // Out of time: what is chosen so far counts, with the whole budget spent.
            onCompleted: page.submit(page.budget)
        }
    }

    property Item levelThreeTabs: TabBar {
        id: tabs
        objectName: "answerTabs"
        Material.background: Theme.primary
        Material.foreground: Theme.text
        Material.accent: Theme.textOnPrimary
        PageTab { objectName: "reasonsTab"; text: qsTrId("training_page.phishing_reasons_tab") }
        PageTab { objectName: "typesTab"; text: qsTrId("training_page.phishing_types_tab") }
    }
    tabBar: email !== undefined && Levels.asks(level, Levels.Types) ? levelThreeTabs : null

    floatingActionButton: RoundButton {
        objectName: "submitButton"
        visible: page.email !== undefined
        enabled: !page.submitted
        height: 56
        radius: 16
        leftPadding: 20
        rightPadding: 20
        activeFocusOnTab: true
        Material.background: Theme.primary
        Material.foreground: Theme.textOnPrimary
        Material.elevation: 6
        text: qsTrId("answer_page.submit_answer_btn")
        Accessible.name: text
        contentItem: RowLayout {
            spacing: 8
            Icon {
                name: "send"
                color: Theme.textOnPrimary
                size: 20
            }
            PlainLabel {
                text: qsTrId("answer_page.submit_answer_btn")
                color: Theme.textOnPrimary
                font.pixelSize: Theme.buttonSize
                font.weight: Font.DemiBold
            }
        }
        onClicked: page.submitNow()
    }

    ErrorPage {
        anchors.fill: parent
        visible: page.email === undefined
        message: qsTrId("answer_page.email_null")
        // Inside this page the error page cannot see the router; the way back is given here.
        leading: IconButton {
            objectName: "errorBackButton"
            iconName: "arrow_back"
            label: qsTrId("tooltip.back")
            onClicked: Navigation.pop()
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: 0
        visible: page.email !== undefined

        AnswerZonesView {
            anchors.fill: parent
            visible: !Levels.asks(page.level, Levels.Reasons)
        }

        StackLayout {
            anchors.fill: parent
            visible: Levels.asks(page.level, Levels.Reasons)
            currentIndex: Levels.asks(page.level, Levels.Types) ? tabs.currentIndex : 0

            AnswerReasonsView {
                onInfoRequested: reason => page.showReason(reason)
            }
            AnswerTypesView {
                onInfoRequested: type => page.showType(type)
            }
        }
    }

    InfoNotice {
        id: info
    }
}
