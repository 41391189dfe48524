import QtQuick
import QtQuick.Layouts

// An empty gap between the parts of a form; the account screens use 24.
Item {
    property real gap: 24
    implicitHeight: gap
    Layout.preferredHeight: gap
    Accessible.ignored: true
}
