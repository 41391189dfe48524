import QtQuick
import QtQuick.Layouts
import Hookwarden

// The dashboard's radial gauge: the level score on a 0–100 band that runs from red to green,
// a marker and a needle at the score in the colour of the player's level, and under it the
// score, the level and the level's name.
Item {
    id: gauge

    property real score: 0
    property int level: 0
    // Drawn on the page, so in the level's colour for this theme.
    property color colour: Theme.levelOnPage(level)
    property string levelName: qsTrId(Levels.nameKey(level))

    // The band runs clockwise from lower left to lower right, leaving the bottom open.
    readonly property real startAngle: 130
    readonly property real sweepAngle: 280
    readonly property real bandThickness: 35
    readonly property real markerSize: 10
    readonly property real outerRadius: Math.max(0, width / 2 - markerSize - 4)
    readonly property real clampedScore: isNaN(score) ? 0 : Math.max(0, Math.min(100, score))

    implicitWidth: 300
    implicitHeight: dial.height + annotation.implicitHeight

    Accessible.role: Accessible.Indicator
    Accessible.name: scoreText.text + ", " + levelText.text + ", " + gauge.levelName

    onScoreChanged: dial.requestPaint()
    onLevelChanged: dial.requestPaint()
    onColourChanged: dial.requestPaint()
    onWidthChanged: dial.requestPaint()
    // Painted only while shown. Hidden (the dashboard waiting for the player's document), it
    // would paint an image of the empty gauge that the first real paint then copies: two
    // images of the dial for a moment instead of one.
    onVisibleChanged: if (visible) dial.requestPaint()

    Canvas {
        id: dial
        objectName: "gaugeDial"
        width: gauge.width
        // Down to the marker at either end of the band (0 % and 100 %): it lies outside the
        // band, at sin(50°) of its outer point's distance below the centre, plus half its base.
        height: gauge.markerSize + 4 + gauge.outerRadius
                + (gauge.outerRadius + 1 + gauge.markerSize) * Math.sin(50 * Math.PI / 180)
                + gauge.markerSize / 2 + 2
        antialiasing: true

        function radians(degrees) { return degrees * Math.PI / 180 }

        // The sweep gradient: red up to a quarter, green from three quarters, blended between.
        function bandColour(fraction) {
            const t = Math.max(0, Math.min(1, (fraction - 0.25) / 0.5))
            const from = Theme.red
            const to = Theme.green
            return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                           from.b + (to.b - from.b) * t, 1)
        }

        onPaint: {
            if (!gauge.visible)
                return
            const ctx = getContext("2d")
            ctx.reset()
            const cx = width / 2
            const cy = gauge.markerSize + 4 + gauge.outerRadius
            const outer = gauge.outerRadius
            if (outer <= gauge.bandThickness)
                return
            const inner = outer - gauge.bandThickness
            const middle = outer - gauge.bandThickness / 2
            const sweep = radians(gauge.sweepAngle)

            // The dashed band: a dash of 1 and a gap of 6 along the middle of the band.
            const length = middle * sweep
            ctx.lineWidth = 1
            ctx.lineCap = "butt"
            for (let along = 0; along <= length; along += 7) {
                const angle = radians(gauge.startAngle) + along / middle
                const c = Math.cos(angle)
                const s = Math.sin(angle)
                ctx.strokeStyle = bandColour(along / length)
                ctx.beginPath()
                ctx.moveTo(cx + inner * c, cy + inner * s)
                ctx.lineTo(cx + outer * c, cy + outer * s)
                ctx.stroke()
            }

            const value = radians(gauge.startAngle + gauge.sweepAngle * gauge.clampedScore / 100)
            const c = Math.cos(value)
            const s = Math.sin(value)
            // Perpendicular to the pointer, for widths.
            const px = -s
            const py = c
            ctx.fillStyle = gauge.colour

            // The marker: a triangle just outside the band, pointing at it.
            const tip = outer + 1
            const base = tip + gauge.markerSize
            const half = gauge.markerSize / 2
            ctx.beginPath()
            ctx.moveTo(cx + tip * c, cy + tip * s)
            ctx.lineTo(cx + base * c + half * px, cy + base * s + half * py)
            ctx.lineTo(cx + base * c - half * px, cy + base * s - half * py)
            ctx.closePath()
            ctx.fill()

            // The needle: 10 wide at the knob, 1 at its point, 0.6 of the radius long.
            const needle = outer * 0.6
            ctx.beginPath()
            ctx.moveTo(cx + 5 * px, cy + 5 * py)
            ctx.lineTo(cx + needle * c + 0.5 * px, cy + needle * s + 0.5 * py)
            ctx.lineTo(cx + needle * c - 0.5 * px, cy + needle * s - 0.5 * py)
            ctx.lineTo(cx - 5 * px, cy - 5 * py)
            ctx.closePath()
            ctx.fill()

            ctx.beginPath()
            ctx.arc(cx, cy, outer * 0.08, 0, 2 * Math.PI)
            ctx.fill()
        }
    }

    ColumnLayout {
        id: annotation
        anchors.top: dial.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 2

        PlainText {
            id: scoreText
            objectName: "gaugeScore"
            Layout.alignment: Qt.AlignHCenter
            text: AppInfo.rounded(gauge.score) + "%"
            color: gauge.colour
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.bold: true
        }
        PlainText {
            id: levelText
            objectName: "gaugeLevel"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("scorelevels.level") + " - " + gauge.level
            color: gauge.colour
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.italic: true
        }
        PlainText {
            objectName: "gaugeLevelName"
            Layout.alignment: Qt.AlignHCenter
            text: gauge.levelName
            color: gauge.colour
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            font.italic: true
        }
    }
}
