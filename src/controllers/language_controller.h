#pragma once

#include "core/controller.h"

#include <QLocale>

#include <functional>
#include <memory>
#include <optional>

namespace hw {

class CatalogueTranslator;
class Localization;

// Chooses the current language, keeps it in the local key-value store under "language"
// and applies it to every text of the interface.
class LanguageController : public Controller {
    Q_OBJECT
    Q_PROPERTY(QString language READ currentLanguage NOTIFY languageChanged)
public:
    using PlatformLocale = std::function<QLocale()>;

    explicit LanguageController(PlatformLocale platformLocale = {}, const Localization *catalogue = nullptr);
    ~LanguageController() override;

    [[nodiscard]] QString currentLanguage() const { return language_; }
    // Reads "language" from the local store (absent: "") into the current language.
    QString currentLanguageStore();
    // The locale translation lookup uses: the stored language, or on a first start the
    // platform's locale while "en" is being stored.
    std::optional<QLocale> getLocale();
    // Stores the platform's language when none is stored yet.
    void setInitialLocalLanguage();
    // Makes code current, stores it and re-translates the whole interface. "" ends as "en".
    Q_INVOKABLE void updateLanguage(const QString &code);
    // The device's language when the game has it, else English: what nobody signed in reads.
    void useDeviceLanguage();

    // The locale lookup currently uses; none until the root first applies one.
    [[nodiscard]] std::optional<QLocale> appliedLocale() const;
    // The root's first build: applies getLocale() to translation lookup.
    void applyLocale();

    void onInit() override;
    void onReady() override { setInitialLocalLanguage(); }

signals:
    void languageChanged();
    // Every screen must read its texts again.
    void rebuildRequested();

private:
    PlatformLocale platformLocale_;
    const Localization &catalogue_;
    std::unique_ptr<CatalogueTranslator> translator_;
    QString language_;
};

} // namespace hw
