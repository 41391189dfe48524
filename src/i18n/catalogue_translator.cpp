/*
 * translate looks a key up in the catalogue for the chosen locale. tr sends a key through
 * QCoreApplication::translate with no context, so any installed translator, this one included, can
 * answer it.
 */
#include "catalogue_translator.h"

#include <QCoreApplication>

namespace hw {

CatalogueTranslator::CatalogueTranslator(const Localization &catalogue, QObject *parent)
    : QTranslator(parent)
    , catalogue_(catalogue)
{
}

QString CatalogueTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return {};
    const QString key = QString::fromUtf8(sourceText);
    const QString text = catalogue_.lookup(key, locale_);
    // Nothing found: returning nothing lets Qt show the key.
    return text == key ? QString() : text;
}

QString tr(const QString &key)
{
    return QCoreApplication::translate(nullptr, key.toUtf8().constData());
}

} // namespace hw
