#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

// The built-in pictures' file: a picture drawn at build time, kept as its pixels so that
// showing it reads no image format (Qt's image reader loads every format plug-in it knows of
// before it reads the first picture). "HWPX", the width and the height as 32-bit
// little-endian numbers, then the rows of premultiplied RGBA bytes, top to bottom.
namespace hw::picture_file {

inline constexpr char magic[4] = { 'H', 'W', 'P', 'X' };
inline constexpr qsizetype headerSize = 12;
inline constexpr int largestSide = 4096;

inline QByteArray encode(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray out(headerSize, Qt::Uninitialized);
    std::memcpy(out.data(), magic, sizeof magic);
    qToLittleEndian<quint32>(quint32(pixels.width()), out.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out.data() + 8);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    out.reserve(headerSize + rowBytes * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        out.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    return out;
}

// The picture over the bytes, which must outlive it; a null image when they are not such a
// file.
inline QImage decode(const QByteArray &bytes)
{
    if (bytes.size() < headerSize || std::memcmp(bytes.constData(), magic, sizeof magic) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide
        || bytes.size() != headerSize + qsizetype(width) * height * 4)
        return {};
    return QImage(reinterpret_cast<const uchar *>(bytes.constData() + headerSize), int(width), int(height),
        qsizetype(width) * 4, QImage::Format_RGBA8888_Premultiplied);
}

} // namespace hw::picture_file
