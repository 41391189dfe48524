// Runs one interface test file (-input tst_x.qml) against the real pages and controllers on
// a temporary embedded store. Each CTest test is its own process, so files never share a
// game.
#include "qml_test_game.h"

#include "app/bundled_fonts.h"
#include "controllers/language_controller.h"
#include "core/debug_log.h"
#include "core/service_registry.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(HookwardenPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        hw::loadBundledFonts();
        game_ = new hw::test::QmlTestGame(network_, this);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(":/qt/qml"));
        engine->setNetworkAccessManagerFactory(&network_);
        QObject::connect(&hw::service<hw::LanguageController>(), &hw::LanguageController::rebuildRequested, engine,
            &QQmlEngine::retranslate);
        QJSEngine::setObjectOwnership(game_, QJSEngine::CppOwnership);
        qmlRegisterSingletonInstance("HookwardenTest", 1, 0, "TestGame", game_);
    }

    void cleanupTestCase()
    {
        delete game_;
        game_ = nullptr;
    }

private:
    hw::test::CountingNetworkFactory network_;
    hw::test::QmlTestGame *game_ = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(hookwarden_qml, Setup)

#include "qml_test_main.moc"
