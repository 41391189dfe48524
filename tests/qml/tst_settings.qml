import QtQuick
import QtTest
import Hookwarden
import HookwardenTest

// The settings screen writes each choice into the player's document and shows what the
// document holds.
TestCase {
    id: testCase
    name: "Settings"
    width: 417
    height: 732
    visible: true
    when: windowShown

    Component { id: rootComponent; AppRoot { width: 417; height: 732 } }

    property var root
    property var page

    function initTestCase() {
        TestGame.addPlayer("plain", { theme: "light", playerProfile: "registered_email" })
        TestGame.addPlayer("fresh", { theme: "light", playerProfile: "registered_email" })
        TestGame.addPlayer("custom", { theme: "light", playerProfile: "email_template",
                                       customProfile: { name: "Robin Vale", email: "robin.vale@example.org" } })
    }

    function openAs(uid) {
        TestGame.signInAs(uid)
        root = createTemporaryObject(rootComponent, testCase)
        Navigation.push("/settings")
        tryVerify(() => root.currentPage && root.currentPage.objectName === "settingsPage" && !root.stack.busy)
        page = root.currentPage
        return page
    }

    // Tabs lay out on the next polish; clicks must wait for it.
    function showTab(index) {
        page.selectTab(index)
        waitForRendering(page)
    }

    function cleanup() {
        ThemeController.setThemeMode("light")
        LanguageController.updateLanguage("en")
        for (const uid of ["plain", "fresh", "custom"])
            TestGame.updatePlayer(uid, { theme: "light", language: "en" })
    }

    function test_desktopShowsOnlyThemeAndLanguage() {
        openAs("plain")
        verify(findChild(page, "themeCard").visible)
        verify(findChild(page, "languageCard").visible)
        verify(!findChild(page, "frequencyCard").visible)
    }

    function test_darkSwitchesAtOnceAndIsWritten() {
        openAs("plain")
        TestGame.clearLog()
        mouseClick(findChild(page, "segment_dark"))
        // Before any delivery of the document.
        compare(ThemeController.theme, "dark")
        verify(Theme.dark)
        compare(TestGame.preference("theme"), "dark")
        tryVerify(() => TestGame.player("plain").theme === "dark")
        verify(TestGame.logLines().indexOf("New theme: dark") >= 0, TestGame.logLines().join("\n"))
        compare(findChild(page, "themeSelector").selectedKey, "dark")
    }

    function test_languageIsWrittenAndTheMailboxFollows() {
        openAs("plain")
        tryVerify(() => EmailsController.allEmails.count > 0)
        compare(EmailsController.allEmails.get(0).language, "en")
        const picker = findChild(page, "languagePicker")
        const french = AppInfo.languageOptions.findIndex(option => option.key === "fr")
        picker.activated(french)
        compare(LanguageController.language, "fr")
        compare(TestGame.preference("language"), "fr")
        tryVerify(() => TestGame.player("plain").language === "fr")
        tryVerify(() => EmailsController.allEmails.count === 2 && EmailsController.allEmails.get(0).language === "fr")
        compare(picker.displayText, "Français")
        compare(findChild(page, "generalTab").text, "Général")
    }

    function test_sharingBoxesWriteTheirFlag_data() {
        return [
            { tag: "community", name: "communitySharing" },
            { tag: "organisation", name: "organisationSharing" },
            { tag: "toolbox", name: "tolvexSharing" }
        ]
    }

    // The box moves when the document comes back with the new value.
    function test_sharingBoxesWriteTheirFlag(data) {
        openAs("plain")
        showTab(1)
        const box = findChild(page, data.name + "Box")
        const before = TestGame.player("plain")[data.name] === true
        compare(box.checked, before)
        mouseClick(box)
        tryVerify(() => TestGame.player("plain")[data.name] === !before)
        tryCompare(box, "checked", !before)
        mouseClick(box)
        tryVerify(() => TestGame.player("plain")[data.name] === before)
        tryCompare(box, "checked", before)
    }

    function test_customisedProfileChoice_data() {
        return [
            { tag: "player without a custom profile opens the dialog", uid: "fresh", opens: true },
            { tag: "player with a custom profile only writes the choice", uid: "custom", opens: false }
        ]
    }

    function test_customisedProfileChoice(data) {
        openAs(data.uid)
        showTab(2)
        const dialog = findChild(page, "customProfileDialog")
        mouseClick(findChild(page, "profile_custom_profile"))
        tryVerify(() => TestGame.player(data.uid).playerProfile === "custom_profile")
        tryCompare(findChild(page, "profile_custom_profile"), "selected", true)
        if (data.opens)
            tryCompare(dialog, "opened", true)
        else
            verify(!dialog.visible)
        dialog.close()
        TestGame.updatePlayer(data.uid, { playerProfile: "email_template" })
    }

    function test_customProfileDialogShowsTheStoredProfileAsLabels() {
        openAs("custom")
        page.openCustomProfileDialog()
        const dialog = findChild(page, "customProfileDialog")
        tryCompare(dialog, "opened", true)
        compare(findChild(page, "customNameInput").label, "Robin Vale")
        compare(findChild(page, "customEmailInput").label, "robin.vale@example.org")
        compare(findChild(page, "customNameInput").text, "")
        dialog.close()
    }

    function test_customProfileIsSavedOnlyWhenValid() {
        openAs("plain")
        page.openCustomProfileDialog()
        const dialog = findChild(page, "customProfileDialog")
        tryCompare(dialog, "opened", true)
        compare(findChild(page, "customNameInput").label, "Name")

        dialog.nameText = "-"
        dialog.emailText = "someone@nowhere"
        TestGame.clearLog()
        mouseClick(findChild(page, "saveCustomProfileButton"))
        verify(TestGame.logLines().indexOf("Not validate") >= 0)
        verify(dialog.visible)
        verify(findChild(page, "customEmailInput").message.length > 0)
        verify(findChild(page, "customNameInput").message.length > 0)
        TestGame.settle()
        verify(!TestGame.player("plain").customProfile)

        dialog.nameText = "Sam Quill"
        dialog.emailText = "sam.quill@example.co.uk"
        mouseClick(findChild(page, "saveCustomProfileButton"))
        tryCompare(dialog, "visible", false)
        tryVerify(() => !!TestGame.player("plain").customProfile)
        compare(TestGame.player("plain").customProfile.name, "Sam Quill")
        compare(TestGame.player("plain").customProfile.email, "sam.quill@example.co.uk")
    }
}
