// The secret a plugin hands the master when it registers.
#pragma once

#include <QByteArray>

namespace tolvex {

class ByteSink;
class ByteStream;

class CommunicationSecret {
public:
    // 32 bytes from the system's cryptographically secure source.
    static CommunicationSecret random();
    explicit CommunicationSecret(QByteArray bytes);

    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }
    friend bool operator==(const CommunicationSecret &, const CommunicationSecret &) = default;

    void toByteArrayStream(ByteSink &sink) const;
    // An empty secret read from the wire is replaced by a new random one.
    static CommunicationSecret fromByteArrayStream(ByteStream &stream);

private:
    QByteArray m_bytes;
};

} // namespace tolvex
