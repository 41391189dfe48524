/*
 * Reads bytes from a buffer with a moving offset that only advances. A complete stream treats a
 * short read as an error. A stream still being fed throws NeedMoreBytes with the total it needs,
 * so the reader can start over once more bytes have been appended.
 */
#include "wire/byte_stream.h"

#include "wire/serialized_exception.h"

namespace tolvex {

ByteStream::ByteStream(QByteArray initial, bool complete)
    : m_buffer(std::move(initial))
    , m_complete(complete)
{
}

void ByteStream::append(const QByteArray &chunk)
{
    m_buffer.append(chunk);
}

QByteArray ByteStream::popArray(qint64 n)
{
    if (n < 0)
        throw StorageException(QStringLiteral("cannot read a negative count of bytes (%1)").arg(n));
    // Example: offset 10, 2 bytes left, n 4. An open stream throws NeedMoreBytes with 14; a
    // complete one fails.
    if (available() < n) {
        if (!m_complete)
            throw NeedMoreBytes { m_offset + n };
        throw StorageException(
            QStringLiteral("unexpected end of stream (wanted %1 bytes, %2 left)").arg(n).arg(available()));
    }
    QByteArray out = m_buffer.mid(m_offset, n);
    m_offset += n;
    return out;
}

QByteArray ByteStream::peekBytes(qint64 n) const
{
    // Does not advance the offset; a negative n reads nothing, and a count past the end returns
    // only what is left.
    return m_buffer.mid(m_offset, qMax<qint64>(0, n));
}

} // namespace tolvex
