#include "unbroken_addresses.h"

#include <QRegularExpression>

namespace hw {

QString keepAddressesWhole(const QString &text)
{
    if (!text.contains(u'.'))
        return text;
    // An optional local part and at sign, then labels joined by dots, ending in letters.
    static const QRegularExpression name(
        QStringLiteral(R"((?:[\w.+-]+@)?(?:[\w-]+\.)+[^\W\d_]{2,})"), QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    out.reserve(text.size() + 8);
    qsizetype done = 0;
    for (const QRegularExpressionMatch &m : name.globalMatch(text)) {
        out += QStringView(text).sliced(done, m.capturedStart() - done);
        for (const QChar c : m.capturedView()) {
            out += c;
            if (c == u'-' || c == u'/')
                out += wordJoiner;
        }
        done = m.capturedEnd();
    }
    out += QStringView(text).sliced(done);
    return out;
}

} // namespace hw
