// The address of an operation of a plugin: protocol://pluginId/path.
#pragma once

#include <QString>

namespace tolvex {

class ByteSink;
class ByteStream;

class TolvexUrl {
public:
    // A null protocol becomes "tolvex"; an empty protocol or plugin id throws a
    // MalformedUrlException; the path "null" becomes empty.
    TolvexUrl(const QString &protocol, const QString &pluginId, const QString &path);
    TolvexUrl(const QString &pluginId, const QString &path)
        : TolvexUrl(QString(), pluginId, path)
    {
    }

    [[nodiscard]] const QString &protocol() const { return m_protocol; }
    [[nodiscard]] const QString &pluginId() const { return m_pluginId; }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TolvexUrl &, const TolvexUrl &) = default;

    void toByteArrayStream(ByteSink &sink) const;
    static TolvexUrl fromByteArrayStream(ByteStream &stream);

private:
    QString m_protocol;
    QString m_pluginId;
    QString m_path;
};

} // namespace tolvex
