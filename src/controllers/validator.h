#pragma once

#include <QObject>
#include <QString>

namespace hw {

// The checks of the account forms. Each trims blanks from both ends of the text first and
// answers an empty text when the value is accepted, otherwise the translated message that
// the form shows under the input.
class Validator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Letters, digits, underscores, hyphens or dots; an at sign; dot-ended labels; a last
    // label of 2 to 4 such characters.
    Q_INVOKABLE static QString email(const QString &text);
    // At least 8 characters with a digit, a lower-case and an upper-case ASCII letter.
    Q_INVOKABLE static QString password(const QString &text);
    // Starts with letters, digits, underscores, hyphens or blanks ending in a letter, digit or
    // underscore; what follows is not examined. The message quotes the text as typed.
    Q_INVOKABLE static QString name(const QString &text);
    // One or more characters, none of them white space.
    Q_INVOKABLE static QString notEmpty(const QString &text);
};

} // namespace hw
