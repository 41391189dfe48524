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

    implicitWidth: 40
    implicitHeight: 40
    width: 40
    height: 40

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

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.45)
            strokeWidth: 10
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 20; centerY: 20
                radiusX: 15; radiusY: 15
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: clock.secondsLeft <= 5 ? Theme.redAccent : Theme.amber
            strokeWidth: 10
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 20; centerY: 20
                radiusX: 15; radiusY: 15
                startAngle: -90
                sweepAngle: clock.duration > 0 ? 360 * clock.secondsLeft / clock.duration : 0
            }
        }
    }

    PlainText {
        objectName: "timerText"
        anchors.centerIn: parent
        // Three digits (a level-3 budget) shrink to stay inside the ring.
        width: 24
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        text: AppInfo.fixed(clock.secondsLeft, 0)
        font.family: Theme.fontFamily
        font.bold: true
        font.pixelSize: 18
        color: Theme.text
    }
}
