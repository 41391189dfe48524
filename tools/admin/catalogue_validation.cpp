/*
 * Checks a catalogue given as a folder or as one file by loading it with loadCatalogue, then
 * merging the reader's errors with those of checkDocumentRules into one list sorted by file and
 * document. A folder keeps every error, with file names joined to the folder's path. A lone file
 * is placed among built-in parts by LoneFileCatalogue, and only errors naming its placed name are
 * kept, renamed to the path given. checkCatalogueFor turns the throw for a missing path into a
 * complaint and an empty result.
 */
#include "catalogue_validation.h"

#include "document_rules.h"
#include "loader_errors.h"
#include "lone_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace hw::admintool {
namespace {

// Every error of the catalogue in folder, with file names relative to it.
std::vector<ValidationError> errorsIn(const QString &folder, const Catalogue &catalogue)
{
    std::vector<ValidationError> errors;
    bool knowledgeBaseRead = true;
    for (const CatalogueFileError &e : catalogue.errors) {
        errors.push_back(locateLoaderError(e));
        // A reader error in any file whose name starts with knowledge_base tells
        // checkDocumentRules that the knowledge base was not read.
        if (e.file.startsWith(QStringLiteral("knowledge_base")))
            knowledgeBaseRead = false;
    }
    for (ValidationError &e : checkDocumentRules(folder, knowledgeBaseRead))
        errors.push_back(std::move(e));
    // The reader's errors of a document and the rules' land together.
    std::stable_sort(errors.begin(), errors.end(), [](const ValidationError &a, const ValidationError &b) {
        return a.file != b.file ? a.file < b.file : a.document < b.document;
    });
    return errors;
}

CatalogueCheck checkFolder(const QString &folder)
{
    CatalogueCheck check { loadCatalogue(folder), {}, false };
    const QDir dir(folder);
    for (ValidationError &e : errorsIn(folder, check.catalogue)) {
        // Relative names are joined to the folder, and cleanPath folds away redundant separators
        // and dot segments.
        e.file = QDir::cleanPath(dir.filePath(e.file));
        check.errors.push_back(std::move(e));
    }
    return check;
}

CatalogueCheck checkLoneFile(const QString &file)
{
    const LoneFileCatalogue lone(file);
    CatalogueCheck check { loadCatalogue(lone.folder()), {}, true };
    // What the built-in parts around the file lack (e-mails, for a knowledge-base file) is
    // not the file's fault.
    for (ValidationError &e : errorsIn(lone.folder(), check.catalogue)) {
        if (e.file != lone.placedAs())
            continue;
        e.file = file;
        // The message may name the placed path as well; it is rewritten so the user sees only the
        // path they gave.
        e.message.replace(lone.placedAs(), file);
        check.errors.push_back(std::move(e));
    }
    return check;
}

} // namespace

CatalogueCheck checkCatalogue(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return checkFolder(path);
    if (info.isFile())
        return checkLoneFile(path);
    // Reached when the path is neither a folder nor a file, for example when nothing exists there.
    throw std::runtime_error("no such file or folder");
}

std::optional<CatalogueCheck> checkCatalogueFor(const QString &path, const ToolIo &io)
{
    try {
        return checkCatalogue(path);
    } catch (const std::exception &e) {
        io.complain(path + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

} // namespace hw::admintool
