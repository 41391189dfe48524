import QtQuick
import QtQuick.Layouts
import Hookwarden

// The logo at the top of the account screens: the picture scaled to cover a 120 × 120
// square and clipped to a circle, on a transparent background. The build draws it so, at
// each screen density (see BuiltInPicture).
BuiltInPicture {
    name: "logo"
    implicitWidth: 120
    implicitHeight: 120
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: 120
    Layout.preferredHeight: 120
    Accessible.role: Accessible.Graphic
    Accessible.name: "Hookwarden"
}
