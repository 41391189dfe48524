/*
 * A Qt Quick item that draws one compiled-in picture through a scene-graph image node. Setting the
 * name, resizing, or a change in pixel ratio only schedules a repaint. updatePaintNode then
 * compares the wanted device-pixel size and name with those its texture was made for, and rebuilds
 * the node only when they differ. pictureFor picks the scale variant, decodes it and fits it to
 * the size asked for.
 */
#include "built_in_picture.h"

#include "core/resource_bytes.h"
#include "picture_file.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace hw {

namespace {

// Ratios above 3 reuse the @3x drawing, scaled up.
constexpr int largestScale = 3;

} // namespace

BuiltInPicture::BuiltInPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

void BuiltInPicture::setName(const QString &name)
{
    // An unchanged name sends no signal and schedules no repaint.
    if (name == name_)
        return;
    name_ = name;
    emit nameChanged();
    update();
}

QImage BuiltInPicture::pictureFor(const QString &name, QSize pixels, qreal devicePixelRatio)
{
    // The 0.01 lets a ratio just above a whole number keep that scale: 2.005 gives ceil(1.995) =
    // 2, 1.5 gives 2, 0.75 gives 1, all clamped to 1..3.
    const int scale = std::clamp(int(qCeil(devicePixelRatio - 0.01)), 1, largestScale);
    const std::optional<QByteArray> bytes
        = resourceBytes(QStringLiteral(":/hookwarden/pictures/%1@%2x.picture").arg(name).arg(scale));
    // No resource for this name at this scale gives a null image, and the item draws nothing.
    if (!bytes)
        return {};
    const QImage drawn = picture_file::decode(*bytes);
    if (drawn.isNull())
        return {};
    if (drawn.size() == pixels)
        return drawn.copy(); // the bytes may be an uncompressed copy that goes with this call
    // The aspect ratio is ignored, so the result fills exactly the pixel box asked for.
    return drawn.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSGNode *BuiltInPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up, so a width of 20.5 at ratio 2 takes 41 pixels.
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    // A node whose texture no longer fits the size or name is dropped and built again below.
    if (node && (pixels != shownPixels_ || name_ != shownName_)) {
        delete node;
        node = nullptr;
    }
    // An empty size or a missing picture leaves no node, so nothing is drawn.
    if (!node && !pixels.isEmpty()) {
        const QImage picture = pictureFor(name_, pixels, ratio);
        if (!picture.isNull()) {
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(picture));
            // The node frees its texture with itself, so deleting the node above also frees the
            // old texture.
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            shownPixels_ = pixels;
            shownName_ = name_;
        }
    }
    // The rect is in item units, while the texture is in device pixels.
    if (node)
        node->setRect(boundingRect());
    return node;
}

void BuiltInPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the same texture; only a new size needs a repaint.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void BuiltInPicture::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // A new ratio, as on another screen, changes the device-pixel size and so the texture.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

} // namespace hw
