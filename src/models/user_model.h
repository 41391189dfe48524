#pragma once

#include "date_time.h"
#include "doc_value.h"

#include <QString>

#include <optional>
#include <vector>

namespace hw {

// The made-up identity the e-mails can be addressed to.
struct CustomProfile {
    QString name;
    QString email;

    static CustomProfile fromMap(const DocMap &map);
    [[nodiscard]] DocMap toMap() const;
    bool operator==(const CustomProfile &) const = default;
};

// The player's record of progress and settings.
struct UserModel {
    QString uid;
    QString email;
    QString name;
    QString organisation;
    QString theme = QStringLiteral("light");
    QString language = QStringLiteral("en");
    QString frequency = QStringLiteral("frequency.never.name");
    std::vector<double> allLevelScores;
    double score = 0.0;
    std::int64_t level = 0;
    bool communitySharing = false;
    bool organisationSharing = false;
    bool tolvexSharing = false;
    QString playerProfile = QStringLiteral("email_template");
    std::optional<CustomProfile> customProfile;
    std::optional<DocDateTime> lastAnsweringTime;

    static UserModel fromMap(const DocMap &map);
    [[nodiscard]] DocMap toMap() const;
    bool operator==(const UserModel &) const = default;
};

} // namespace hw
