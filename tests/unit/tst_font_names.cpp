// The build's font renamer: every name made from the family follows it in every platform
// and encoding, the rest of the font is kept byte for byte with its checksums right, and a
// file that is not a whole, intact TrueType font is refused with a reason and no output.
#include "font_names.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <stdexcept>

using namespace hw::font_names;

namespace {

// The icon font installed on the system at this path; initTestCase stops the whole run with a
// clear message if it is missing.
const QString iconFontFile
    = QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
// The new family name. It is plain ASCII, has no brackets and is shorter than 64 characters,
// unlike each family name the refusal rows feed in.
const QString family = QStringLiteral("Hookwarden Icons");

// Appends a 16-bit value in big-endian order, the byte order font files use.
void put16(QByteArray &bytes, quint16 value)
{
    char word[2];
    qToBigEndian<quint16>(value, word);
    bytes.append(word, 2);
}

void put32(QByteArray &bytes, quint32 value)
{
    char word[4];
    qToBigEndian<quint32>(value, word);
    bytes.append(word, 4);
}

// Reads a big-endian 32-bit value at the given offset, with no bounds check, so callers must have
// four bytes there.
quint32 word(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The copy is padded with zeros to a multiple of four, and its 32-bit words are added with quint32
// wraparound. For example, bytes 01 02 03 04 05 sum to 0x01020304 + 0x05000000 = 0x06020304.
quint32 sumOf(QByteArray bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += word(bytes, at);
    return sum;
}

using Tables = QList<std::pair<QByteArray, QByteArray>>;

// A font file of these tables, its checksums right; head, when given, has its adjustment set.
QByteArray fontOf(const Tables &tables)
{
    QByteArray font;
    // The header is the version word, the table count and three 16-bit fields this builder leaves
    // at zero.
    put32(font, 0x00010000);
    put16(font, quint16(tables.size()));
    put16(font, 0);
    put16(font, 0);
    put16(font, 0);
    QByteArray body;
    qsizetype headAt = -1;
    // Table data begins after the 12-byte header and one 16-byte directory entry per table; with
    // four tables that is 12 + 64 = 76.
    const qsizetype bodyStart = 12 + 16 * tables.size();
    // Each entry holds the tag, the checksum, the offset and the unpadded length. The data is then
    // padded to four bytes so the next table's offset stays aligned.
    for (const auto &[tag, data] : tables) {
        font.append(tag);
        put32(font, sumOf(data));
        put32(font, quint32(bodyStart + body.size()));
        put32(font, quint32(data.size()));
        // Remembers where head's data sits, because its adjustment can only be set once the whole
        // file is assembled.
        if (tag == "head")
            headAt = bodyStart + body.size();
        body.append(data);
        while (body.size() % 4 != 0)
            body.append('\0');
    }
    font.append(body);
    if (headAt >= 0) {
        char adjustment[4];
        // The adjustment is the fixed constant minus the sum of the whole file while the field is
        // still zero, so once it is written the file sums to that constant. head's own directory
        // checksum was taken with the field at zero, as checksumsRight expects.
        qToBigEndian<quint32>(0xB1B0AFBA - sumOf(font), adjustment);
        font.replace(headAt + 8, 4, adjustment, 4);
    }
    return font;
}

QByteArray headTable()
{
    // A 54-byte head table, all zero except the value placed at byte 12; its adjustment at byte 8
    // stays zero for fontOf to fill in.
    QByteArray head(54, '\0');
    char magic[4];
    qToBigEndian<quint32>(0x5F0F3CF5, magic);
    head.replace(12, 4, magic, 4);
    return head;
}

bool isUtf16(const NameRecord &r)
{
    // Records of platform 0, platform 3, and platform 2 with encoding 1 are stored as big-endian
    // UTF-16; nameTableOf writes every other record as Latin-1.
    return r.platform == 0 || r.platform == 3 || (r.platform == 2 && r.encoding == 1);
}

// A name table of these records (format 1 with the language tags given).
QByteArray nameTableOf(const QList<NameRecord> &records, const QList<QByteArray> &langTags = {})
{
    // header collects the fixed fields and the records, and storage collects the strings; offsets
    // are counted from the start of storage.
    QByteArray header;
    QByteArray storage;
    // Appends the byte count and storage offset to header and the bytes to storage. It serves both
    // the name records and the language tags.
    const auto store = [&](const QByteArray &bytes) {
        put16(header, quint16(bytes.size()));
        put16(header, quint16(storage.size()));
        storage.append(bytes);
    };
    const bool format1 = !langTags.isEmpty();
    put16(header, format1 ? 1 : 0);
    put16(header, quint16(records.size()));
    // The string offset counts the 6-byte header, 12 bytes per record and, for format 1, a 2-byte
    // tag count plus 4 bytes per tag. Two records and two tags give 6 + 24 + 2 + 8 = 40.
    put16(header, quint16(6 + 12 * records.size() + (format1 ? 2 + 4 * langTags.size() : 0)));
    for (const NameRecord &r : records) {
        for (const quint16 field : { r.platform, r.encoding, r.language, r.nameId })
            put16(header, field);
        QByteArray bytes;
        if (isUtf16(r)) {
            for (const QChar c : r.text)
                put16(bytes, c.unicode());
        } else {
            bytes = r.text.toLatin1();
        }
        store(bytes);
    }
    if (format1) {
        put16(header, quint16(langTags.size()));
        for (const QByteArray &tag : langTags)
            store(tag);
    }
    return header + storage;
}

// Every table's checksum and the file's adjustment, summed here rather than by the tool.
bool checksumsRight(const QByteArray &font)
{
    // The table count is the 16-bit value at byte 4.
    const qsizetype count = qFromBigEndian<quint16>(font.constData() + 4);
    qsizetype headAt = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * i;
        QByteArray data = font.mid(word(font, entry + 8), word(font, entry + 12));
        // head's checksum is taken with its adjustment zeroed, because the adjustment is computed
        // after that checksum is made.
        if (font.mid(entry, 4) == "head") {
            headAt = word(font, entry + 8);
            data.replace(8, 4, QByteArray(4, '\0'));
        }
        if (sumOf(data) != word(font, entry + 4))
            return false;
    }
    // The whole-file check also zeroes the adjustment and then requires the constant minus that
    // sum to equal the stored value; a font with no head table fails.
    QByteArray unadjusted = font;
    unadjusted.replace(headAt + 8, 4, QByteArray(4, '\0'));
    return headAt >= 0 && 0xB1B0AFBA - sumOf(unadjusted) == word(font, headAt + 8);
}

// Returns the unpadded data of the first table with this tag, or an empty array when there is
// none, so a dropped table reads as empty.
QByteArray tableIn(const QByteArray &font, const QByteArray &tag)
{
    const qsizetype count = qFromBigEndian<quint16>(font.constData() + 4);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (font.mid(entry, 4) == tag)
            return font.mid(word(font, entry + 8), word(font, entry + 12));
    }
    return {};
}

QByteArray iconFont()
{
    QFile file(iconFontFile);
    // Empty when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns renameFamily's error message, or an empty string when it did not throw; an empty string
// contains none of the expected reasons.
QString refusal(const QByteArray &font, const QString &name = family)
{
    try {
        renameFamily(font, name);
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

constexpr quint16 english = 0x409;
constexpr quint16 german = 0x407;

} // namespace

class TestFontNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!iconFont().isEmpty(), qPrintable(iconFontFile + QStringLiteral(" is missing"))); }

    // Each row gives a name table's records, optional language tags, and the records expected
    // after renaming.
    void renamesEveryNameMadeFromTheFamily_data()
    {
        QTest::addColumn<QList<NameRecord>>("names");
        QTest::addColumn<QList<QByteArray>>("langTags");
        QTest::addColumn<QList<NameRecord>>("expected");

        const QString old = QStringLiteral("Material Icons");
        QTest::newRow("Windows names of a regular face")
            << QList<NameRecord> { { 3, 1, english, 0, QStringLiteral("Copyright 2018 Google") },
                   { 3, 1, english, 1, old }, { 3, 1, english, 2, QStringLiteral("Regular") },
                   { 3, 1, english, 3, QStringLiteral("FontForge 2.0 : Material Icons : 5-3-2019") },
                   { 3, 1, english, 4, old }, { 3, 1, english, 6, QStringLiteral("MaterialIcons-Regular") } }
            << QList<QByteArray> {}
            << QList<NameRecord> { { 3, 1, english, 0, QStringLiteral("Copyright 2018 Google") },
                   { 3, 1, english, 1, family }, { 3, 1, english, 2, QStringLiteral("Regular") },
                   { 3, 1, english, 3, QStringLiteral("FontForge 2.0 : Hookwarden Icons : 5-3-2019") },
                   { 3, 1, english, 4, family }, { 3, 1, english, 6, QStringLiteral("HookwardenIcons-Regular") } };

        // The Macintosh records are single bytes: a copyright sign in one stays that byte.
        const QString copyright = QStringLiteral("\u00A9 2018 Google");
        // The old family here is "Material Icons Sharp", yet every family-only record becomes just
        // the new family. The Macintosh full and PostScript names keep their style words after it,
        // while the German full name becomes only the family. Records 17 and 22 are untouched, and
        // 16 and 21 are replaced.
        QTest::newRow("every platform and encoding, typographic and localised names")
            << QList<NameRecord> { { 0, 3, 0, 1, QStringLiteral("Material Icons Sharp") }, { 1, 0, 0, 0, copyright },
                   { 1, 0, 0, 1, QStringLiteral("Material Icons Sharp") },
                   { 1, 0, 0, 4, QStringLiteral("Material Icons Sharp Bold") },
                   { 1, 0, 0, 6, QStringLiteral("MaterialIcons-SharpBold") },
                   { 2, 1, 0, 1, QStringLiteral("Material Icons Sharp") },
                   { 3, 1, english, 1, QStringLiteral("Material Icons Sharp") },
                   { 3, 1, german, 1, QStringLiteral("Material-Symbole") },
                   { 3, 1, german, 4, QStringLiteral("Material-Symbole Fett") }, { 3, 10, english, 16, old },
                   { 3, 10, english, 17, QStringLiteral("Sharp Bold") }, { 3, 1, english, 21, old },
                   { 3, 1, english, 22, QStringLiteral("Bold") } }
            << QList<QByteArray> {}
            << QList<NameRecord> { { 0, 3, 0, 1, family }, { 1, 0, 0, 0, copyright }, { 1, 0, 0, 1, family },
                   { 1, 0, 0, 4, QStringLiteral("Hookwarden Icons Sharp Bold") },
                   { 1, 0, 0, 6, QStringLiteral("HookwardenIcons-SharpBold") }, { 2, 1, 0, 1, family },
                   { 3, 1, english, 1, family }, { 3, 1, german, 1, family }, { 3, 1, german, 4, family },
                   { 3, 10, english, 16, family }, { 3, 10, english, 17, QStringLiteral("Sharp Bold") },
                   { 3, 1, english, 21, family }, { 3, 1, english, 22, QStringLiteral("Bold") } };

        // With language tags the table is format 1; both records use languages 0x8000 and 0x8001
        // and are renamed, and the raw tag bytes must still be in the output.
        QTest::newRow("a table with language tags keeps them")
            << QList<NameRecord> { { 0, 4, 0x8000, 1, old }, { 0, 4, 0x8001, 4, old } }
            << QList<QByteArray> { QByteArray("\0e\0n", 4), QByteArray("\0d\0e\0-\0C\0H", 10) }
            << QList<NameRecord> { { 0, 4, 0x8000, 1, family }, { 0, 4, 0x8001, 4, family } };
    }

    void renamesEveryNameMadeFromTheFamily()
    {
        QFETCH(QList<NameRecord>, names);
        QFETCH(QList<QByteArray>, langTags);
        QFETCH(QList<NameRecord>, expected);
        // An odd-sized table between the others, and a signature the change would break.
        const QByteArray glyphs("\x01\x02\x03\x04\x05", 5);
        const QByteArray font = fontOf({ { "DSIG", QByteArray(8, '\x7f') }, { "glyf", glyphs }, { "head", headTable() },
            { "name", nameTableOf(names, langTags) } });

        const QByteArray out = renameFamily(font, family);
        QCOMPARE(readNames(out), expected);
        QVERIFY(checksumsRight(out));
        QCOMPARE(tableIn(out, "glyf"), glyphs);
        QVERIFY(tableIn(out, "DSIG").isEmpty());
        // Four tables go in and three come out, because DSIG is dropped.
        QCOMPARE(qFromBigEndian<quint16>(out.constData() + 4), quint16(3));
        // Tags are searched for as raw bytes anywhere in the new name table.
        if (!langTags.isEmpty()) {
            const QByteArray name = tableIn(out, "name");
            for (const QByteArray &tag : langTags)
                QVERIFY(name.contains(tag));
        }
    }

    // The bundled icon font itself: its names follow, and every other table is as Debian
    // ships it.
    void renamesTheIconFont()
    {
        const QByteArray in = iconFont();
        const QByteArray out = renameFamily(in, family);
        QVERIFY(checksumsRight(out));
        // The expectation is built from the font's own records, so the test follows whatever
        // records the installed font carries.
        QList<NameRecord> expected = readNames(in);
        for (NameRecord &record : expected) {
            if (record.nameId == familyName || record.nameId == fullName)
                record.text = family;
            else if (record.nameId == postScriptName)
                record.text = QStringLiteral("HookwardenIcons-Regular");
            else if (record.nameId == uniqueId)
                record.text.replace(QStringLiteral("Material Icons"), family);
        }
        QCOMPARE(readNames(out), expected);
        // Each of these tables must exist in the input, so an empty match cannot pass, and must
        // come out identical.
        for (const QByteArray tag : { "GSUB", "cmap", "glyf", "hmtx", "loca", "maxp", "OS/2", "post" }) {
            QVERIFY2(!tableIn(in, tag).isEmpty(), tag.constData());
            QCOMPARE(tableIn(out, tag), tableIn(in, tag));
        }
        // Renaming again is renaming once.
        QCOMPARE(renameFamily(out, family), out);
    }

    void refusesWhatIsNotAWholeFont_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");

        // Most rows damage the real icon font, so each reason is checked against a font that is
        // otherwise whole.
        const QByteArray good = iconFont();
        const QByteArray names = nameTableOf({ { 3, 1, english, 1, QStringLiteral("Material Icons") },
            { 3, 1, english, 2, QStringLiteral("Regular") } });
        QTest::newRow("empty") << QByteArray() << family << QStringLiteral("too short to be a font");
        // Forty bytes end partway through the table directory.
        QTest::newRow("cut in its directory")
            << good.left(40) << family << QStringLiteral("the table directory is cut short");
        QTest::newRow("cut in its tables")
            << good.left(good.size() / 2) << family << QStringLiteral("runs past the end of the file");
        QByteArray flipped = good;
        // Flips one bit 100 bytes from the end, inside some table's data, so that table's checksum
        // no longer matches.
        flipped[flipped.size() - 100] = char(flipped.at(flipped.size() - 100) ^ 0x10);
        QTest::newRow("a byte changed") << flipped << family << QStringLiteral("is damaged (its checksum is wrong)");
        QByteArray readjusted = fontOf({ { "head", headTable() }, { "name", names } });
        // With two tables the body starts at 12 + 2 * 16 = 44 and head comes first, so its
        // adjustment sits at 44 + 8 = 52. Flipping a bit there keeps every table checksum right
        // but makes the file sum wrong.
        const qsizetype adjustmentAt = 12 + 2 * 16 + 8; // head comes first after the directory
        readjusted[adjustmentAt] = char(readjusted.at(adjustmentAt) ^ 0x01);
        QTest::newRow("a wrong adjustment")
            << readjusted << family << QStringLiteral("its checksum adjustment is wrong");
        QByteArray longName = names;
        // Byte 14 is the high byte of the first record's length (a 6-byte header, then the length
        // 8 bytes into the record). 0x7f there makes the length at least 0x7f00, far past the
        // table.
        longName[6 + 8] = char(0x7f); // the first record's length
        QTest::newRow("a name past its table") << fontOf({ { "head", headTable() }, { "name", longName } }) << family
                                               << QStringLiteral("a name runs past the table 'name'");
        QTest::newRow("no name table") << fontOf({ { "head", headTable() } }) << family
                                       << QStringLiteral("no 'name' table");
        QTest::newRow("no family") << fontOf(
            { { "head", headTable() }, { "name", nameTableOf({ { 3, 1, english, 2, QStringLiteral("Regular") } }) } })
                                   << family << QStringLiteral("names no family");
        // A platform 4 record is neither of the two encodings nameTableOf knows, and the tool
        // refuses to rewrite a family held in it.
        QTest::newRow("a family in a custom encoding") << fontOf(
            { { "head", headTable() }, { "name", nameTableOf({ { 4, 0, 0, 1, QStringLiteral("Material Icons") } }) } })
                                                       << family << QStringLiteral("cannot be rewritten");
        // These three rows start with the four-byte marks of other kinds of font file, padded to
        // 64 bytes so that length is not what fails.
        QTest::newRow("a collection") << QByteArray("ttcf").append(60, '\0') << family
                                      << QStringLiteral("a font collection");
        QTest::newRow("a compressed web font")
            << QByteArray("wOF2").append(60, '\0') << family << QStringLiteral("a compressed web font");
        QTest::newRow("PostScript outlines")
            << QByteArray("OTTO").append(60, '\0') << family << QStringLiteral("PostScript outlines");
        QTest::newRow("text") << QByteArray("Material Icons, but as text") << family
                              << QStringLiteral("not a font file");
        // An empty name, a single blank, a non-ASCII name, one with brackets and a 64-character
        // name are each refused, all against the good icon font.
        for (const QString &bad : { QString(), QStringLiteral(" "), QStringLiteral("Hookw\u00e4rden Icons"),
                 QStringLiteral("Icons (game)"), QString(64, QLatin1Char('x')) })
            QTest::addRow("family \"%s\"", qPrintable(bad)) << good << bad << QStringLiteral("cannot be a font's name");
    }

    void refusesWhatIsNotAWholeFont()
    {
        QFETCH(QByteArray, font);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString why = refusal(font, name);
        // Only part of the message is checked, so the tool may add context around the reason.
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // The build step writes the renamed font, and on a refusal says why and leaves no file,
    // not even one from an earlier run.
    void theBuildStepWritesOrLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cut = dir.filePath(QStringLiteral("cut.ttf"));
        const QString out = dir.filePath(QStringLiteral("out.ttf"));
        QFile cutFile(cut);
        QVERIFY(cutFile.open(QIODevice::WriteOnly));
        // The first 1000 bytes of the icon font, a cut file for the second run.
        cutFile.write(iconFont().left(1000));
        cutFile.close();

        QProcess tool;
        // HOOKWARDEN_FONT_RENAMER is the tool's path supplied by the build; its arguments are the
        // input font, the family and the output path.
        tool.start(QStringLiteral(HOOKWARDEN_FONT_RENAMER), { iconFontFile, family, out });
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The tool's file must equal renameFamily's output byte for byte.
        QCOMPARE(written.readAll(), renameFamily(iconFont(), family));
        written.close();

        // The second run uses the cut font and the same output path, which still holds the first
        // run's file.
        tool.start(QStringLiteral(HOOKWARDEN_FONT_RENAMER), { cut, family, out });
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
        // The error must name the input file and say it is truncated.
        QVERIFY2(error.contains(cut) && error.contains(QStringLiteral("truncated")), qPrintable(error));
        // The earlier output must be gone after the refusal.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestFontNames)
#include "tst_font_names.moc"
