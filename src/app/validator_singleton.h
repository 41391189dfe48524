#pragma once

#include "controllers/validator.h"

#include <QQmlEngine>

namespace hw::qml {

// The form checks for pages: Validator.email(text) and the others.
struct ValidatorSingleton {
    Q_GADGET
    QML_FOREIGN(hw::Validator)
    QML_NAMED_ELEMENT(Validator)
    QML_SINGLETON
public:
    static hw::Validator *create(QQmlEngine *, QJSEngine *) { return new hw::Validator; }
};

} // namespace hw::qml
