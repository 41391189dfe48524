#pragma once

#include <QString>
#include <QTemporaryDir>

namespace hw::admintool {

// One catalogue file on its own, in a catalogue of its own: a copy of the catalogue built
// into the game with the file in the place its kind calls for. It is read and checked by
// the same rules as a whole catalogue, and an e-mail file against the built-in knowledge
// base. Other e-mail files are left out, so what is counted is the file's alone.
class LoneFileCatalogue {
public:
    // Throws std::runtime_error when the temporary catalogue cannot be made.
    explicit LoneFileCatalogue(const QString &file);

    [[nodiscard]] QString folder() const { return dir_.path(); }
    // The file's name inside folder(), as the catalogue reader names it.
    [[nodiscard]] const QString &placedAs() const { return placedAs_; }

private:
    QTemporaryDir dir_;
    QString placedAs_;
};

} // namespace hw::admintool
