#pragma once

#include <QString>

namespace hw::admintool {

// One broken rule, located so it can be found in an editor: the file, then the JSON path
// inside it ("$.documents[3].problemZones[1]"; empty for a folder).
struct ValidationError {
    QString file;
    QString jsonPath;
    QString message;
    qsizetype document = -1; // orders errors within a file; -1 for the file as a whole

    [[nodiscard]] QString text() const
    {
        return jsonPath.isEmpty() ? file + QStringLiteral(": ") + message
                                  : file + QStringLiteral(": ") + jsonPath + QStringLiteral(": ") + message;
    }
};

// "$.documents[i]", then ".key" and "[item]" when given.
QString documentPath(qsizetype document, QStringView key = {}, qsizetype item = -1);

} // namespace hw::admintool
