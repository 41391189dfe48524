#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace hw {

// What pages need to know about the program and the machine, and the few things they ask of
// the platform: which profile this is, the version, the settings of the people who run the
// game, number texts, and opening a web address.
class AppInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool desktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool phone READ isPhone CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    // The eight problem zones, in the order every page lists them.
    Q_PROPERTY(QStringList problemZones READ problemZones CONSTANT)
    // The game's languages as the language pickers offer them: {key: code, value: label}.
    Q_PROPERTY(QVariantList languageOptions READ languageOptions CONSTANT)
public:
    explicit AppInfo(QObject *parent = nullptr);

    [[nodiscard]] bool isDesktop() const { return desktop_; }
    [[nodiscard]] bool isPhone() const { return !desktop_; }
    [[nodiscard]] static QString version();
    [[nodiscard]] static QStringList problemZones();
    [[nodiscard]] static QVariantList languageOptions();

    // A setting of the local key-value store, or its built-in default (see settingDefault).
    Q_INVOKABLE static QString setting(const QString &key);
    [[nodiscard]] static QString settingDefault(const QString &key);

    // Opens an http or https address with the platform's opener. Any other address, or one the
    // platform cannot open, fails with the translated "cannot open" text and the address in the debug log and
    // nothing on screen.
    Q_INVOKABLE static bool openUrl(const QString &address);

    // The one number-to-text function, for pages: shortest round-trip form with ".0" on whole
    // values; rounded(x) first rounds to two decimals; fixed(x, n) keeps n decimals.
    Q_INVOKABLE static QString number(double value);
    Q_INVOKABLE static QString rounded(double value);
    Q_INVOKABLE static QString fixed(double value, int decimals);

private:
    bool desktop_;
};

} // namespace hw
