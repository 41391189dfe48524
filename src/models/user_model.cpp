#include "user_model.h"

#include "document_reader.h"

namespace hw {

CustomProfile CustomProfile::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("customProfile"));
    if (r.isAbsent(u"name"))
        r.fail(u"name", QStringLiteral("is required"));
    if (r.isAbsent(u"email"))
        r.fail(u"email", QStringLiteral("is required"));
    return CustomProfile { r.text(u"name"), r.text(u"email") };
}

DocMap CustomProfile::toMap() const
{
    return DocMap { { QStringLiteral("name"), name }, { QStringLiteral("email"), email } };
}

UserModel UserModel::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("user document"));
    UserModel u;
    u.uid = r.text(u"uid");
    u.email = r.text(u"email");
    u.name = r.text(u"name");
    u.organisation = r.text(u"organisation");
    u.theme = r.text(u"theme", QStringLiteral("light"));
    u.language = r.text(u"language", QStringLiteral("en"));
    u.frequency = r.text(u"frequency", QStringLiteral("frequency.never.name"));
    u.allLevelScores = r.optionalNumberList(u"allLevelScores").value_or(std::vector<double> {});
    u.score = r.number(u"score");
    u.level = r.whole(u"level");
    u.communitySharing = r.boolean(u"communitySharing");
    u.organisationSharing = r.boolean(u"organisationSharing");
    u.tolvexSharing = r.boolean(u"tolvexSharing");
    u.playerProfile = r.text(u"playerProfile", QStringLiteral("email_template"));
    if (auto m = r.optionalMap(u"customProfile"))
        u.customProfile = CustomProfile::fromMap(*m);
    u.lastAnsweringTime = r.optionalDateTime(u"lastAnsweringTime");
    return u;
}

DocMap UserModel::toMap() const
{
    DocList scores;
    scores.reserve(allLevelScores.size());
    for (double s : allLevelScores)
        scores.emplace_back(s);
    return DocMap {
        { QStringLiteral("uid"), uid },
        { QStringLiteral("email"), email },
        { QStringLiteral("name"), name },
        { QStringLiteral("organisation"), organisation },
        { QStringLiteral("theme"), theme },
        { QStringLiteral("language"), language },
        { QStringLiteral("frequency"), frequency },
        { QStringLiteral("allLevelScores"), DocValue(std::move(scores)) },
        { QStringLiteral("score"), score },
        { QStringLiteral("level"), level },
        { QStringLiteral("communitySharing"), communitySharing },
        { QStringLiteral("organisationSharing"), organisationSharing },
        { QStringLiteral("tolvexSharing"), tolvexSharing },
        { QStringLiteral("playerProfile"), playerProfile },
        { QStringLiteral("customProfile"), customProfile ? DocValue(customProfile->toMap()) : DocValue() },
        { QStringLiteral("lastAnsweringTime"),
            lastAnsweringTime ? DocValue(lastAnsweringTime->toIsoText()) : DocValue() },
    };
}

} // namespace hw
