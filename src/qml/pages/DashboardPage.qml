import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The home screen: the player's level score on the gauge, the way into the mailbox and the
// games still to come. It only shows the player's document, so it follows every delivery.
PageLayout {
    id: page
    objectName: "dashboardPage"
    property var params: ({})

    readonly property var player: UserController.currentUser
    readonly property int level: player ? player.level : 0
    readonly property color levelColour: Levels.colour(level)

    menu: true
    title: player ? player.name : qsTrId("rotation_icon.fetching_data")

    BusyIndicator {
        objectName: "dashboardLoading"
        anchors.centerIn: parent
        visible: page.player === undefined
        running: visible
    }

    Flickable {
        id: scroller
        objectName: "dashboardScroller"
        anchors.fill: parent
        visible: page.player !== undefined
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 16)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width
            // Centred while everything fits; from the top once the page scrolls.
            y: Math.max(8, (scroller.height - implicitHeight) / 2)
            spacing: 0

            ScoreGauge {
                objectName: "scoreGauge"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(scroller.width - 50, 320)
                Layout.preferredHeight: implicitHeight
                score: page.player ? page.player.score : 0
                level: page.level
            }

            PlainLabel {
                objectName: "levelProgress"
                Layout.fillWidth: true
                Layout.leftMargin: 40
                Layout.rightMargin: 40
                Layout.topMargin: 4
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The way to the next level; nothing at the highest level.
                text: {
                    const p = UserController.levelProgress
                    if (!page.player || p.answers === undefined)
                        return ""
                    return qsTrId("dashboard_page.level_progress")
                        .arg(AppInfo.fixed(p.answers, 0)).arg(AppInfo.fixed(p.window, 0))
                        .arg(AppInfo.fixed(p.average, 0)).arg(AppInfo.fixed(p.needed, 0))
                }
                color: Theme.secondaryText
                font.pixelSize: Theme.secondarySize
            }

            RaisedButton {
                id: startButton
                objectName: "startButton"
                Layout.fillWidth: true
                Layout.leftMargin: 40
                Layout.rightMargin: 40
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                Layout.preferredHeight: 50
                focus: true
                colour: page.levelColour
                text: qsTrId("dashboard_page.start_button")
                onClicked: Navigation.push("/emails")

                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    Icon { name: "play_arrow"; color: startButton.textColour; size: 26 }
                    PlainText {
                        text: startButton.text
                        font: startButton.font
                        color: startButton.textColour
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            // Answers given while the store could not be reached wait in the outbox; the
            // player sees they are kept, not lost.
            RowLayout {
                objectName: "waitingAnswers"
                visible: OutboxController.waitingAnswers > 0
                Layout.alignment: Qt.AlignHCenter
                Layout.leftMargin: 40
                Layout.rightMargin: 40
                spacing: 6
                Icon { name: "cloud_upload"; color: Theme.secondaryText; size: 18 }
                PlainText {
                    objectName: "waitingAnswersText"
                    Layout.maximumWidth: scroller.width - 104
                    text: qsTrId("dashboard_page.answers_waiting").arg(OutboxController.waitingAnswersText)
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.secondarySize
                    wrapMode: Text.Wrap
                }
            }

            PlainText {
                objectName: "otherGamesTitle"
                Layout.topMargin: 20
                Layout.bottomMargin: 5
                Layout.alignment: Qt.AlignHCenter
                text: qsTrId("dashboard_page.other_game_title")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
            }

            Repeater {
                // Announced, not available yet; the labels are the games' own names.
                model: [
                    { name: "malwareButton", label: "Malware", icon: "bug_report" },
                    { name: "webAttackButton", label: "Web Attack", icon: "web" },
                    { name: "identityThiefButton", label: "Identity Thief", icon: "verified_user" }
                ]
                delegate: BigButton {
                    required property var modelData
                    objectName: modelData.name
                    Layout.fillWidth: true
                    Layout.leftMargin: 80
                    Layout.rightMargin: 80
                    Layout.topMargin: 5
                    Layout.bottomMargin: 5
                    label: modelData.label
                    iconName: modelData.icon
                    onClicked: NoticeQueue.show(modelData.label, "Coming soon ...")
                }
            }
        }
    }
}
