/*
 * Writes and reads the toolbox's primitive wire items: raw little-endian integers of four or eight
 * bytes, and tagged int, long and string items where an eight-byte tag comes before the payload.
 * Readers pop exactly the bytes the writers appended, in the same order, so a stream must be read
 * with the same sequence of calls that wrote it. A tag or identifier mismatch, an illegal string
 * length or invalid UTF-8 throws a StorageException.
 */
#include "wire/serializer_helper.h"

#include "wire/serialized_exception.h"

#include <QStringDecoder>

namespace tolvex::SerializerHelper {

void writeRawInt(ByteSink &sink, qint32 value)
{
    sink.append(intToByteArray(value, 4));
}

void writeRawLong(ByteSink &sink, qint64 value)
{
    sink.append(intToByteArray(value, 8));
}

void writeInt(ByteSink &sink, qint32 value)
{
    // The tag is always written as eight bytes even though the value takes four, so a tagged int
    // occupies twelve bytes.
    writeRawLong(sink, intTag);
    writeRawInt(sink, value);
}

void writeLong(ByteSink &sink, qint64 value)
{
    writeRawLong(sink, longTag);
    writeRawLong(sink, value);
}

void writeString(ByteSink &sink, const QString &value)
{
    writeRawLong(sink, stringTag);
    if (value.isNull()) {
        // A length of -1 marks a null string; readString turns it back into a null QString.
        writeRawInt(sink, -1);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // The length counts UTF-8 bytes, not characters: "é" is written with length 2.
    writeRawInt(sink, static_cast<qint32>(utf8.size()));
    sink.append(utf8);
}

qint32 readRawInt(ByteStream &stream)
{
    return static_cast<qint32>(byteArrayToInt(stream.popArray(4), 4));
}

qint64 readRawLong(ByteStream &stream)
{
    return byteArrayToInt(stream.popArray(8), 8);
}

qint32 readInt(ByteStream &stream)
{
    castTest(QStringLiteral("int"), intTag, readRawLong(stream));
    return readRawInt(stream);
}

qint64 readLong(ByteStream &stream)
{
    castTest(QStringLiteral("long"), longTag, readRawLong(stream));
    return readRawLong(stream);
}

QString readString(ByteStream &stream)
{
    castTest(QStringLiteral("String"), stringTag, readRawLong(stream));
    const qint32 size = readRawInt(stream);
    if (size == -1)
        return {};
    // Any negative length other than -1 cannot come from writeString.
    if (size < 0)
        throw StorageException(QStringLiteral("illegal string length %1").arg(size));
    const QByteArray utf8 = stream.popArray(size);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError())
        throw StorageException(QStringLiteral("invalid UTF-8 in string"));
    // Decoding zero bytes can yield a null QString; replacing it with "" keeps the null/empty
    // distinction that writeString made.
    if (text.isNull())
        text = QStringLiteral(""); // an empty string stays distinct from null
    return text;
}

void castTest(const QString &typeWord, qint64 expected, qint64 got, const QString &detail)
{
    if (expected == got)
        return;
    QString message = QStringLiteral("cannot cast to %1 (expected: %2; got: %3)").arg(typeWord).arg(expected).arg(got);
    if (!detail.isEmpty())
        message += QStringLiteral(" (%1)").arg(detail);
    throw StorageException(message);
}

void expectIdentifier(ByteStream &stream, const QString &typeName, qint64 identifier, int step)
{
    castTest(typeName, identifier, readLong(stream), QString::number(step));
}

QByteArray intToByteArray(qint64 value, int size)
{
    QByteArray out(size, '\0');
    const auto bits = static_cast<quint64>(value);
    // Least significant byte first: 0x0102 with size 4 gives the bytes 02 01 00 00.
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return out;
}

qint64 byteArrayToInt(const QByteArray &bytes, int size)
{
    quint64 bits = 0;
    // Positions past the end of `bytes` stay zero instead of being read.
    for (int i = 0; i < size && i < bytes.size(); ++i)
        bits |= static_cast<quint64>(static_cast<quint8>(bytes[i])) << (8 * i);
    // Sign-extends values narrower than eight bytes: FF FF FF FF with size 4 sets bit 31, so the
    // upper 32 bits are filled and the result is -1. Size 8 needs no extension.
    if (size > 0 && size < 8 && (bits & (quint64 { 1 } << (size * 8 - 1))) != 0)
        bits |= ~quint64 { 0 } << (size * 8);
    return static_cast<qint64>(bits);
}

} // namespace tolvex::SerializerHelper
