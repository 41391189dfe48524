import QtQuick
import QtQuick.Controls.Material

// The game's label: a control-styled PlainText (see there). The style is fixed (AppShell),
// so its module is named rather than the one that picks a style at run time, which would
// load one more plug-in before the first screen.
Label {
    textFormat: Text.PlainText
}
