import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// The leaderboards: the community's, of every player who shares with it, and the viewer's
// organisation's, of its members who share with it. Which the viewer may see follows the
// viewer's own sharing choices; rows keep the order of the players' list (level, then score).
PageLayout {
    id: page
    objectName: "rankingPage"
    property var params: ({})
    title: qsTrId("hight_score_page.title")

    readonly property var viewer: UserController.currentUser
    readonly property bool sharesWithCommunity: viewer !== undefined && viewer !== null && viewer.communitySharing === true
    readonly property bool sharesWithOrganisation: viewer !== undefined && viewer !== null
                                                   && viewer.organisationSharing === true
    readonly property bool canSwitch: sharesWithCommunity && sharesWithOrganisation
    readonly property bool organisationBoard: canSwitch ? UserController.showOrganisationBoard : sharesWithOrganisation
    readonly property bool showsBoard: sharesWithCommunity || sharesWithOrganisation

    // The board on show; a player's rank is the position on it. Its query is open while the
    // page is, and fetches more rows as the list scrolls to its end.
    readonly property LeaderboardModel rows: LeaderboardModel {
        source: UserController
        board: !page.showsBoard ? LeaderboardModel.NoBoard
                                : page.organisationBoard ? LeaderboardModel.OrganisationBoard
                                                         : LeaderboardModel.CommunityBoard
        organisation: page.viewer ? page.viewer.organisation : ""
        viewerUid: page.viewer ? page.viewer.uid : ""
    }

    actions: [
        IconButton {
            objectName: "boardSwitch"
            visible: page.canSwitch
            iconName: page.organisationBoard ? "groups" : "account_balance"
            iconColor: Theme.barText
            label: page.organisationBoard ? qsTrId("hight_score_page.company_board_title")
                                          : qsTrId("hight_score_page.community_board_title")
            onClicked: UserController.changeHightScoreFilter()
        }
    ]

    // A card with a soft edge under it; outline, when given, rings the card (the viewer's
    // own row). The edge stays a hairline: a deeper one drew as a bar under the card.
    component ShadowCard: Item {
        id: card
        property color fill: Theme.surface
        property color shadow: Theme.grey
        property color outline: "transparent"
        default property alias content: inner.data
        implicitHeight: 64

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -1
            radius: 6
            color: card.shadow
            opacity: 0.5
        }
        Rectangle {
            id: inner
            anchors.fill: parent
            radius: 6
            color: card.fill
            border.width: card.outline.a > 0 ? 2 : 0
            border.color: card.outline
        }
    }

    // The right-hand column of the header and of every row: one width, so the headers stand
    // over their figures.
    readonly property real figuresWidth: 96

    component Circle: Rectangle {
        property alias text: circleText.text
        property alias bold: circleText.font.bold
        property alias textObjectName: circleText.objectName
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: Theme.primary
        PlainLabel {
            id: circleText
            anchors.centerIn: parent
            color: Theme.textOnPrimary
            font.pixelSize: 14
        }
    }

    PlainLabel {
        id: boardTitle
        objectName: "boardTitle"
        visible: page.showsBoard
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        anchors.leftMargin: 12
        // Which board this is; the organisation's name is the players' own text.
        text: page.organisationBoard
              ? qsTrId("hight_score_page.company_board_title")
                + (page.viewer && page.viewer.organisation ? " · " + page.viewer.organisation : "")
              : qsTrId("hight_score_page.community_board_title")
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: Theme.titleSize
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    ListView {
        id: board
        objectName: "board"
        anchors.fill: parent
        anchors.margins: 8
        anchors.topMargin: boardTitle.height + 16
        visible: page.showsBoard
        clip: true
        spacing: 6
        model: page.rows
        // The next rows of the board once the last are in view.
        onAtYEndChanged: if (atYEnd) page.rows.loadMore()
        onCountChanged: if (atYEnd) page.rows.loadMore()
        keyNavigationEnabled: true
        activeFocusOnTab: true
        ScrollBar.vertical: ScrollBar {}

        // The column names, once above the rows (not in every row's delegate, which would make
        // them for each row the list builds), while the board has rows.
        header: Item {
            width: ListView.view.width
            height: page.rows.count > 0 ? 64 + board.spacing : 0
            visible: page.rows.count > 0

            ShadowCard {
                objectName: "boardHeader"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 64
                fill: Theme.rankingHeader
                shadow: Theme.green
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    Circle { text: "#"; bold: true }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        PlainLabel { text: "Name"; font.bold: true; color: Theme.rankingHeaderText }
                        PlainLabel {
                            text: "Organisation"
                            font.bold: true
                            font.pixelSize: Theme.secondarySize
                            color: Theme.rankingHeaderText
                        }
                    }
                    ColumnLayout {
                        objectName: "headerFigures"
                        Layout.preferredWidth: page.figuresWidth
                        spacing: 0
                        PlainLabel {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: "Score"
                            font.bold: true
                            color: Theme.rankingHeaderText
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: "Level"
                            font.bold: true
                            font.pixelSize: Theme.secondarySize
                            color: Theme.rankingHeaderText
                        }
                    }
                }
            }
        }

        delegate: ShadowCard {
            id: entry
            required property int index
            required property int rank
            required property bool isViewer
            required property string name
            required property string organisation
            required property var score
            required property var level
            objectName: "userCard_" + entry.index
            width: ListView.view.width
            height: 64
            shadow: Theme.grey
            outline: entry.isViewer ? Theme.orange : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: rankCircle.text + ", " + entry.name + ", " + entry.organisation + ", "
                             + scoreLabel.text + ", " + levelLabel.text

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 12
                Circle {
                    id: rankCircle
                    textObjectName: "rank"
                    text: entry.isViewer ? "You" : AppInfo.fixed(entry.rank, 0)
                    bold: entry.isViewer
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    PlainLabel {
                        objectName: "playerName"
                        Layout.fillWidth: true
                        text: entry.name
                        elide: Text.ElideRight
                        font.weight: entry.isViewer ? Font.Bold : Font.Normal
                        color: Theme.text
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: entry.organisation
                        elide: Text.ElideRight
                        font.pixelSize: Theme.secondarySize
                        font.weight: entry.isViewer ? Font.Bold : Font.Normal
                        color: Theme.secondaryText
                    }
                }
                ColumnLayout {
                    objectName: "rowFigures"
                    Layout.preferredWidth: page.figuresWidth
                    spacing: 0
                    PlainLabel {
                        id: scoreLabel
                        objectName: "playerScore"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        text: AppInfo.rounded(entry.score) + "%"
                        font.weight: entry.isViewer ? Font.Bold : Font.Normal
                        color: Theme.text
                    }
                    PlainLabel {
                        id: levelLabel
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        text: "Level: " + AppInfo.fixed(entry.level, 0)
                        font.pixelSize: Theme.secondarySize
                        color: Theme.levelOnPage(entry.level)
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "noSharing"
        visible: !page.showsBoard
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 360)
        y: 20
        spacing: 10

        PlainLabel {
            objectName: "noSharingMessage"
            Layout.fillWidth: true
            text: qsTrId("hight_score_page.no_sharing_message")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 16
            color: Theme.text
        }
        RaisedButton {
            objectName: "changeSettingsButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("hight_score_page.no_sharing_button")
            onClicked: Navigation.push("/settings")
        }
    }
}
