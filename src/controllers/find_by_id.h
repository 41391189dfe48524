#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace hw {

// The first record, in list order, whose id field equals id; none when no record has it
// (or before the list has arrived). Every "… by id" lookup of the controllers is this.
template<typename Record>
const Record *findById(const std::vector<Record> &records, QString Record::*idField, const QString &id)
{
    for (const Record &r : records)
        if (r.*idField == id)
            return &r;
    return nullptr;
}

template<typename Record>
std::optional<Record> copyById(const std::vector<Record> &records, QString Record::*idField, const QString &id)
{
    const Record *r = findById(records, idField, id);
    return r ? std::optional<Record>(*r) : std::nullopt;
}

} // namespace hw
