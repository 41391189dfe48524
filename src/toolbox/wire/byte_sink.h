// An output buffer: writes append in call order; the bytes are handed out once it is closed.
#pragma once

#include <QByteArray>

namespace tolvex {

class ByteSink {
public:
    void append(const QByteArray &data) { m_bytes.append(data); }
    void append(const char *data, qsizetype size) { m_bytes.append(data, size); }
    void close() { m_closed = true; }
    [[nodiscard]] bool isClosed() const { return m_closed; }
    // Everything written; empty while the sink is still open.
    [[nodiscard]] QByteArray bytes() const { return m_closed ? m_bytes : QByteArray(); }

private:
    QByteArray m_bytes;
    bool m_closed = false;
};

} // namespace tolvex
