#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace hw {

// KEY=VALUE lines of an environment file. Blank lines and lines starting with '#' are
// skipped; values may be wrapped in single or double quotes.
QHash<QString, QString> parseEnvFile(const QByteArray &content);

// The cloud configuration: the packaged environment file, then the process environment,
// which wins key by key so an organisation can configure an installed game.
struct CloudConfig {
    static inline const QString apiKeyName = QStringLiteral("FIREBASE_API_KEY");
    static inline const QString projectIdName = QStringLiteral("FIREBASE_PROJECT_ID");

    QString apiKey;
    QString projectId;

    [[nodiscard]] bool isComplete() const { return !apiKey.isEmpty() && !projectId.isEmpty(); }
    [[nodiscard]] bool isEmpty() const { return apiKey.isEmpty() && projectId.isEmpty(); }
    // The names of the keys that are not set, in the order of the environment file.
    [[nodiscard]] QStringList missingKeys() const;
};

CloudConfig readCloudConfig(const QHash<QString, QString> &packaged, const QHash<QString, QString> &process);
// Reads the packaged ".env" from the application's resources (absent is fine) and the
// process environment.
CloudConfig readCloudConfig();

} // namespace hw
