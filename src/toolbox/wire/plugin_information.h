// What the master knows of a plugin: its id, how to start it, where it listens, whether it
// shares data, and its secret.
#pragma once

#include "wire/communication_secret.h"

#include <QString>

#include <optional>

namespace tolvex {

enum class Declaration { doNotShareData = 0, doShareData = 1 };

class PluginInformation {
public:
    // Without a secret the plugin gets a fresh random one.
    PluginInformation(QString id, QString executable, int port, Declaration declaration,
        std::optional<CommunicationSecret> secret = std::nullopt);

    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] const QString &executable() const { return m_executable; }
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] Declaration declaration() const { return m_declaration; }
    [[nodiscard]] const CommunicationSecret &secret() const { return m_secret; }
    [[nodiscard]] PluginInformation withPort(int port) const;

    friend bool operator==(const PluginInformation &, const PluginInformation &) = default;

    void toByteArrayStream(ByteSink &sink) const;
    static PluginInformation fromByteArrayStream(ByteStream &stream);
    // Empty when writing fails.
    [[nodiscard]] QByteArray toByteArray() const;
    static PluginInformation fromByteArray(const QByteArray &bytes);

private:
    QString m_id;
    QString m_executable;
    int m_port = 0;
    Declaration m_declaration = Declaration::doNotShareData;
    CommunicationSecret m_secret;
};

} // namespace tolvex
