import QtQuick

// The game's text element. Most of what pages show comes from outside (names and
// organisations other players chose, catalogue and knowledge-base texts, addresses), and
// Qt's automatic format would draw markup in it and load the pictures it names, so text is
// plain unless a page says otherwise, and only the prepared e-mail body does.
Text {
    textFormat: Text.PlainText
}
