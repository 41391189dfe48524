#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace hw::admintool {

// A message that cannot be turned into a catalogue e-mail, with what is wrong with it.
class EmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
};

struct EmlAddress {
    QString name;
    QString address;
};

struct EmlPart {
    QString name; // the file name it was sent under; may be empty
    QString contentType; // "image/png"
    QString contentId; // without angle brackets; empty when the part has none
    QByteArray data; // decoded (pictures only; attachments keep their name alone)
};

// What a real message holds that a catalogue e-mail can show, read with GMime: headers
// decoded to text, the bodies in UTF-8, attachments by name, pictures with their data.
struct EmlMessage {
    QString subject;
    QString date; // the Date header as it was sent
    std::vector<EmlAddress> from;
    std::vector<EmlAddress> to;
    std::vector<EmlAddress> cc;
    std::optional<QString> html;
    std::optional<QString> text;
    std::vector<EmlPart> pictures; // image parts with a Content-ID, which the HTML may show
    std::vector<EmlPart> attachments;
};

// Reads an RFC 5322 message. A message the parser finds broken (truncated, a multipart
// without its boundary, a part without headers or content, headers it cannot read), or
// one without a sender or a text to show, is refused whole: throws EmlError.
EmlMessage readEml(const QByteArray &bytes);

} // namespace hw::admintool
