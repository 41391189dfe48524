#include "env_file.h"

#include <QFile>
#include <QProcessEnvironment>

namespace hw {

QHash<QString, QString> parseEnvFile(const QByteArray &content)
{
    QHash<QString, QString> out;
    for (const QByteArray &raw : content.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        QString key = line.left(eq).trimmed();
        if (key.startsWith(QStringLiteral("export ")))
            key = key.mid(7).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        out.insert(key, value);
    }
    return out;
}

QStringList CloudConfig::missingKeys() const
{
    QStringList out;
    if (apiKey.isEmpty())
        out << apiKeyName;
    if (projectId.isEmpty())
        out << projectIdName;
    return out;
}

CloudConfig readCloudConfig(const QHash<QString, QString> &packaged, const QHash<QString, QString> &process)
{
    auto pick = [&](const QString &key) {
        const QString fromProcess = process.value(key);
        return fromProcess.isEmpty() ? packaged.value(key) : fromProcess;
    };
    return CloudConfig { pick(CloudConfig::apiKeyName), pick(CloudConfig::projectIdName) };
}

CloudConfig readCloudConfig()
{
    QHash<QString, QString> packaged;
    QFile file(QStringLiteral(":/hookwarden/env/.env"));
    if (file.open(QIODevice::ReadOnly))
        packaged = parseEnvFile(file.readAll());

    QHash<QString, QString> process;
    const auto env = QProcessEnvironment::systemEnvironment();
    for (const QString &key : { CloudConfig::apiKeyName, CloudConfig::projectIdName })
        if (env.contains(key))
            process.insert(key, env.value(key));
    return readCloudConfig(packaged, process);
}

} // namespace hw
