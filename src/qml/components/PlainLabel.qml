import QtQuick
import QtQuick.Controls

// The game's label: a control-styled PlainText (see there).
Label {
    textFormat: Text.PlainText
}
