pragma Singleton
import QtQuick
import Hookwarden

// The two themes of the game; ThemeController chooses which applies.
QtObject {
    readonly property bool dark: ThemeController.darkModeOn

    readonly property string fontFamily: "Manrope"
    readonly property string iconFamily: "Material Icons"
    readonly property color primary: "#1DA1F2"
    readonly property color secondary: "#03DAC6"
    readonly property color icon: "#696D77"
    readonly property color noticeBackground: "#1E1F2B"
    readonly property color noticeText: "white"
    readonly property color textFieldBorder: "#696D77"
    readonly property color textFieldError: "#FF6188"

    readonly property color background: dark ? "#282A3A" : "#F8FAFC"
    readonly property color text: dark ? "white" : "black"
    readonly property color surface: dark ? "#121212" : "white"
    readonly property color error: dark ? "#CF6679" : "#B00020"
    readonly property color textOnPrimary: dark ? "black" : "white"

    readonly property int displaySize: 20
    readonly property int titleSize: 16
    readonly property int bodySize: 16
    readonly property int secondarySize: 14
    readonly property int smallSize: 12
    readonly property int buttonSize: 15
    readonly property int radius: 8

    // Colours the pages name by meaning rather than by value.
    readonly property color red: "#F44336"
    readonly property color redAccent: "#FF5252"
    readonly property color green: "#4CAF50"
    readonly property color green400: "#66BB6A"
    readonly property color lightGreen: "#8BC34A"
    readonly property color lightBlue: "#03A9F4"
    readonly property color orange: "#FF9800"
    readonly property color amber: "#FFC107"
    readonly property color grey: "#9E9E9E"
    readonly property color secondaryText: dark ? "#B0B3BC" : "#6B6F78"
}
