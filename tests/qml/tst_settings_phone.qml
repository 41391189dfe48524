import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// On a phone the settings screen also chooses how often the game reminds the player.
TestCase {
    id: testCase
    name: "SettingsOnAPhone"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root
    property var page

    function initTestCase() {
        TestGame.startReminders()
        // A new account's default is none of the four options.
        TestGame.addPlayer("phone", { frequency: "frequency.weekly.name" })
        TestGame.signInAs("phone")
    }

    // Temporary objects last one test function: each test opens the page anew.
    function init() {
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/settings")
        tryVerify(() => root.currentPage && root.currentPage.objectName === "settingsPage" && !root.stack.busy)
        page = root.currentPage
    }

    function selectedFrequencies() {
        return GameConstants.frequencyOptions
            .filter(option => findChild(page, "frequency_" + option.value).selected)
            .map(option => option.value)
    }

    function test_aNewAccountHasNoFrequencyChosen() {
        verify(findChild(page, "frequencyCard").visible)
        compare(selectedFrequencies(), [])
    }

    function test_choosingAFrequencyWritesItAndSchedules_data() {
        return [
            { tag: "daily", value: "frequency.daily", line: "Daily" },
            { tag: "monthly", value: "frequency.monthly", line: "Monthly" },
            { tag: "never", value: "frequency.never", line: "" }
        ]
    }

    function test_choosingAFrequencyWritesItAndSchedules(data) {
        TestGame.clearLog()
        const entry = findChild(page, "frequency_" + data.value)
        mouseClick(entry)
        tryVerify(() => TestGame.player("phone").frequency === data.value)
        tryVerify(() => selectedFrequencies().length === 1 && selectedFrequencies()[0] === data.value)
        const scheduleLines = TestGame.logLines().filter(l => ["Daily", "Weekly", "Monthly"].indexOf(l) >= 0)
        compare(scheduleLines, data.line ? [data.line] : [], TestGame.logLines().join("\n"))
    }
}
