/*
 * Builds a throwaway catalogue around one file: the built-in manifest and knowledge-base parts are
 * copied into a temporary folder, and the file itself is placed where its "kind" says it belongs.
 * kindOf() reads that kind without judging the file, so a broken file is still placed and the
 * catalogue reader reports what is wrong with it.
 */
#include "lone_file.h"

#include "data/catalogue_import.h"
#include "models/doc_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace hw::admintool {
namespace {

// The file's "kind", or nothing when it has none that can be read: the catalogue reader
// then says what is wrong with it.
QString kindOf(const QString &path)
{
    QFile file(path);
    // An unreadable or unparsable file yields an empty kind, which later places it under emails/.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    try {
        const DocValue value = docjson::parse(file.readAll());
        const DocValue *kind = value.isMap() ? value.toMap().find(u"kind") : nullptr;
        return kind && kind->isText() ? kind->toText() : QString();
    } catch (const JsonError &) {
        return {};
    }
}

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite an existing file, so any earlier target is removed first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to a temporary folder");
}

} // namespace

LoneFileCatalogue::LoneFileCatalogue(const QString &file)
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + dir_.errorString().toStdString());
    const QDir here(dir_.path());
    const QDir builtIn(bundledCatalogueFolder());
    const QString kind = kindOf(file);
    // The reader takes only *.json, and an e-mail file's name is its language.
    const QString name = QFileInfo(file).completeBaseName() + QStringLiteral(".json");

    if (!here.mkpath(QStringLiteral("emails")) || !here.mkpath(QStringLiteral("knowledge_base")))
        throw std::runtime_error("cannot make a temporary catalogue in " + dir_.path().toStdString());
    copyFile(builtIn.filePath(QStringLiteral("manifest.json")), here.filePath(QStringLiteral("manifest.json")));
    const QDir knowledge(builtIn.filePath(QStringLiteral("knowledge_base")));
    // A built-in part of the same kind as the file is left out so the file takes its place; with
    // no kind, every part is copied.
    for (const QString &part : knowledge.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name))
        if (kind.isEmpty() || kindOf(knowledge.filePath(part)) != kind)
            copyFile(knowledge.filePath(part), here.filePath(QStringLiteral("knowledge_base/") + part));

    // Any other kind, or none, goes under emails/ with the file's base name, so de.txt becomes
    // emails/de.json.
    if (kind == u"catalogue")
        placedAs_ = QStringLiteral("manifest.json");
    else if (kind == u"phishingTypes" || kind == u"phishingReasons")
        placedAs_ = QStringLiteral("knowledge_base/") + name;
    else
        placedAs_ = QStringLiteral("emails/") + name;
    copyFile(file, here.filePath(placedAs_));
}

} // namespace hw::admintool
