// A keyed, translatable value of a node.
#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace tolvex {

class ByteSink;
class ByteStream;

class NodeValue {
public:
    static constexpr const char *defaultLocale = "en";

    // Value and description are stored for the default locale; without a time the value is
    // stamped from the toolbox clock.
    NodeValue(QString key, const QString &value, QString type = {}, const QString &description = {},
        std::optional<qint64> lastModified = std::nullopt);

    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const QString &type() const { return m_type; }
    [[nodiscard]] qint64 lastModified() const { return m_lastModified; }
    void setLastModified(qint64 millis) { m_lastModified = millis; }

    // The default-locale text.
    [[nodiscard]] QString value() const { return m_values.value(QString::fromLatin1(defaultLocale)); }
    // languageRange: locale names separated by spaces, most wanted first.
    [[nodiscard]] QString value(const QString &languageRange) const { return pick(m_values, languageRange); }
    [[nodiscard]] QString description(const QString &languageRange = {}) const
    {
        return pick(m_descriptions, languageRange);
    }
    // A locale other than the default needs a default-locale text first.
    void setValue(const QString &locale, const QString &text) { put(m_values, locale, text); }
    void setDescription(const QString &locale, const QString &text) { put(m_descriptions, locale, text); }
    [[nodiscard]] const QMap<QString, QString> &values() const { return m_values; }
    [[nodiscard]] const QMap<QString, QString> &descriptions() const { return m_descriptions; }

    [[nodiscard]] QString toString() const;
    friend bool operator==(const NodeValue &, const NodeValue &) = default;

    void toByteArrayStream(ByteSink &sink) const;
    static NodeValue fromByteArrayStream(ByteStream &stream);

    static QString normalizeTag(const QString &tag);

private:
    NodeValue() = default;
    static QString pick(const QMap<QString, QString> &map, const QString &languageRange);
    static void put(QMap<QString, QString> &map, const QString &locale, const QString &text);

    QString m_key;
    QMap<QString, QString> m_values;
    QString m_type;
    QMap<QString, QString> m_descriptions;
    qint64 m_lastModified = 0;
};

} // namespace tolvex
