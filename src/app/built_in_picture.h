#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace hw {

// A picture the build drew (tools/picture_compiler), shown at the item's size in the
// window's device pixels. It is read as its pixels, never through an image reader: reading
// one picture of a format loads every image plug-in, which a start does not need.
class BuiltInPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The picture's name: the build makes "NAME@1x", "@2x" and "@3x" of it.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit BuiltInPicture(QQuickItem *parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString &name);

    // The picture for a square of that many device pixels a side: the drawing made for the
    // nearest scale at or above it, scaled smoothly where it is not that size. Null when the
    // program has no such picture.
    static QImage pictureFor(const QString &name, QSize pixels, qreal devicePixelRatio);

signals:
    void nameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QString name_;
    // What the node's texture was made for; a change makes a new one.
    QString shownName_;
    QSize shownPixels_;
};

} // namespace hw
