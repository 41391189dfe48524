#include "answer_model.h"

#include "document_reader.h"

namespace hw {

Answer Answer::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("answer"));
    return Answer { r.optionalBool(u"isPhishingEmail"), r.requiredTextList(u"problemZones"),
        r.requiredTextList(u"phishingReasons"), r.requiredTextList(u"phishingTypes") };
}

DocMap Answer::toMap() const
{
    return DocMap {
        { QStringLiteral("isPhishingEmail"), isPhishingEmail ? DocValue(*isPhishingEmail) : DocValue() },
        { QStringLiteral("problemZones"), textList(problemZones) },
        { QStringLiteral("phishingReasons"), textList(phishingReasons) },
        { QStringLiteral("phishingTypes"), textList(phishingTypes) },
    };
}

AnswerModel AnswerModel::fromMap(const DocMap &map)
{
    DocumentReader r(map, QStringLiteral("answer document"));
    AnswerModel a;
    a.answerId = r.text(u"answerId", unknownAnswerId);
    a.emailId = r.text(u"emailId");
    a.userId = r.text(u"userId");
    a.score = r.floating(u"score");
    a.level = r.whole(u"level");
    a.duration = r.whole(u"duration");
    a.answer = Answer::fromMap(r.requiredMap(u"answer"));
    a.timestamp = r.optionalDateTime(u"timestamp");
    return a;
}

DocMap AnswerModel::toMap() const
{
    return DocMap {
        { QStringLiteral("answerId"), answerId },
        { QStringLiteral("emailId"), emailId },
        { QStringLiteral("userId"), userId },
        { QStringLiteral("score"), score },
        { QStringLiteral("level"), level },
        { QStringLiteral("duration"), duration },
        { QStringLiteral("answer"), answer.toMap() },
        { QStringLiteral("timestamp"), timestamp ? DocValue(timestamp->toIsoText()) : DocValue() },
    };
}

} // namespace hw
