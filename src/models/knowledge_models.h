#pragma once

#include "doc_value.h"

#include <QStringList>

#include <optional>

namespace hw {

// One kind of phishing, from the knowledge base. Name and description are translation keys.
struct PhishingType {
    QString phishingTypeId;
    QString name;
    QString description;
    QStringList references;

    static PhishingType fromMap(const DocMap &map);
    bool operator==(const PhishingType &) const = default;
};

// One clue that gives phishing away, offered under the problem zone named by scope.
struct PhishingReason {
    QString phishingReasonId;
    QString name;
    std::optional<QString> description;
    std::optional<QString> example;
    QString scope;

    static PhishingReason fromMap(const DocMap &map);
    bool operator==(const PhishingReason &) const = default;
};

} // namespace hw
