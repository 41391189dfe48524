#include "doc_value.h"

#include <QStringList>

#include <algorithm>

namespace hw {

DocMap::DocMap(std::initializer_list<Entry> entries)
{
    for (const auto &e : entries)
        insert(e.first, e.second);
}

const DocValue *DocMap::find(QStringView key) const
{
    // Every reading rule looks keys up here, and a document's keys mostly differ in length:
    // that settles most of them without comparing their texts.
    auto it = std::find_if(entries_.begin(), entries_.end(),
        [&](const Entry &e) { return e.first.size() == key.size() && QStringView(e.first) == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

void DocMap::insert(const QString &key, DocValue value)
{
    for (auto &e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

void DocMap::appendNew(QString key, DocValue value)
{
    Q_ASSERT(!contains(key));
    // Most documents' maps hold a handful of keys: start with room for them.
    if (entries_.empty())
        entries_.reserve(4);
    entries_.emplace_back(std::move(key), std::move(value));
}

bool DocMap::remove(QStringView key)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.first == key; });
    if (it == entries_.end())
        return false;
    entries_.erase(it);
    return true;
}

QStringList DocMap::keys() const
{
    QStringList out;
    out.reserve(size());
    for (const auto &e : entries_)
        out << e.first;
    return out;
}

// Two documents are equal when they hold the same keys with the same values; order is
// presentation only.
bool DocMap::operator==(const DocMap &other) const
{
    if (entries_.size() != other.entries_.size())
        return false;
    return std::all_of(entries_.begin(), entries_.end(), [&](const Entry &e) {
        const DocValue *v = other.find(e.first);
        return v && *v == e.second;
    });
}

QString DocValue::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Null:
        return QStringLiteral("null");
    case Kind::Bool:
        return QStringLiteral("boolean");
    case Kind::Int:
        return QStringLiteral("whole number");
    case Kind::Double:
        return QStringLiteral("floating-point number");
    case Kind::Text:
        return QStringLiteral("text");
    case Kind::List:
        return QStringLiteral("list");
    case Kind::Map:
        return QStringLiteral("map");
    }
    return {};
}

} // namespace hw
