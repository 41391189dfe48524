#pragma once

#include <QString>

#include <stdexcept>

namespace hw {

// The document store could not do what was asked: a write the disk refused, a document
// that is not there, a store file that cannot be used. The text says which document or
// file, and why.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }
};

} // namespace hw
