#pragma once

#include <QStringList>

namespace hw {

// The eight parts of an e-mail a problem can sit in, in the order the answer views and
// the training page list them. Each name is also a translation key. "Other" stands for
// the phishing types.
inline const QStringList &problemZoneNames()
{
    static const QStringList names {
        QStringLiteral("Subject"),
        QStringLiteral("Sender's information"),
        QStringLiteral("Receiver's information"),
        QStringLiteral("Sending Time"),
        QStringLiteral("Body"),
        QStringLiteral("Footer"),
        QStringLiteral("Attachment"),
        QStringLiteral("Other"),
    };
    return names;
}

inline const QString &otherZoneName()
{
    return problemZoneNames().last();
}

} // namespace hw
