/*
 * Parses a Linguist file by streaming its XML. Each message element's id attribute and the text of
 * its translation element become one entry, with keys in file order. A missing or repeated id
 * throws at the end of its message, and XML errors are checked once the loop is done.
 */
#include "ts_file.h"

#include <QXmlStreamReader>

#include <stdexcept>
#include <string>

namespace hw {

LanguageTable parseTsFile(const QByteArray &xml, const QString &code)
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
                // Cleared for each message, so a message without a translation element maps to an
                // empty text.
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
    // The reader also reports atEnd after an error, so the error is checked here, past the loop.
    if (reader.hasError())
        throw std::runtime_error(
            "line " + std::to_string(reader.lineNumber()) + ": " + reader.errorString().toStdString());
    return table;
}

} // namespace hw
