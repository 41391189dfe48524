#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace hw {

// One language's texts, in the catalogue's key order.
struct LanguageTable {
    QString code;
    QStringList keys;
    QHash<QString, QString> texts;
};

} // namespace hw
