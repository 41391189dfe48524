/*
 * Keeps the interface language: the chosen code lives in the local store under "language",
 * language_ mirrors it, and a translator installed into the running application gets the matching
 * locale. updateLanguage writes the store, then applyLocale reads it back through getLocale and
 * currentLanguageStore before asking screens to rebuild. An empty store falls back to English.
 */
#include "language_controller.h"

#include "core/local_store.h"
#include "i18n/catalogue_translator.h"
#include "i18n/languages.h"
#include "i18n/localization.h"

#include <QCoreApplication>
#include <QTimer>

namespace hw {
namespace {

const QString languageKey = QStringLiteral("language");

} // namespace

// A null locale provider means the system locale, and a null catalogue means the shared one.
LanguageController::LanguageController(PlatformLocale platformLocale, const Localization *catalogue)
    : platformLocale_(platformLocale ? std::move(platformLocale) : [] { return QLocale::system(); })
    , catalogue_(catalogue ? *catalogue : Localization::instance())
    , translator_(std::make_unique<CatalogueTranslator>(catalogue_))
{
}

LanguageController::~LanguageController()
{
    // Guarded so that teardown after the application is gone does nothing.
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
}

void LanguageController::onInit()
{
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator_.get());
}

QString LanguageController::currentLanguageStore()
{
    const QString stored = localstore::value(languageKey).toString();
    // language_ follows the store, signalling only on a change.
    if (stored != language_) {
        language_ = stored;
        emit languageChanged();
    }
    return language_;
}

std::optional<QLocale> LanguageController::getLocale()
{
    if (currentLanguageStore().isEmpty()) {
        language_ = QStringLiteral("en");
        emit languageChanged();
        // With nothing stored, English is recorded on the next event loop turn, while the platform
        // locale is returned for now.
        QTimer::singleShot(0, this, [this] { updateLanguage(QStringLiteral("en")); });
        return platformLocale_();
    }
    return QLocale(language_);
}

void LanguageController::setInitialLocalLanguage()
{
    if (!currentLanguageStore().isEmpty())
        return;
    // The first two letters of the locale name, e.g. "pt_BR" gives "pt".
    const QString platform = platformLocale_().name().left(2);
    QTimer::singleShot(0, this, [this, platform] { updateLanguage(platform); });
}

void LanguageController::updateLanguage(const QString &code)
{
    language_ = code;
    // Stored before applyLocale, because getLocale reads the store back; in the other order it
    // would apply the old code.
    localstore::setValue(languageKey, code);
    applyLocale();
    emit languageChanged();
}

void LanguageController::useDeviceLanguage()
{
    const QString device = platformLocale_().name().left(2);
    // A device code missing from languageCodes gives "en".
    updateLanguage(languageCodes().contains(device) ? device : QStringLiteral("en"));
}

std::optional<QLocale> LanguageController::appliedLocale() const
{
    return translator_->locale();
}

void LanguageController::applyLocale()
{
    translator_->setLocale(getLocale());
    emit rebuildRequested();
}

} // namespace hw
