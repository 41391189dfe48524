import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// "Show me": the answered e-mail with its red flags (or, for a legitimate e-mail, its signs
// of safety) outlined where they are, each link's real address beside its text. The player
// steps through the flags with the buttons or the arrow keys; the card at the bottom says
// what the current one is and whether the answer found it.
PageLayout {
    id: page
    objectName: "showMePage"

    property var params: ({})
    readonly property string emailId: params && params.emailId ? String(params.emailId) : ""
    property var email
    property var answer
    readonly property bool ready: email !== undefined
    // Made again when the knowledge base arrives after the page.
    readonly property var flags: {
        PhishingReasonController.phishingReasons.count
        PhishingTypeController.phishingTypes.count
        return ready ? EmailReader.flags(email, answer) : []
    }
    property int currentFlag: 0
    readonly property var current: currentFlag >= 0 && currentFlag < flags.length ? flags[currentFlag] : undefined

    function lookUp() {
        if (email === undefined)
            email = EmailsController.emailById(emailId)
        if (answer === undefined)
            answer = AnswersController.answerByEmailId(emailId)
    }

    function step(by) {
        if (flags.length === 0)
            return
        currentFlag = Math.max(0, Math.min(flags.length - 1, currentFlag + by))
    }

    // Brings the current flag's zone into sight.
    function reveal() {
        if (!current)
            return
        const area = emailView.zoneRect(current.zone)
        const top = Math.max(0, area.y - 24)
        const bottom = area.y + Math.min(area.height, flick.height - 48) + 24
        if (top < flick.contentY)
            flick.contentY = top
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(top, Math.max(0, flick.contentHeight - flick.height))
    }

    onCurrentFlagChanged: Qt.callLater(reveal)
    Component.onCompleted: {
        lookUp()
        forceActiveFocus()
    }

    Connections {
        target: EmailsController
        enabled: page.email === undefined
        function onAllEmailsChanged() { page.lookUp() }
    }
    Connections {
        target: AnswersController
        enabled: page.answer === undefined
        function onAnswersChanged() { page.lookUp() }
    }

    focus: true
    Keys.onRightPressed: step(1)
    Keys.onDownPressed: step(1)
    Keys.onLeftPressed: step(-1)
    Keys.onUpPressed: step(-1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) {
            currentFlag = 0
            event.accepted = true
        } else if (event.key === Qt.Key_End) {
            currentFlag = Math.max(0, flags.length - 1)
            event.accepted = true
        }
    }

    title: qsTrId("show_me.title")

    ErrorPage {
        anchors.fill: parent
        visible: !page.ready
        message: qsTrId("result_page.error_page_message")
        leading: IconButton {
            iconName: "arrow_back"
            label: "Back"
            onClicked: Navigation.pop()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: page.ready
        contentHeight: emailView.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        EmailView {
            id: emailView
            x: 6
            y: 8
            width: flick.width - 12
            height: implicitHeight
            email: page.email
            user: UserController.currentUser
            flags: page.flags
            currentFlag: page.currentFlag
        }
    }

    bottomBar: Rectangle {
        objectName: "flagCard"
        visible: page.ready
        implicitHeight: page.ready ? cardColumn.implicitHeight + 20 : 0
        color: Theme.noticeBackground

        ColumnLayout {
            id: cardColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                PlainLabel {
                    objectName: "flagPosition"
                    text: page.flags.length > 0
                          ? AppInfo.fixed(page.currentFlag + 1, 0) + " / " + AppInfo.fixed(page.flags.length, 0)
                          : ""
                    color: Theme.noticeText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.secondarySize
                    font.bold: true
                }
                PlainLabel {
                    objectName: "flagZone"
                    Layout.fillWidth: true
                    text: !page.current ? ""
                          : page.current.zone === "Other" ? qsTrId("show_me.whole_email") : qsTrId(page.current.zone)
                    elide: Text.ElideRight
                    color: Theme.noticeText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.secondarySize
                }
                PlainLabel {
                    objectName: "flagFound"
                    visible: page.current !== undefined && page.current.found !== undefined && page.current.found !== null
                    text: !visible ? "" : page.current.found ? qsTrId("show_me.found") : qsTrId("show_me.missed")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 3
                    bottomPadding: 3
                    background: Rectangle {
                        radius: 10
                        color: page.current && page.current.found ? "#2E7D32" : "#C62828"
                    }
                }
            }
            PlainText {
                objectName: "flagTitle"
                Layout.fillWidth: true
                text: page.flags.length === 0 ? qsTrId("show_me.no_flags") : page.current ? qsTrId(page.current.title) : ""
                color: Theme.noticeText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.bold: true
                wrapMode: Text.Wrap
            }
            PlainText {
                objectName: "flagDescription"
                Layout.fillWidth: true
                visible: text !== ""
                text: page.current && page.current.description ? qsTrId(page.current.description) : ""
                color: Theme.noticeText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.secondarySize
                wrapMode: Text.Wrap
            }
            // The words the clue sits in, as the e-mail writes them.
            PlainText {
                objectName: "flagAnchors"
                Layout.fillWidth: true
                visible: text !== ""
                text: page.current && page.current.anchors && page.current.anchors.length > 0
                      ? EmailReader.wholeAddresses("“" + page.current.anchors.join("”  “") + "”") : ""
                color: "#FFE082"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.secondarySize
                font.italic: true
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Button {
                    objectName: "previousFlagButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTrId("show_me.previous")
                    enabled: page.currentFlag > 0
                    activeFocusOnTab: true
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: page.step(-1)
                }
                Button {
                    objectName: "nextFlagButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTrId("show_me.next")
                    enabled: page.currentFlag < page.flags.length - 1
                    highlighted: true
                    activeFocusOnTab: true
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: page.step(1)
                }
            }
        }
    }
}
