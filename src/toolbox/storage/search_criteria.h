// A search over the storage tree: a pattern per field.
#pragma once

#include "storage/field.h"

#include <QString>

#include <map>

namespace tolvex {

class ByteSink;
class ByteStream;

class SearchCriteria {
public:
    // Every new criteria starts with a path pattern of ":" until set() replaces it.
    SearchCriteria() { m_patterns[Field::path] = QStringLiteral(":"); }

    void set(Field field, const QString &pattern) { m_patterns[field] = pattern; }
    [[nodiscard]] const std::map<Field, QString> &patterns() const { return m_patterns; }
    friend bool operator==(const SearchCriteria &, const SearchCriteria &) = default;
    // Orders by comparing the maps entry by entry, so criteria can serve as keys of a std::map, as
    // in the controller's id lookup.
    friend bool operator<(const SearchCriteria &a, const SearchCriteria &b) { return a.m_patterns < b.m_patterns; }

    void toByteArrayStream(ByteSink &sink) const;
    static SearchCriteria fromByteArrayStream(ByteStream &stream);

private:
    std::map<Field, QString> m_patterns;
};

} // namespace tolvex
