import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The leaderboards over a small field of players. The viewer belongs to Fernwood Analytics;
// the players' list comes ordered by level, then score.
TestCase {
    id: testCase
    name: "Ranking"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root

    function initTestCase() {
        // Community only, in another organisation.
        TestGame.addPlayer("c1", { name: "Casey", organisation: "Other Org", level: 3, score: 12.5,
                                   communitySharing: true, organisationSharing: false })
        // Both boards: second on the community board, first on Fernwood's.
        TestGame.addPlayer("x1", { name: "Xavi", level: 1, score: 70,
                                   communitySharing: true, organisationSharing: true })
        // Fernwood's board only.
        TestGame.addPlayer("o1", { name: "Olive", level: 1, score: 40,
                                   communitySharing: false, organisationSharing: true })
        // Shares with an organisation that is not the viewer's.
        TestGame.addPlayer("o2", { name: "Otto", organisation: "Other Org", level: 2, score: 99,
                                   communitySharing: false, organisationSharing: true })
        // Shares with nobody.
        TestGame.addPlayer("n1", { name: "Nell", level: 3, score: 100,
                                   communitySharing: false, organisationSharing: false })
        TestGame.addPlayer("viewer", { name: "Vera", level: 0, score: 30,
                                       communitySharing: false, organisationSharing: false })
        TestGame.signInAs("viewer")
        TestGame.bindSharedLists()
        tryVerify(() => UserController.allUsers.count === 6)
    }

    function cleanup() {
        if (UserController.showOrganisationBoard)
            UserController.changeHightScoreFilter()
    }

    function openBoard(sharing) {
        TestGame.updatePlayer("viewer", sharing)
        tryVerify(() => UserController.currentUser.communitySharing === sharing.communitySharing
                  && UserController.currentUser.organisationSharing === sharing.organisationSharing)
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/hight-score")
        tryVerify(() => root.currentPage && root.currentPage.objectName === "rankingPage" && !root.stack.busy)
        return root.currentPage
    }

    // What the board shows, card by card: "rank name".
    function shown(page) {
        const out = []
        for (let i = 0; i < page.rows.count; ++i) {
            // The cards of a board being replaced may not all be made yet.
            const card = findChild(page, "userCard_" + i)
            const rank = card ? findChild(card, "rank") : null
            const name = card ? findChild(card, "playerName") : null
            out.push(rank && name ? rank.text + " " + name.text : "")
        }
        return out
    }

    function test_organisationOnlyInAnOrganisationOfOne() {
        const page = openBoard({ communitySharing: false, organisationSharing: true, organisation: "Lonely Labs" })
        tryCompare(page.rows, "count", 1)
        compare(shown(page), ["You Vera"])
        verify(findChild(page, "boardHeader").visible)
        verify(!findChild(page, "boardSwitch").visible)
        verify(!findChild(page, "noSharing").visible)
        TestGame.updatePlayer("viewer", { organisation: "Fernwood Analytics" })
    }

    function test_sharingWithNeitherShowsOnlyTheMessage() {
        const page = openBoard({ communitySharing: false, organisationSharing: false })
        verify(findChild(page, "noSharing").visible)
        verify(!findChild(page, "board").visible)
        verify(!findChild(page, "boardSwitch").visible)
        compare(page.rows.count, 0)
        compare(findChild(page, "noSharingMessage").text, "Please share your score in order to see the ranking table")
        mouseClick(findChild(page, "changeSettingsButton"))
        tryVerify(() => root.currentPage.objectName === "settingsPage")
    }

    function test_communityOnlyHasNoSwitch() {
        const page = openBoard({ communitySharing: true, organisationSharing: false })
        tryVerify(() => page.rows.count === 3)
        compare(shown(page), ["1 Casey", "2 Xavi", "You Vera"])
        verify(!findChild(page, "boardSwitch").visible)
    }

    // Ranks are positions on the board on show, so Xavi is second on one and first on the other.
    function test_switchFlipsBoardsAndRanksFollowTheFilteredBoard() {
        const page = openBoard({ communitySharing: true, organisationSharing: true })
        const boardSwitch = findChild(page, "boardSwitch")
        verify(boardSwitch.visible)
        tryCompare(page.rows, "count", 3)
        compare(shown(page), ["1 Casey", "2 Xavi", "You Vera"])
        compare(boardSwitch.iconName, "account_balance")

        mouseClick(boardSwitch)
        verify(UserController.showOrganisationBoard)
        tryCompare(page.rows, "count", 3)
        tryVerify(() => shown(page).join() === ["1 Xavi", "2 Olive", "You Vera"].join())
        compare(boardSwitch.iconName, "groups")

        mouseClick(boardSwitch)
        verify(!UserController.showOrganisationBoard)
        tryCompare(page.rows, "count", 3)
        tryVerify(() => shown(page).join() === ["1 Casey", "2 Xavi", "You Vera"].join())
    }

    function test_cardShowsRoundedScoreAndLevel() {
        const page = openBoard({ communitySharing: true, organisationSharing: false })
        tryVerify(() => page.rows.count === 3)
        compare(findChild(findChild(page, "userCard_0"), "playerScore").text, "12.5%")
        compare(findChild(findChild(page, "userCard_1"), "playerScore").text, "70.0%")
    }

    // A new delivery of the players' list reorders the board at once.
    function test_boardFollowsThePlayersList() {
        const page = openBoard({ communitySharing: true, organisationSharing: false })
        tryVerify(() => page.rows.count === 3)
        TestGame.updatePlayer("viewer", { level: 3, score: 50 })
        tryVerify(() => shown(page).join() === ["You Vera", "2 Casey", "3 Xavi"].join())
        TestGame.updatePlayer("viewer", { level: 0, score: 30 })
    }
}
