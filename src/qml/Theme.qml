pragma Singleton
import QtQuick
import Hookwarden

// The two themes of the game; ThemeController chooses which applies.
QtObject {
    readonly property bool dark: ThemeController.darkModeOn

    readonly property string fontFamily: "Manrope"
    // The Material Icons font, bundled under a family of the game's own (src/CMakeLists.txt).
    readonly property string iconFamily: "Hookwarden Icons"

    // Every colour comes from the theme table (theme_palette.cpp), whose pairs are checked
    // for contrast in both themes.
    readonly property var colours: ThemeController.colours
    readonly property color primary: colours.primary
    readonly property color secondary: colours.secondary
    readonly property color icon: colours.icon
    readonly property color noticeBackground: colours.noticeBackground
    readonly property color noticeText: colours.noticeText
    readonly property color textFieldBorder: colours.textFieldBorder
    readonly property color textFieldError: colours.error

    readonly property color background: colours.background
    readonly property color text: colours.text
    readonly property color surface: colours.surface
    readonly property color dialogSurface: colours.dialogSurface
    readonly property color error: colours.error
    readonly property color textOnPrimary: colours.textOnPrimary
    // White text on the coloured fills below.
    readonly property color textOnColour: colours.textOnColour
    readonly property color focusRing: colours.focusRing
    readonly property color focusHalo: colours.focusHalo
    // The title bar and the tab bars under it.
    readonly property color bar: colours.bar
    readonly property color barText: colours.barText
    // The count-down's ring when time is nearly out.
    readonly property color hurry: colours.hurry
    readonly property color scrim: colours.scrim

    readonly property int displaySize: 20
    readonly property int titleSize: 16
    readonly property int bodySize: 16
    readonly property int secondarySize: 14
    readonly property int smallSize: 12
    readonly property int buttonSize: 15
    readonly property int radius: 8

    // Colours the pages name by meaning rather than by value.
    readonly property color red: colours.red
    readonly property color redAccent: colours.poorText
    readonly property color green: colours.green
    readonly property color green400: colours.green
    readonly property color lightGreen: colours.lightGreen
    readonly property color lightBlue: colours.lightBlue
    readonly property color orange: colours.orange
    readonly property color amber: colours.amber
    readonly property color grey: colours.grey
    readonly property color neutral: colours.neutral
    readonly property color secondaryText: colours.secondaryText
    // A score read as text: good, or poor.
    readonly property color goodText: colours.goodText
    readonly property color poorText: colours.poorText
    readonly property color rankingHeader: colours.rankingHeader
    readonly property color rankingHeaderText: colours.rankingHeaderText

    // The level's colour for text and marks on the page of this theme.
    function levelOnPage(level) {
        return Levels.colourOnPage(level, dark)
    }
}
