#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace hw {

// A text of a document that lists never show (an e-mail's body), kept as the JSON string
// it was read from until someone first asks for it. The JSON was checked when the document
// was read, and it is decoded by the same checking reader all the same. Copies share the
// decoded text, so a body is decoded at most once however many lists hold it.
// It reads like std::optional<QString>; an absent text has no value.
class DeferredText {
public:
    DeferredText() = default;
    DeferredText(std::nullopt_t) { }
    DeferredText(QString text);
    DeferredText(const std::optional<QString> &text);
    // json: one JSON string, quotes included, as docjson::parse checked it.
    static DeferredText fromJson(QByteArray json);

    explicit operator bool() const { return d_ != nullptr; }
    // An absent text reads as empty here, where std::optional would be undefined.
    const QString &operator*() const { return text(); }
    const QString *operator->() const { return &text(); }
    [[nodiscard]] QString value_or(const QString &absent) const { return d_ ? text() : absent; }
    void reset() { d_.reset(); }

    // Compares the texts, whatever JSON each was written as.
    bool operator==(const DeferredText &other) const;

private:
    struct State;
    [[nodiscard]] const QString &text() const;

    std::shared_ptr<State> d_;
};

} // namespace hw
