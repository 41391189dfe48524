import QtQuick
import QtQuick.Shapes
import Hookwarden

// A circular count-down from duration seconds to 0, the seconds left in its middle. It
// counts only while running: the page binds that to being the page on screen, so a covered
// page's count-down stands still and goes on where it stopped.
Item {
    id: clock

    property int duration: 30
    property bool running: true
    // The length of one counted second; tests shorten it rather than wait.
    property int tickMilliseconds: 1000
    readonly property int remaining: secondsLeft
    readonly property bool finished: secondsLeft <= 0

    signal completed()

    // The seconds left as text, for the route of the answer page.
    function remainDuration() {
        return AppInfo.fixed(secondsLeft, 0)
    }

    property int secondsLeft: duration
    property bool started: false

    onDurationChanged: if (!started) secondsLeft = duration

    implicitWidth: 44
    implicitHeight: 44
    width: 44
    height: 44

    Accessible.role: Accessible.Clock
    Accessible.name: AppInfo.fixed(secondsLeft, 0)

    Timer {
        interval: Math.max(1, clock.tickMilliseconds)
        repeat: true
        running: clock.running && clock.secondsLeft > 0
        onTriggered: {
            clock.started = true
            clock.secondsLeft = Math.max(0, clock.secondsLeft - 1)
            if (clock.secondsLeft === 0)
                clock.completed()
        }
    }

    // A dark disc under the ring: the ring's colours and the digits read the same on the
    // title bar of either theme.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.noticeBackground
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.25)
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 22; centerY: 22
                radiusX: 18; radiusY: 18
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: clock.secondsLeft <= 5 ? Theme.hurry : Theme.amber
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 22; centerY: 22
                radiusX: 18; radiusY: 18
                startAngle: -90
                sweepAngle: clock.duration > 0 ? 360 * clock.secondsLeft / clock.duration : 0
            }
        }
    }

    PlainText {
        objectName: "timerText"
        anchors.centerIn: parent
        // Inside the ring's inner edge (a diameter of 32) with a margin: three digits (a
        // level-3 budget) shrink to fit rather than run over the ring.
        width: 26
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        text: AppInfo.fixed(clock.secondsLeft, 0)
        font.family: Theme.fontFamily
        font.bold: true
        font.pixelSize: 16
        color: Theme.noticeText
    }
}
