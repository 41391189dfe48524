#pragma once

#include "localization.h"

#include <QTranslator>

#include <optional>

namespace hw {

// Answers Qt's translation calls (qtTrId in C++, qsTrId in QML) from the catalogue for
// the current locale. A key the locale's table lacks yields nothing, so Qt shows the key
// itself: there is no fallback to English.
class CatalogueTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit CatalogueTranslator(const Localization &catalogue, QObject *parent = nullptr);

    void setLocale(std::optional<QLocale> locale) { locale_ = std::move(locale); }
    [[nodiscard]] const std::optional<QLocale> &locale() const { return locale_; }

    QString translate(
        const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    const Localization &catalogue_;
    std::optional<QLocale> locale_;
};

// The text of key in the current language (the key itself when there is none).
QString tr(const QString &key);

} // namespace hw
