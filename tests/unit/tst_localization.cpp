// The translation catalogue, language choice and theme preference.
#include "controllers/language_controller.h"
#include "controllers/theme_controller.h"
#include "core/local_store.h"
#include "game/problem_zones.h"
#include "i18n/catalogue_translator.h"
#include "i18n/localization.h"
#include "i18n/ts_file.h"
#include "models/doc_json.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

using namespace hw;

namespace {

// Collects every text name, description and example from both knowledge-base files; values that
// are missing or not text are skipped, and an unreadable file stops the test run.
QStringList knowledgeBaseTexts()
{
    QStringList out;
    for (const char *name : { "phishing_types.json", "phishing_reasons.json" }) {
        QFile f(QStringLiteral(HOOKWARDEN_SOURCE_DIR "/content/catalogue/knowledge_base/") + QLatin1String(name));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", name);
        const DocValue file = docjson::parse(f.readAll());
        for (const DocValue &d : file.toMap().find(u"documents")->toList())
            for (const char *key : { "name", "description", "example" })
                if (const DocValue *v = d.toMap().find(QString::fromLatin1(key)); v && v->isText())
                    out << v->toText();
    }
    return out;
}

} // namespace

class TestLocalization : public QObject {
    Q_OBJECT
private slots:
    // Test mode points standard paths at test locations, so the local store the tests remove and
    // write is never the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Removing the store file before each test makes language and theme read as on a first start.
    void init() { QFile::remove(localstore::path()); }

    // Runs first, while the process-wide catalogue has read no table yet: tables read on
    // first use, from several threads at once, hold what the files hold.
    void tablesReadOnFirstUseMatchTheFiles()
    {
        // Loads the tables straight from the translation files, independent of the process-wide
        // instance.
        const Localization files = Localization::load(QStringLiteral(HOOKWARDEN_SOURCE_DIR "/src/i18n/translations"));
        QList<QThread *> threads;
        QStringList mismatches;
        QMutex mismatchesLock;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&, t] {
                const QStringList &codes = Localization::languageCodes();
                for (qsizetype i = 0; i < codes.size(); ++i) {
                    // Each thread starts three codes further on, so the threads ask for different
                    // tables at the same moment; with ten codes, thread 1 would read 3, 4, …, 9,
                    // 0, 1, 2.
                    const QString &code = codes.at((i + t * 3) % codes.size());
                    const LanguageTable *read = Localization::instance().table(code);
                    const LanguageTable *expected = files.table(code);
                    // A table that could not be read counts as a mismatch, as do keys or texts
                    // that differ from the files.
                    if (!read || read->keys != expected->keys || read->texts != expected->texts) {
                        // The threads share the mismatch list, so appends take the lock.
                        const QMutexLocker lock(&mismatchesLock);
                        mismatches << code;
                    }
                }
            });
            threads.back()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QCOMPARE(mismatches, QStringList());
        // A code with no table gives nullptr.
        QCOMPARE(Localization::instance().table("xx"), nullptr);
    }

    // Invariants rather than counts: a string added to every table, or an eleventh
    // language with its file, passes as it is.
    void everyTableIsComplete()
    {
        const auto &tables = Localization::instance().keys();
        QStringList codes;
        for (const auto &t : tables)
            codes << t.code;
        // Tables come out in the order of languageCodes.
        QCOMPARE(codes, Localization::languageCodes());
        QStringList files = QDir(QStringLiteral(HOOKWARDEN_SOURCE_DIR "/src/i18n/translations"))
                                .entryList({ QStringLiteral("hookwarden_*.ts") }, QDir::Files);
        // Turns each file name into its code, "hookwarden_de.ts" into "de", to compare with the
        // sorted codes.
        files.replaceInStrings(QRegularExpression(QStringLiteral("^hookwarden_(.*)\\.ts$")), QStringLiteral("\\1"));
        QStringList sortedCodes = codes;
        sortedCodes.sort();
        QCOMPARE(files, sortedCodes);

        // The first table must be English, and every other table is checked against its keys.
        const LanguageTable &en = tables.front();
        QCOMPARE(en.code, QStringLiteral("en"));
        QVERIFY(!en.keys.isEmpty());

        // Zones and knowledge-base entries are keyed by their English text; every other
        // key names a string of the interface as section.name.
        const QStringList knowledgeBase = knowledgeBaseTexts();
        QVERIFY(!knowledgeBase.isEmpty());
        const QStringList selfKeyed = problemZoneNames() + knowledgeBase;
        for (const QString &k : selfKeyed)
            QVERIFY2(en.texts.contains(k), qPrintable("missing knowledge-base or zone key: " + k));
        for (const QString &k : en.keys)
            QVERIFY2(selfKeyed.contains(k) || (k.contains(u'.') && !k.contains(u' ')),
                qPrintable("neither an interface key nor a zone or knowledge-base text: " + k));

        for (const auto &t : tables) {
            QCOMPARE(t.keys, en.keys);
            for (const QString &k : t.keys) {
                const QString text = t.texts.value(k);
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(t.code + ": empty text for " + k));
                // Only English entries keyed by their own text may equal the key, and those must
                // equal it.
                const bool mayEqualKey = t.code == u"en" && selfKeyed.contains(k);
                QVERIFY2(mayEqualKey || text != k, qPrintable(t.code + ": text equals its key " + k));
                if (t.code == u"en" && selfKeyed.contains(k))
                    QCOMPARE(text, k);
            }
            // These three texts must keep a trailing space in every language.
            for (const char *k : { "answer_page.cannot_open_url", "answer_page.score_dialog_title",
                     "auth.resetPasswordConfirmedMessage" })
                QVERIFY2(t.texts.value(QLatin1String(k)).endsWith(u' '), qPrintable(t.code + ": " + k));
        }
    }

    // The reason notices of the answer and training pages fall back to "<no description>" and
    // "<no example>"; the bundled knowledge base never needs them, in any language.
    void everyReasonIsExplainedInEveryLanguage()
    {
        QFile f(QStringLiteral(HOOKWARDEN_SOURCE_DIR "/content/catalogue/knowledge_base/phishing_reasons.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const DocValue file = docjson::parse(f.readAll());
        // Each reason must have non-blank name, description and example, and every table must hold
        // each of these texts as a key.
        const auto &reasons = file.toMap().find(u"documents")->toList();
        QVERIFY(!reasons.empty());
        for (const DocValue &reason : reasons) {
            const DocMap &r = reason.toMap();
            const QString id = r.find(u"phishingReasonId")->toText();
            for (const char16_t *field : { u"name", u"description", u"example" }) {
                const DocValue *v = r.find(field);
                QVERIFY2(v && v->isText() && !v->toText().trimmed().isEmpty(),
                    qPrintable(id + " has no " + QString::fromUtf16(field)));
                for (const auto &t : Localization::instance().keys())
                    QVERIFY2(t.texts.contains(v->toText()),
                        qPrintable(t.code + " cannot show the " + QString::fromUtf16(field) + " of " + id));
            }
        }
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("locale"); // "" for none
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "=key" for the key itself

        // The German text is taken from the table, so the row holds whatever the translation says.
        const QString de = Localization::instance().table("de")->texts.value("settings.title");
        QTest::newRow("de") << "de"
                            << "settings.title" << de;
        // A regional locale with no table of its own falls back to its language's table.
        QTest::newRow("de_AT finds the de table") << "de_AT"
                                                  << "settings.title" << de;
        QTest::newRow("zh has no table") << "zh"
                                         << "settings.title"
                                         << "=key";
        QTest::newRow("no locale") << ""
                                   << "settings.title"
                                   << "=key";
        QTest::newRow("key in no table") << "fr"
                                         << "error_page.no_such_text"
                                         << "=key";
        // Keys are matched case-sensitively, so a wrong capital returns the key unchanged.
        QTest::newRow("case matters") << "en"
                                      << "Settings.title"
                                      << "=key";
        QTest::newRow("zone key in English") << "en"
                                             << "Sender's information"
                                             << "Sender's information";
    }

    void lookup()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // An empty locale column is passed as no locale at all.
        const std::optional<QLocale> l = locale.isEmpty() ? std::nullopt : std::optional(QLocale(locale));
        QCOMPARE(Localization::instance().lookup(key, l), expected == u"=key" ? key : expected);
    }

    void parseRejectsBrokenFiles()
    {
        // Rejected: a document cut off before its closing tags, and a message id given twice in
        // one context.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, parseTsFile("<TS><context><message id=\"a\"></message>", "xx"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
            parseTsFile("<TS><context><message id=\"a\"/><message id=\"a\"/></context></TS>", "xx"));
    }

    void updateLanguageAppliesAndStores()
    {
        // The platform locale is injected, so the test does not depend on the machine's language.
        LanguageController c([] { return QLocale("ja_JP"); });
        c.onInit();
        QSignalSpy rebuilt(&c, &LanguageController::rebuildRequested);
        c.updateLanguage("fr");
        QCOMPARE(localstore::value("language").toString(), QStringLiteral("fr"));
        QCOMPARE(c.currentLanguage(), QStringLiteral("fr"));
        // Each change of language asks for the interface to be rebuilt once.
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(tr("settings.title"), Localization::instance().table("fr")->texts.value("settings.title"));

        // An empty code ends with English stored and applied.
        c.updateLanguage("");
        // QTRY waits because the English choice is stored only after the call returns.
        QTRY_COMPARE(localstore::value("language").toString(), QStringLiteral("en"));
        QCOMPARE(c.currentLanguage(), QStringLiteral("en"));
        QCOMPARE(tr("settings.title"), QStringLiteral("Settings"));
    }

    void firstStartFollowsThePlatformThenEnglish()
    {
        LanguageController c([] { return QLocale("ja_JP"); });
        c.onInit();
        // With nothing stored, the first build applies the platform locale, here Japanese.
        c.applyLocale(); // the root's first build
        QCOMPARE(c.appliedLocale()->name(), QStringLiteral("ja_JP"));
        QCOMPARE(tr("settings.title"), Localization::instance().table("ja")->texts.value("settings.title"));
        // Afterwards English is stored and applied, replacing the platform translation.
        QTRY_COMPARE(localstore::value("language").toString(), QStringLiteral("en"));
        QCOMPARE(tr("settings.title"), QStringLiteral("Settings"));
        c.onReady(); // finds "en" stored and changes nothing
        QTest::qWait(10);
        QCOMPARE(localstore::value("language").toString(), QStringLiteral("en"));
    }

    void initialLanguageFromThePlatform()
    {
        LanguageController c([] { return QLocale("de_AT"); });
        c.onInit();
        // The platform's de_AT is stored as its language code "de".
        c.setInitialLocalLanguage();
        QTRY_COMPARE(localstore::value("language").toString(), QStringLiteral("de"));
        // Stored once: later platform changes do not override the choice.
        LanguageController again([] { return QLocale("it_IT"); });
        // This second controller never runs onInit; the stored "de" stays as it is.
        again.setInitialLocalLanguage();
        QTest::qWait(10);
        QCOMPARE(localstore::value("language").toString(), QStringLiteral("de"));
    }

    void theme_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("platformDark");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("darkOn");
        using M = ThemeController::ThemeMode;
        // Values are matched exactly, so only lowercase "dark", "light" and "system" set their
        // modes, and "Dark" ends in System mode.
        QTest::newRow("dark") << "dark" << false << int(M::Dark) << true;
        QTest::newRow("light on dark platform") << "light" << true << int(M::Light) << false;
        QTest::newRow("system on dark platform") << "system" << true << int(M::System) << true;
        QTest::newRow("system on light platform") << "system" << false << int(M::System) << false;
        QTest::newRow("capital Dark follows the platform") << "Dark" << true << int(M::System) << false;
    }

    void theme()
    {
        QFETCH(QString, value);
        QFETCH(bool, platformDark);
        QFETCH(int, mode);
        QFETCH(bool, darkOn);
        // The platform's darkness is injected, so each row can set it.
        ThemeController c([platformDark] { return platformDark; });
        QSignalSpy changed(&c, &ThemeController::themeChanged);
        c.setThemeMode(value);
        QCOMPARE(int(c.themeMode()), mode);
        QCOMPARE(c.isDarkModeOn(), darkOn);
        QCOMPARE(c.currentTheme(), value);
        QCOMPARE(localstore::value("theme").toString(), value); // stored as it came
        // Setting the mode emits themeChanged at least once.
        QVERIFY(changed.count() >= 1);
    }

    void themeFromStore()
    {
        ThemeController c;
        // With nothing stored, the mode reads as "system".
        c.getThemeModeFromStore();
        QCOMPARE(c.currentTheme(), QStringLiteral("system"));
        localstore::setValue("theme", "dark");
        // Reading again after storing "dark" turns dark mode on.
        c.getThemeModeFromStore();
        QVERIFY(c.isDarkModeOn());
    }
};

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
