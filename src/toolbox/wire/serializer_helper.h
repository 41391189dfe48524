// The primitive encoding every toolbox value is built from: little-endian raw integers and
// tagged int, long and string items.
#pragma once

#include "wire/byte_sink.h"
#include "wire/byte_stream.h"

#include <QString>

namespace tolvex::SerializerHelper {

inline constexpr qint64 intTag = 122134568793LL; // 0x1C6FC99F59
inline constexpr qint64 longTag = 1221312393LL; // 0x48CBBF89
inline constexpr qint64 stringTag = 123798371293LL; // 0x1CD2F53BDD

void writeRawInt(ByteSink &sink, qint32 value);
void writeRawLong(ByteSink &sink, qint64 value);
void writeInt(ByteSink &sink, qint32 value);
void writeLong(ByteSink &sink, qint64 value);
// A null QString travels as null, an empty one as empty.
void writeString(ByteSink &sink, const QString &value);

qint32 readRawInt(ByteStream &stream);
qint64 readRawLong(ByteStream &stream);
qint32 readInt(ByteStream &stream);
qint64 readLong(ByteStream &stream);
QString readString(ByteStream &stream);

// Throws a StorageException unless `got` equals `expected`.
void castTest(const QString &typeWord, qint64 expected, qint64 got, const QString &detail = {});

// Reads a long and checks it against an object's identifier (detail "1" at the opening, "2" at
// the closing identifier).
void expectIdentifier(ByteStream &stream, const QString &typeName, qint64 identifier, int step);

QByteArray intToByteArray(qint64 value, int size = 4);
qint64 byteArrayToInt(const QByteArray &bytes, int size = 4);

} // namespace tolvex::SerializerHelper
