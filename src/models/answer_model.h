#pragma once

#include "date_time.h"
#include "doc_value.h"

#include <QStringList>

#include <optional>

namespace hw {

// What the player chose for one e-mail.
struct Answer {
    std::optional<bool> isPhishingEmail;
    QStringList problemZones;
    QStringList phishingReasons;
    QStringList phishingTypes;

    static Answer fromMap(const DocMap &map);
    [[nodiscard]] DocMap toMap() const;
    bool operator==(const Answer &) const = default;
};

// One answer of one player to one e-mail, written once and read back by the answer query.
struct AnswerModel {
    static inline const QString unknownAnswerId = QStringLiteral("unknown-answer-id");

    QString answerId = unknownAnswerId;
    QString emailId;
    QString userId;
    double score = 0.0;
    std::int64_t level = 0;
    std::int64_t duration = 0;
    Answer answer;
    std::optional<DocDateTime> timestamp;

    static AnswerModel fromMap(const DocMap &map);
    [[nodiscard]] DocMap toMap() const;
    bool operator==(const AnswerModel &) const = default;
};

} // namespace hw
