#include "loader_errors.h"

#include <QRegularExpression>

namespace hw::admintool {
namespace {

// The names the document readers put in front of a top-level key; nested readers (a
// sender, an attachment) name keys that are not directly under the document.
const QRegularExpression &topLevelKey()
{
    static const QRegularExpression re(QStringLiteral(R"re(^(?:email|phishing type|phishing reason): "([^"]+)" )re"));
    return re;
}

ValidationError inDocument(const QString &file, qsizetype document, const QString &rest)
{
    static const QRegularExpression missing(QStringLiteral(R"re(^ has no "([^"]+)"$)re"));
    static const QRegularExpression language(
        QStringLiteral(R"re(^ \(([^)]*)\) (is not in the file's language .*)$)re"));

    if (const auto m = missing.match(rest); m.hasMatch())
        return { file, documentPath(document, m.captured(1)), QStringLiteral("is missing"), document };
    if (const auto m = language.match(rest); m.hasMatch())
        return { file, documentPath(document, u"language"),
            QStringLiteral("\"%1\" %2").arg(m.captured(1), m.captured(2)), document };
    if (rest == u" is not an object")
        return { file, documentPath(document), QStringLiteral("must be an object"), document };

    const QString detail = rest.startsWith(u": ") ? rest.mid(2) : rest.trimmed();
    if (const auto m = topLevelKey().match(detail); m.hasMatch())
        return { file, documentPath(document, m.captured(1)), detail.mid(m.capturedLength()), document };
    return { file, documentPath(document), detail, document };
}

} // namespace

ValidationError locateLoaderError(const CatalogueFileError &error)
{
    static const QRegularExpression document(
        QStringLiteral(R"re(^document (\d+)(.*)$)re"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rootKey(QStringLiteral(R"re(^"(kind|documents|version)" )re"));

    if (const auto m = document.match(error.message); m.hasMatch())
        return inDocument(error.file, m.captured(1).toLongLong() - 1, m.captured(2));
    if (const auto m = rootKey.match(error.message); m.hasMatch())
        return { error.file, QStringLiteral("$.") + m.captured(1), error.message.mid(m.capturedLength()) };
    // The JSON reader names the value it could not take: "invalid JSON at byte N in PATH: ...".
    static const QRegularExpression json(
        QStringLiteral(R"re(^(invalid JSON at byte \d+) in (\$(?:\.\w+|\[\d+\]|\["(?:[^"\\]|\\.)*"\])*): )re"));
    if (const auto m = json.match(error.message); m.hasMatch())
        return { error.file, m.captured(2),
            m.captured(1) + QStringLiteral(": ") + error.message.mid(m.capturedLength()) };
    // A folder has no JSON inside it; a file that cannot be read fails as a whole.
    const bool isFile = error.file.endsWith(QStringLiteral(".json"));
    return { error.file, isFile ? QStringLiteral("$") : QString(), error.message };
}

} // namespace hw::admintool
