#pragma once

#include "answer_model.h"
#include "email_model.h"
#include "knowledge_models.h"
#include "user_model.h"

#include <QVariantMap>

#include <vector>

namespace hw {

// Documents as the QML pages read them: plain maps of the records' fields, absent values
// as undefined.
QVariantMap toVariant(const From &from);
QVariantMap toVariant(const EmailModel &email);
// An e-mail as a list shows it: every field but the bodies, which stay undecoded.
QVariantMap toListRow(const EmailModel &email);
QVariantMap toVariant(const AnswerModel &answer);
QVariantMap toVariant(const UserModel &user);
QVariantMap toVariant(const PhishingReason &reason);
QVariantMap toVariant(const PhishingType &type);

// A whole list of records as the rows of a list model.
template<typename Record> QList<QVariantMap> toRows(const std::vector<Record> &records)
{
    QList<QVariantMap> rows;
    rows.reserve(qsizetype(records.size()));
    for (const Record &r : records)
        rows << toVariant(r);
    return rows;
}

} // namespace hw
