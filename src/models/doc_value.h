#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace hw {

class DocValue;

// Keys keep the order in which they were written: writers promise their table's order.
class DocMap {
public:
    using Entry = std::pair<QString, DocValue>;

    DocMap() = default;
    DocMap(std::initializer_list<Entry> entries);

    [[nodiscard]] const DocValue *find(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key) != nullptr; }
    // Replaces the value of an existing key in place, or appends a new key.
    void insert(const QString &key, DocValue value);
    // Appends a key the caller knows is not in the map yet (a reader that checked it).
    void appendNew(QString key, DocValue value);
    bool remove(QStringView key);

    // Defined below DocValue: std::pair<QString, DocValue> needs the complete type.
    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] const std::vector<Entry> &entries() const { return entries_; }

    bool operator==(const DocMap &other) const;

private:
    std::vector<Entry> entries_;
};

using DocList = std::vector<DocValue>;

// A value of a stored document. Whole and floating-point numbers stay apart because the
// reading rules depend on which of the two a store holds.
class DocValue {
public:
    enum class Kind { Null, Bool, Int, Double, Text, List, Map };

    DocValue() = default;
    DocValue(std::nullptr_t) { }
    DocValue(bool b)
        : v_(b)
    {
    }
    DocValue(int i)
        : v_(std::int64_t(i))
    {
    }
    DocValue(std::int64_t i)
        : v_(i)
    {
    }
    DocValue(long long i)
        : v_(std::int64_t(i))
    {
    }
    DocValue(double d)
        : v_(d)
    {
    }
    DocValue(const char *s)
        : v_(QString::fromUtf8(s))
    {
    }
    DocValue(QString s)
        : v_(std::move(s))
    {
    }
    DocValue(DocList l)
        : v_(std::move(l))
    {
    }
    DocValue(DocMap m)
        : v_(std::move(m))
    {
    }

    [[nodiscard]] Kind kind() const { return Kind(v_.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
    [[nodiscard]] bool isBool() const { return kind() == Kind::Bool; }
    [[nodiscard]] bool isInt() const { return kind() == Kind::Int; }
    [[nodiscard]] bool isDouble() const { return kind() == Kind::Double; }
    [[nodiscard]] bool isText() const { return kind() == Kind::Text; }
    [[nodiscard]] bool isList() const { return kind() == Kind::List; }
    [[nodiscard]] bool isMap() const { return kind() == Kind::Map; }

    // Accessors expect the matching kind; callers check kind() first.
    [[nodiscard]] bool toBool() const { return std::get<bool>(v_); }
    [[nodiscard]] std::int64_t toInt() const { return std::get<std::int64_t>(v_); }
    [[nodiscard]] double toDouble() const { return std::get<double>(v_); }
    [[nodiscard]] const QString &toText() const { return std::get<QString>(v_); }
    [[nodiscard]] const DocList &toList() const { return std::get<DocList>(v_); }
    [[nodiscard]] const DocMap &toMap() const { return std::get<DocMap>(v_); }

    bool operator==(const DocValue &other) const { return v_ == other.v_; }

    static QString kindName(Kind kind);

private:
    std::variant<std::monostate, bool, std::int64_t, double, QString, DocList, DocMap> v_;
};

inline qsizetype DocMap::size() const
{
    return qsizetype(entries_.size());
}

inline bool DocMap::isEmpty() const
{
    return entries_.empty();
}

} // namespace hw
