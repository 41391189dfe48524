#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace hw {

// The bytes of a resource built into the program (":/..."), without a copy where they are
// stored uncompressed: the program's resources outlive every reader. A compressed one comes
// as one uncompressed copy. Nothing when there is no such resource.
std::optional<QByteArray> resourceBytes(const QString &path);

} // namespace hw
