#include "validator.h"

#include "i18n/catalogue_translator.h"

#include <QRegularExpression>

namespace hw {
namespace {

// Without UseUnicodePropertiesOption \w, \s and \d stay ASCII, as the messages promise.
// Every pattern starts with "^"; only those that end with "$" must reach the end of the text.
bool accepts(const QRegularExpression &pattern, const QString &text)
{
    Q_ASSERT(pattern.isValid());
    return pattern.match(text.trimmed()).hasMatch();
}

// The hyphen is escaped: PCRE2 refuses "[\w-\.]" as a range that starts at a class.
const QRegularExpression emailPattern(QStringLiteral(R"(^[\w\-.]+@([\w-]+\.)+[\w-]{2,4}$)"));
const QRegularExpression passwordPattern(QStringLiteral(R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z])(?=.*[a-zA-Z]).{8,}$)"));
const QRegularExpression namePattern(QStringLiteral(R"(^[-\w ]*[^\s\W])"));
const QRegularExpression notEmptyPattern(QStringLiteral(R"(^\S+$)"));

} // namespace

QString Validator::email(const QString &text)
{
    return accepts(emailPattern, text) ? QString() : hw::tr(QStringLiteral("validator.email"));
}

QString Validator::password(const QString &text)
{
    return accepts(passwordPattern, text) ? QString() : hw::tr(QStringLiteral("validator.password"));
}

QString Validator::name(const QString &text)
{
    if (accepts(namePattern, text))
        return {};
    return hw::tr(QStringLiteral("validator.name")) + QStringLiteral(" - Enter value: ") + text;
}

QString Validator::notEmpty(const QString &text)
{
    return accepts(notEmptyPattern, text) ? QString() : hw::tr(QStringLiteral("validator.notEmpty"));
}

} // namespace hw
