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
        const stack = StackView.view
        const below = stack && StackView.index > 0 ? stack.get(StackView.index - 1) : null
        if (below && below.objectName === "emailPage" && below.emailId === emailId) {
            // The score shows on the e-mail page, and leads on to a new level if one came.
            Navigation.pop()
            below.showScoreDialog(result.score, true, false, result.nextLevelRoute)
        } else if (result.levelUp) {
            Navigation.replaceAll(result.nextLevelRoute)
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
            duration: page.budget
            running: page.onScreen && !page.submitted && page.email !== undefined
            // Out of time: what is chosen so far counts, with the whole budget spent.
            onCompleted: page.submit(page.budget)
        }
    }

    property Item levelThreeTabs: PageTabBar {
        id: tabs
        objectName: "answerTabs"
        PageTabButton {
            objectName: "reasonsTab"
            text: qsTrId("training_page.phishing_reasons_tab")
            Accessible.name: text
        }
        PageTabButton {
            objectName: "typesTab"
            text: qsTrId("training_page.phishing_types_tab")
            Accessible.name: text
        }
    }
    tabBar: email !== undefined && Levels.asks(level, Levels.Types) ? levelThreeTabs : null

    floatingActionButton: IconLabelButton {
        objectName: "submitButton"
        visible: page.email !== undefined
        enabled: !page.submitted
        height: 56
        cornerRadius: 16
        iconName: "send"
        label: qsTrId("answer_page.submit_answer_btn")
        onClicked: page.submitNow()
    }

    ErrorPage {
        anchors.fill: parent
        visible: page.email === undefined
        message: qsTrId("answer_page.email_null")
        // Inside this page the error page cannot see the router; the way back is given here.
        leading: IconButton {
            iconColor: Theme.barText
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
            endSpace: page.floatingActionButton.height + 16
            anchors.fill: parent
            visible: !Levels.asks(page.level, Levels.Reasons)
        }

        StackLayout {
            anchors.fill: parent
            visible: Levels.asks(page.level, Levels.Reasons)
            currentIndex: Levels.asks(page.level, Levels.Types) ? tabs.currentIndex : 0

            AnswerReasonsView {
                endSpace: page.floatingActionButton.height + 16
                onInfoRequested: reason => page.showReason(reason)
            }
            AnswerTypesView {
                endSpace: page.floatingActionButton.height + 16
                onInfoRequested: type => page.showType(type)
            }
        }
    }

    InfoNotice {
        id: info
    }
}
