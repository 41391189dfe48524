import QtQuick
import QtQuick.Layouts
import Hookwarden

// The logo at the top of the account screens: the picture scaled to cover a 120 × 120
// square and clipped to a circle, on a transparent background.
Item {
    id: header
    readonly property url source: "qrc:/qt/qml/Hookwarden/qml/assets/images/logo.svg"

    implicitWidth: 120
    implicitHeight: 120
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: 120
    Layout.preferredHeight: 120
    Accessible.role: Accessible.Graphic
    Accessible.name: "Hookwarden"

    // Only read for the picture's proportions.
    Image {
        id: proportions
        visible: false
        source: header.source
        onStatusChanged: canvas.requestPaint()
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        Component.onCompleted: loadImage(header.source)
        onImageLoaded: requestPaint()
        onAvailableChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!isImageLoaded(header.source))
                return
            // Covering the square: the shorter side of the picture fills it.
            const side = Math.min(width, height)
            const ratio = proportions.implicitHeight > 0 ? proportions.implicitWidth / proportions.implicitHeight : 1
            const w = ratio >= 1 ? side * ratio : side
            const h = ratio >= 1 ? side : side / ratio
            ctx.save()
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, side / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(header.source, (width - w) / 2, (height - h) / 2, w, h)
            ctx.restore()
        }
    }
}
