// An input buffer. A stream over complete bytes fails a read that runs past its end; a stream
// still being fed by a connection instead throws NeedMoreBytes, so the reader can start over
// once enough bytes have arrived (rather than polling for them).
#pragma once

#include <QByteArray>

namespace tolvex {

// Thrown by a stream that is not complete yet when a read needs more bytes than it holds.
// `needed` is the total count of buffered bytes that read needs.
struct NeedMoreBytes {
    qint64 needed = 0;
};

class ByteStream {
public:
    explicit ByteStream(QByteArray initial = {}, bool complete = true);

    void append(const QByteArray &chunk);
    void finish() { m_complete = true; }
    [[nodiscard]] bool isComplete() const { return m_complete; }

    // Removes and returns the first n bytes.
    QByteArray popArray(qint64 n);
    [[nodiscard]] QByteArray peekBytes(qint64 n) const;
    [[nodiscard]] QByteArray bytes() const { return m_buffer.mid(m_offset); }
    [[nodiscard]] qint64 available() const { return m_buffer.size() - m_offset; }
    // Bytes already popped, counted from the start of the stream.
    [[nodiscard]] qint64 consumed() const { return m_offset; }

private:
    QByteArray m_buffer;
    qint64 m_offset = 0;
    bool m_complete = true;
};

} // namespace tolvex
