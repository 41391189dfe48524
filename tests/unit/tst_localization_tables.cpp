// The compiled translation tables: what the build makes from each Linguist file, and what a
// damaged or missing table does.
#include "core/debug_log.h"
#include "i18n/catalogue_translator.h"
#include "i18n/compiled_table.h"
#include "i18n/localization.h"
#include "i18n/ts_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <stdexcept>

using namespace hw;

namespace {

// The source Linguist files are read from the source tree at the path the build passes in, while
// builtTable reads the compiled tables from the test binary's resources, so each comparison sets
// the two outputs of one build side by side.
const QString translations = QStringLiteral(HOOKWARDEN_SOURCE_DIR "/src/i18n/translations");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // qFatal ends the test process at once, so a missing input stops the run instead of giving an
    // empty table that a later comparison might misreport.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

LanguageTable tsTable(const QString &code)
{
    // For the code "ja" this reads translations/hookwarden_ja.ts and parses it, with the code as
    // the table's language.
    return parseTsFile(readFile(translations + QStringLiteral("/hookwarden_") + code + QStringLiteral(".ts")), code);
}

QByteArray builtTable(const QString &code)
{
    // The ":/" prefix reads from the resources compiled into the binary, with the same name as the
    // Linguist file but the .table suffix.
    return readFile(QStringLiteral(":/hookwarden/i18n/hookwarden_") + code + QStringLiteral(".table"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure just as a failed open does, so the damaged-table tests
    // never start from a partly written file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A small table: a text of its own, a text that is its key, text beyond Latin, an empty text.
LanguageTable fixture()
{
    // The fields in order are the code, the ordered keys and the key-to-text map; the round trip
    // compares the key order as well as the texts.
    LanguageTable t { QStringLiteral("xx"), {}, {} };
    const QList<std::pair<QString, QString>> entries {
        { QStringLiteral("menu.title"), QStringLiteral("Menu") },
        { QStringLiteral("Sender's information"), QStringLiteral("Sender's information") },
        { QStringLiteral("ja.text"), QStringLiteral("メールに戻る 🐟 &lt;b&gt;") },
        { QStringLiteral("empty"), QString() },
    };
    // Each key goes into both the ordered list and the map, so the two always have the same size.
    for (const auto &[key, text] : entries) {
        t.keys << key;
        t.texts.insert(key, text);
    }
    return t;
}

QByteArray withWord(QByteArray bytes, qsizetype offset, quint32 value)
{
    // Overwrites four bytes at offset with value in little-endian order. Because bytes is taken by
    // value, the caller's good table stays intact for the next row.
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

} // namespace

class TestLocalizationTables : public QObject {
    Q_OBJECT
private slots:
    // What the build compiled answers every key of every language exactly as its Linguist
    // file says, in the file's order, with nothing added; the process-wide catalogue looks
    // up the same texts through a locale.
    void builtTableAnswersAsItsFile_data()
    {
        QTest::addColumn<QString>("code");
        // There is one row per language the catalogue lists, named by its code, so a failing row
        // names its language.
        for (const QString &code : Localization::languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void builtTableAnswersAsItsFile()
    {
        QFETCH(QString, code);
        const LanguageTable expected = tsTable(code);
        // Without this check, an empty Linguist file would make every comparison below pass
        // trivially.
        QVERIFY(!expected.keys.isEmpty());
        const LanguageTable built = readCompiledTable(builtTable(code), code);
        QCOMPARE(built.code, code);
        QCOMPARE(built.keys, expected.keys);
        // Together with the key comparison, equal sizes show that the compiled map holds no extra
        // entries.
        QCOMPARE(built.texts.size(), expected.texts.size());
        // lookup goes from a locale to a table through the process-wide catalogue, so it is
        // checked separately from the table read just above.
        const std::optional<QLocale> locale = QLocale(code);
        for (const QString &key : expected.keys) {
            QCOMPARE(built.texts.value(key), expected.texts.value(key));
            QCOMPARE(Localization::instance().lookup(key, locale), expected.texts.value(key));
        }
    }

    void compiledTableRoundTrips()
    {
        const LanguageTable t = fixture();
        const LanguageTable read = readCompiledTable(compileTable(t), t.code);
        QCOMPARE(read.code, t.code);
        QCOMPARE(read.keys, t.keys);
        QCOMPARE(read.texts, t.texts);
        // An empty table compiles to the 16-byte header alone, with no index and no text pool.
        QVERIFY(compileTable(LanguageTable { QStringLiteral("xx"), {}, {} }).size() == 16);
    }

    // Tables are built into the program, but a damaged one must be refused, never read
    // outside its bytes.
    void damagedTablesAreRefused_data()
    {
        // The fixture has four entries, so this is 16 header bytes, then 64 index bytes (key
        // offset, key size, text offset, text size for each entry), then the pool.
        const QByteArray good = compileTable(fixture());
        // Header: magic, version, count (at 8), pool size (at 12); then 16 bytes per entry.
        const QByteArray firstKey = good.mid(16, 8);
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QString sizes = QStringLiteral("sizes do not add up");
        const QString outside = QStringLiteral("points outside the table");
        // Both this row and the 10-byte cut below are shorter than the 16-byte header.
        QTest::newRow("empty") << QByteArray() << "truncated";
        QTest::newRow("cut in the header") << good.left(10) << "truncated";
        // The header still declares four entries, but no index or pool follows it.
        QTest::newRow("header alone") << good.left(16) << sizes;
        // 16 + 24 bytes ends halfway through the second index entry.
        QTest::newRow("cut in the index") << good.left(16 + 24) << sizes;
        // Cutting one byte from the end and adding one byte are both refused, so the total must
        // match exactly.
        QTest::newRow("cut in the texts") << good.chopped(1) << sizes;
        QTest::newRow("a byte too many") << good + '\0' << sizes;
        QTest::newRow("another format") << QByteArray("<?xml version=\"1.0\"?><TS></TS>") << "not a compiled";
        // The word at 4 is the version; the refusal names the number it found.
        QTest::newRow("a newer format") << withWord(good, 4, 2) << "unknown table format 2";
        // With a count of 0xffffffff, the index alone would need about 64 GiB, so the declared
        // sizes cannot match the bytes at hand.
        QTest::newRow("more entries than bytes") << withWord(good, 8, 0xffffffffU) << sizes;
        QTest::newRow("pool larger than the bytes") << withWord(good, 12, 0xffffffffU) << sizes;
        // The first key's offset is moved far beyond the pool, while the header totals stay
        // consistent.
        QTest::newRow("key past the texts") << withWord(good, 16, 0xfffffff0U) << outside;
        QTest::newRow("key size past the texts") << withWord(good, 20, 0xffffffffU) << outside;
        // Byte 24 is the first entry's text offset.
        QTest::newRow("text past the texts") << withWord(good, 16 + 8, 0xffffffffU) << outside;
        // Setting the first entry's key size to zero leaves it with an empty key.
        QTest::newRow("no key") << withWord(good, 20, 0) << "has no key";
        // The first entry's key words are copied over the second entry's (bytes 32 to 39), so two
        // entries point to the same key bytes.
        QTest::newRow("a key twice") << QByteArray(good).replace(32, 8, firstKey) << "appears twice";
    }

    void damagedTablesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        try {
            (void)readCompiledTable(bytes, QStringLiteral("xx"));
            QFAIL("the table was read");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(why), e.what());
        }
    }

    // Every cut of a real table is refused.
    void everyTruncationIsRefused()
    {
        const QByteArray table = builtTable(QStringLiteral("ja"));
        // Every prefix from 0 to size − 1 bytes is tried; the full size is left out because it
        // must read.
        for (qsizetype size = 0; size < table.size(); ++size) {
            try {
                (void)readCompiledTable(QByteArrayView(table).first(size), QStringLiteral("ja"));
                QFAIL(qPrintable(QStringLiteral("a table cut to %1 bytes was read").arg(size)));
            } catch (const std::runtime_error &) {
            }
        }
    }

    // A language whose table is damaged or missing shows English, says so once in the log,
    // and the translator Qt calls shows the same.
    void brokenOrMissingTableShowsEnglish()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray en = builtTable(QStringLiteral("en"));
        // English is written intact, Japanese loses its last 7 bytes, German is an empty file and
        // French gets no file at all, so three kinds of failure are covered.
        writeFile(dir.filePath(QStringLiteral("hookwarden_en.table")), en);
        writeFile(dir.filePath(QStringLiteral("hookwarden_ja.table")), builtTable(QStringLiteral("ja")).chopped(7));
        writeFile(dir.filePath(QStringLiteral("hookwarden_de.table")), QByteArray());
        // The catalogue is loaded from the temporary directory instead of the resources.
        const Localization catalogue = Localization::compiled(dir.path());
        const QString english
            = readCompiledTable(en, QStringLiteral("en")).texts.value(QStringLiteral("settings.title"));
        QCOMPARE(english, QStringLiteral("Settings"));

        LogCapture log;
        for (const char *code : { "ja", "de", "fr" }) {
            // Each language is looked up twice; the count check below shows that a failure is
            // logged once per language, not once per lookup.
            for (int again = 0; again < 2; ++again)
                QCOMPARE(catalogue.lookup(QStringLiteral("settings.title"), QLocale(QLatin1String(code))), english);
            const QString line = QStringLiteral("Cannot read the translation table %1; English is shown instead")
                                     .arg(dir.filePath(QStringLiteral("hookwarden_%1.table").arg(QLatin1String(code))));
            QVERIFY2(log.lines(QStringLiteral("language")).count(line) == 1, qPrintable(log.lines().join(u'\n')));
        }
        // Three languages times two lines each gives 6.
        QCOMPARE(log.lines(QStringLiteral("language")).size(), 6); // each line, then why

        CatalogueTranslator translator(catalogue);
        translator.setLocale(QLocale(QStringLiteral("ja")));
        // With a null context, the Qt-facing translator answers through the same catalogue for the
        // locale it was given.
        QCOMPARE(translator.translate(nullptr, "settings.title"), english);
        // The broken Japanese table is answered by a table with English's keys.
        QCOMPARE(catalogue.table(QStringLiteral("ja"))->keys, catalogue.table(QStringLiteral("en"))->keys);
    }

    // Without a readable English table the keys themselves are shown.
    void withoutEnglishTheKeysAreShown()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Four bytes are shorter than the 16-byte header, so English itself cannot be read.
        writeFile(dir.filePath(QStringLiteral("hookwarden_en.table")), QByteArray("HWTT"));
        const Localization catalogue = Localization::compiled(dir.path());
        LogCapture log;
        // With no English to fall back on, both a foreign locale and English return the key
        // itself.
        QCOMPARE(catalogue.lookup(QStringLiteral("settings.title"), QLocale(QStringLiteral("ja"))),
            QStringLiteral("settings.title"));
        QCOMPARE(catalogue.lookup(QStringLiteral("settings.title"), QLocale(QStringLiteral("en"))),
            QStringLiteral("settings.title"));
        const QStringList lines = log.lines(QStringLiteral("language"));
        QVERIFY2(lines.contains(QStringLiteral("Cannot read the translation table %1; the texts' keys are shown")
                                    .arg(dir.filePath(QStringLiteral("hookwarden_en.table")))),
            qPrintable(lines.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLocalizationTables)
#include "tst_localization_tables.moc"
