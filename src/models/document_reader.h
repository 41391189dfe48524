#pragma once

#include "date_time.h"
#include "doc_value.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace hw {

// A document broke a reading rule: a value of the wrong kind, a required key absent, or a
// date-time text that cannot be parsed. The message names the key and what was wrong.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed access to one document map under the common reading rules: a missing key and a
// null value are both absent, a present value must have the asked kind.
class DocumentReader {
public:
    explicit DocumentReader(const DocMap &map, QString what = {})
        : map_(map)
        , what_(std::move(what))
    {
    }

    [[nodiscard]] bool isAbsent(QStringView key) const;

    [[nodiscard]] QString text(QStringView key, const QString &absent = {}) const;
    [[nodiscard]] std::optional<QString> optionalText(QStringView key) const;
    [[nodiscard]] std::int64_t whole(QStringView key, std::int64_t absent = 0) const;
    // Floating point only: a whole number here breaks the rule.
    [[nodiscard]] double floating(QStringView key, double absent = 0.0) const;
    // Either kind, read as floating point.
    [[nodiscard]] double number(QStringView key, double absent = 0.0) const;
    [[nodiscard]] bool boolean(QStringView key, bool absent = false) const;
    [[nodiscard]] std::optional<bool> optionalBool(QStringView key) const;
    [[nodiscard]] std::optional<QStringList> optionalTextList(QStringView key) const;
    [[nodiscard]] QStringList textList(QStringView key) const { return optionalTextList(key).value_or(QStringList {}); }
    [[nodiscard]] QStringList requiredTextList(QStringView key) const;
    [[nodiscard]] std::optional<std::vector<double>> optionalNumberList(QStringView key) const;
    // The maps stay in the reader's document: valid while it lives.
    [[nodiscard]] std::optional<std::vector<std::reference_wrapper<const DocMap>>> optionalMapList(
        QStringView key) const;
    [[nodiscard]] std::optional<DocMap> optionalMap(QStringView key) const;
    [[nodiscard]] DocMap requiredMap(QStringView key) const;
    [[nodiscard]] std::optional<DocDateTime> optionalDateTime(QStringView key) const;

    [[noreturn]] void fail(QStringView key, const QString &problem) const;

private:
    const DocValue *present(QStringView key) const;
    const DocValue &expect(QStringView key, const DocValue &v, DocValue::Kind kind) const;

    const DocMap &map_;
    QString what_;
};

// Helpers for writers: every optional field becomes null when empty.
DocValue textOrNull(const std::optional<QString> &v);
DocValue textList(const QStringList &list);

} // namespace hw
