// hookwarden-picture-compiler: the build step that draws a vector picture into the built-in
// picture file the game shows without an image reader (src/app/picture_file.h).
//   hookwarden-picture-compiler IN.svg SIDE OUT.picture
// The picture covers a SIDE × SIDE square (its shorter side fills it, centred) and is cut to
// the circle inside that square, transparent outside, with a smooth edge.
#include "app/picture_file.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "hookwarden-picture-compiler: %s\n", qPrintable(message));
    return 1;
}

QRectF coverRect(QSizeF picture, qreal side)
{
    const qreal ratio = picture.height() > 0 ? picture.width() / picture.height() : 1.0;
    const qreal width = ratio >= 1 ? side * ratio : side;
    const qreal height = ratio >= 1 ? side : side / ratio;
    return { (side - width) / 2, (side - height) / 2, width, height };
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool sideOk = false;
    const int side = args.size() == 4 ? args.at(2).toInt(&sideOk) : 0;
    if (!sideOk || side <= 0 || side > hw::picture_file::largestSide)
        return fail(QStringLiteral("usage: hookwarden-picture-compiler IN.svg SIDE OUT.picture"));

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid())
        return fail(args.at(1) + QStringLiteral(": not a picture this build can draw"));

    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter painter(&square);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, coverRect(renderer.viewBoxF().size(), side));
    }
    // Filled as a brush rather than clipped: a painter's clip has a hard edge.
    QImage round(side, side, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    {
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(square);
        painter.drawEllipse(QRectF(0, 0, side, side));
    }

    const QByteArray bytes = hw::picture_file::encode(round);
    if (hw::picture_file::decode(bytes).size() != round.size())
        return fail(QStringLiteral("the picture file does not read back"));
    QSaveFile out(args.at(3));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail(args.at(3) + QStringLiteral(": ") + out.errorString());
    return 0;
}
