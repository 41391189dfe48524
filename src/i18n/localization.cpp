#include "localization.h"

#include "languages.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <mutex>
#include <stdexcept>

namespace hw {

const QStringList &Localization::languageCodes()
{
    return hw::languageCodes();
}

namespace {

LanguageTable readTable(const QString &dir, const QString &code)
{
    const QString path = QDir(dir).filePath(QStringLiteral("hookwarden_%1.ts").arg(code));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the translation file " + path.toStdString());
    try {
        return Localization::parseTs(file.readAll(), code);
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(path.toStdString() + ": " + e.what());
    }
}

} // namespace

// Where the tables still to be read come from, and which have been read.
struct Localization::Deferred {
    QString dir;
    std::mutex mutex;
    std::vector<bool> read;
};

const Localization &Localization::instance()
{
    static const Localization catalogue = [] {
        Localization out;
        out.deferred_ = std::make_shared<Deferred>();
        out.deferred_->dir = QStringLiteral(":/hookwarden/i18n");
        for (const QString &code : languageCodes())
            out.tables_.push_back(LanguageTable { code, {}, {} });
        out.deferred_->read.assign(out.tables_.size(), false);
        return out;
    }();
    return catalogue;
}

Localization Localization::load(const QString &dir)
{
    Localization out;
    for (const QString &code : languageCodes())
        out.tables_.push_back(readTable(dir, code));
    return out;
}

void Localization::ensureRead(size_t index) const
{
    if (!deferred_)
        return;
    const std::lock_guard lock(deferred_->mutex);
    if (deferred_->read[index])
        return;
    // The code stays as it is: other threads compare it without the lock.
    LanguageTable read = readTable(deferred_->dir, tables_[index].code);
    tables_[index].keys = std::move(read.keys);
    tables_[index].texts = std::move(read.texts);
    deferred_->read[index] = true;
}

const std::vector<LanguageTable> &Localization::keys() const
{
    for (size_t i = 0; i < tables_.size(); ++i)
        ensureRead(i);
    return tables_;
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
    for (size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i].code == code) {
            ensureRead(i);
            return &tables_[i];
        }
    }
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
