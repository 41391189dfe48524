#include "localization.h"

#include "languages.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <stdexcept>

namespace hw {

const QStringList &Localization::languageCodes()
{
    return hw::languageCodes();
}

const Localization &Localization::instance()
{
    static const Localization catalogue = load(QStringLiteral(":/hookwarden/i18n"));
    return catalogue;
}

Localization Localization::load(const QString &dir)
{
    Localization out;
    for (const QString &code : languageCodes()) {
        const QString path = QDir(dir).filePath(QStringLiteral("hookwarden_%1.ts").arg(code));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the translation file " + path.toStdString());
        try {
            out.tables_.push_back(parseTs(file.readAll(), code));
        } catch (const std::runtime_error &e) {
            throw std::runtime_error(path.toStdString() + ": " + e.what());
        }
    }
    return out;
}

LanguageTable Localization::parseTs(const QByteArray &xml, const QString &code)
{
    LanguageTable table { code, {}, {} };
    QXmlStreamReader reader(xml);
    QString id, translation;
    bool inMessage = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"message") {
                inMessage = true;
                id = reader.attributes().value(QStringLiteral("id")).toString();
                translation.clear();
            } else if (inMessage && reader.name() == u"translation") {
                translation = reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == u"message") {
            inMessage = false;
            if (id.isEmpty())
                throw std::runtime_error("a message has no id");
            if (table.texts.contains(id))
                throw std::runtime_error("the id \"" + id.toStdString() + "\" appears twice");
            table.keys << id;
            table.texts.insert(id, translation);
        }
    }
    if (reader.hasError())
        throw std::runtime_error(
            "line " + std::to_string(reader.lineNumber()) + ": " + reader.errorString().toStdString());
    return table;
}

const LanguageTable *Localization::table(const QString &code) const
{
    for (const LanguageTable &t : tables_)
        if (t.code == code)
            return &t;
    return nullptr;
}

QString Localization::lookup(const QString &key, const std::optional<QLocale> &locale) const
{
    if (!locale)
        return key;
    const QStringList parts = locale->name().split(u'_');
    const QString language = parts.value(0);
    if (parts.size() > 1) {
        if (const LanguageTable *t = table(language + u'_' + parts.value(1)); t && t->texts.contains(key))
            return t->texts.value(key);
    }
    if (const LanguageTable *t = table(language); t && t->texts.contains(key))
        return t->texts.value(key);
    return key;
}

} // namespace hw
