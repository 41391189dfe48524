/*
 * Reads and rewrites the 'name' table of a single TrueType font. readTables splits the file into
 * tables and refuses anything but a whole, intact TrueType file, checking each table's checksum
 * and the file-wide adjustment in 'head'. readNameTable decodes the records and renamed works out
 * each one's new text. writeNameTable lays the records out again, and writeFont rebuilds the
 * directory, offsets, checksums and adjustment from scratch. Every failure goes through refuse, so
 * a caller gets a complete new font or a std::runtime_error, never part of one.
 */
#include "font_names.h"

#include <QtEndian>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace hw::font_names {
namespace {

constexpr std::uint32_t trueTypeOutlines = 0x00010000;
constexpr std::uint32_t appleTrueType = 0x74727565; // 'true'
constexpr std::uint32_t postScriptOutlines = 0x4F54544F; // 'OTTO'
constexpr std::uint32_t collection = 0x74746366; // 'ttcf'
constexpr std::uint32_t webFont = 0x774F4646; // 'wOFF'
constexpr std::uint32_t webFont2 = 0x774F4632; // 'wOF2'
constexpr std::uint32_t headMagic = 0x5F0F3CF5;
// What the sum of the whole file's words comes to once head.checkSumAdjustment is right.
constexpr std::uint32_t fileChecksum = 0xB1B0AFBA;

// 12 bytes: the 32-bit version, then the table count and three 16-bit search fields, as writeFont
// writes them; a directory entry is a tag, checksum, offset and length of 4 bytes each.
constexpr qsizetype fileHeaderSize = 12;
constexpr qsizetype directoryEntrySize = 16;
// The shortest 'head' accepted; it also keeps the reads at adjustmentOffset and magicOffset inside
// the table.
constexpr qsizetype headMinimumSize = 54;
constexpr qsizetype adjustmentOffset = 8; // in head
constexpr qsizetype magicOffset = 12; // in head
// The 'name' header is format, record count and storage offset, 16 bits each; a record is
// platform, encoding, language, name identifier, length and offset; a language-tag record is
// length and offset.
constexpr qsizetype nameHeaderSize = 6;
constexpr qsizetype nameRecordSize = 12;
constexpr qsizetype langTagRecordSize = 4;
constexpr qsizetype postScriptNameLimit = 63;

[[noreturn]] void refuse(const QString &why)
{
    // toStdString gives UTF-8, so a caller can turn what() back into text with QString::fromUtf8.
    throw std::runtime_error(why.toStdString());
}

std::uint16_t read16(const QByteArray &bytes, qsizetype at)
{
    // No bounds check: the caller must already have made sure the bytes at `at` lie inside the
    // array.
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

std::uint32_t read32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

void append16(QByteArray &bytes, std::uint16_t value)
{
    char word[2];
    qToBigEndian<quint16>(value, word);
    bytes.append(word, 2);
}

void append32(QByteArray &bytes, std::uint32_t value)
{
    char word[4];
    qToBigEndian<quint32>(value, word);
    bytes.append(word, 4);
}

void padToWord(QByteArray &bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

// The sum of the big-endian words, the last one padded with zeros.
std::uint32_t checksum(QByteArray bytes)
{
    // bytes is a copy, so padding leaves the caller's data alone. Example: 00 00 00 01 00 02 is
    // summed as 00 00 00 01 00 02 00 00, giving 0x00020001; the sum wraps modulo 2^32.
    padToWord(bytes);
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += read32(bytes, at);
    return sum;
}

struct Table {
    QByteArray tag;
    std::uint32_t offset = 0;
    QByteArray data;
};

QString tagText(const QByteArray &tag)
{
    return QLatin1Char('\'') + QString::fromLatin1(tag) + QLatin1Char('\'');
}

// head's checksum, like the file's, is taken with the adjustment as zero.
QByteArray withoutAdjustment(QByteArray head)
{
    // Needs at least 12 bytes; readTables refuses a 'head' shorter than headMinimumSize before
    // this is ever reached.
    std::fill_n(head.begin() + adjustmentOffset, 4, '\0');
    return head;
}

void checkKind(std::uint32_t version)
{
    // Only the two plain TrueType versions return; every other case names what the file is
    // instead, and refuse never returns, so no case falls through.
    switch (version) {
    case trueTypeOutlines:
    case appleTrueType:
        return;
    case collection:
        refuse(QStringLiteral("a font collection, not one font"));
    case webFont:
    case webFont2:
        refuse(QStringLiteral("a compressed web font, not a TrueType file"));
    case postScriptOutlines:
        refuse(QStringLiteral("a font with PostScript outlines, not TrueType"));
    default:
        refuse(QStringLiteral("not a font file"));
    }
}

// The tables of a whole, intact TrueType file, in the directory's order.
QList<Table> readTables(const QByteArray &font)
{
    if (font.size() < fileHeaderSize)
        refuse(QStringLiteral("too short to be a font"));
    checkKind(read32(font, 0));
    const qsizetype count = read16(font, 4);
    if (count == 0 || fileHeaderSize + count * directoryEntrySize > font.size())
        refuse(QStringLiteral("the table directory is cut short (a truncated file?)"));

    QList<Table> tables;
    std::uint32_t storedAdjustment = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = fileHeaderSize + i * directoryEntrySize;
        Table table { font.mid(entry, 4), read32(font, entry + 8), {} };
        const std::uint32_t storedSum = read32(font, entry + 4);
        // Offset and length are added in 64 bits, so two large 32-bit values cannot wrap round and
        // slip past the bounds check.
        const qint64 length = read32(font, entry + 12);
        if (qint64(table.offset) + length > font.size())
            refuse(QStringLiteral("the table %1 runs past the end of the file (a truncated file?)")
                       .arg(tagText(table.tag)));
        // Duplicate tags are refused so that a lookup by tag finds the only table of that name.
        if (std::any_of(tables.cbegin(), tables.cend(), [&](const Table &t) { return t.tag == table.tag; }))
            refuse(QStringLiteral("the table %1 is listed twice").arg(tagText(table.tag)));
        table.data = font.mid(table.offset, length);
        const bool isHead = table.tag == "head";
        if (isHead) {
            if (table.data.size() < headMinimumSize || read32(table.data, magicOffset) != headMagic)
                refuse(QStringLiteral("the table 'head' is damaged"));
            // Kept for the file-wide check below; the table's own checksum is taken with this
            // field zeroed.
            storedAdjustment = read32(table.data, adjustmentOffset);
        }
        if (checksum(isHead ? withoutAdjustment(table.data) : table.data) != storedSum)
            refuse(QStringLiteral("the table %1 is damaged (its checksum is wrong)").arg(tagText(table.tag)));
        tables.append(table);
    }
    for (const char *required : { "head", "name" }) {
        if (std::none_of(tables.cbegin(), tables.cend(), [&](const Table &t) { return t.tag == required; }))
            refuse(QStringLiteral("the font has no %1 table").arg(tagText(required)));
    }
    const auto head = std::find_if(tables.cbegin(), tables.cend(), [](const Table &t) { return t.tag == "head"; });
    QByteArray unadjusted = font;
    // The whole file is summed with the adjustment zeroed, as it was when written; the stored
    // adjustment must make up the difference to fileChecksum, modulo 2^32.
    std::fill_n(unadjusted.begin() + head->offset + adjustmentOffset, 4, '\0');
    if (fileChecksum - checksum(unadjusted) != storedAdjustment)
        refuse(QStringLiteral("the file is damaged (its checksum adjustment is wrong)"));
    return tables;
}

const Table &tableOf(const QList<Table> &tables, const char *tag)
{
    // Only called for a tag that readTables requires, so the search always finds one.
    return *std::find_if(tables.cbegin(), tables.cend(), [&](const Table &t) { return t.tag == tag; });
}

enum class TextForm { utf16, singleByte, unknown };

// Windows and Unicode names are UTF-16; Macintosh names are in a single-byte (or, for the
// scripts of East Asia, ASCII-compatible) encoding; custom encodings cannot be written.
TextForm formOf(std::uint16_t platform, std::uint16_t encoding)
{
    // Platform 2 with encoding 1 is UTF-16, and its other encodings are single bytes; any platform
    // not listed is unknown and can be read but not rewritten.
    switch (platform) {
    case 0:
    case 3:
        return TextForm::utf16;
    case 1:
        return TextForm::singleByte;
    case 2:
        return encoding == 1 ? TextForm::utf16 : TextForm::singleByte;
    default:
        return TextForm::unknown;
    }
}

struct RawRecord {
    NameRecord record;
    QByteArray bytes;
};

struct NameTable {
    std::uint16_t format = 0;
    QList<RawRecord> records;
    QList<QByteArray> langTags;
};

QString decode(const QByteArray &bytes, TextForm form)
{
    // Anything not UTF-16, unknown forms included, is read byte for byte as Latin-1. For Latin-1
    // text, encode reverses this exactly.
    if (form != TextForm::utf16)
        return QString::fromLatin1(bytes);
    // One QChar per 16-bit big-endian unit, so surrogate pairs stay as two units and encode writes
    // them back unchanged; readNameTable refuses an odd byte count first.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(read16(bytes, 2 * i));
    return text;
}

QByteArray encode(const QString &text, TextForm form)
{
    if (form != TextForm::utf16)
        return text.toLatin1();
    QByteArray bytes;
    for (const QChar c : text)
        append16(bytes, c.unicode());
    return bytes;
}

NameTable readNameTable(const QByteArray &name)
{
    const auto damaged = [] { refuse(QStringLiteral("the table 'name' is damaged")); };
    if (name.size() < nameHeaderSize)
        damaged();
    NameTable table;
    table.format = read16(name, 0);
    if (table.format > 1)
        refuse(QStringLiteral("the table 'name' has a format this tool does not know"));
    const qsizetype count = read16(name, 2);
    const qsizetype storage = read16(name, 4);
    const qsizetype recordsEnd = nameHeaderSize + count * nameRecordSize;
    if (recordsEnd > name.size() || storage > name.size())
        damaged();
    const auto stored = [&](qsizetype entry) {
        const qsizetype length = read16(name, entry);
        const qsizetype offset = read16(name, entry + 2);
        // Offsets count from the storage area at the header's storage offset; the name's whole
        // extent must lie inside the table.
        if (storage + offset + length > name.size())
            refuse(QStringLiteral("a name runs past the table 'name' (a damaged file?)"));
        return name.mid(storage + offset, length);
    };
    for (qsizetype entry = nameHeaderSize; entry < recordsEnd; entry += nameRecordSize) {
        RawRecord raw;
        raw.record.platform = read16(name, entry);
        raw.record.encoding = read16(name, entry + 2);
        raw.record.language = read16(name, entry + 4);
        raw.record.nameId = read16(name, entry + 6);
        // The raw bytes are kept beside the decoded text, so a record that renameFamily leaves
        // alone is written back byte for byte.
        raw.bytes = stored(entry + 8);
        const TextForm form = formOf(raw.record.platform, raw.record.encoding);
        if (form == TextForm::utf16 && raw.bytes.size() % 2 != 0)
            refuse(QStringLiteral("a name in the table 'name' is cut short (a damaged file?)"));
        raw.record.text = decode(raw.bytes, form);
        table.records.append(raw);
    }
    if (table.format == 1) {
        if (recordsEnd + 2 > name.size())
            damaged();
        const qsizetype tags = read16(name, recordsEnd);
        const qsizetype tagsEnd = recordsEnd + 2 + tags * langTagRecordSize;
        if (tagsEnd > name.size())
            damaged();
        for (qsizetype entry = recordsEnd + 2; entry < tagsEnd; entry += langTagRecordSize)
            table.langTags.append(stored(entry));
    }
    return table;
}

QByteArray writeNameTable(const NameTable &table)
{
    // Computed before any string is stored, because the header must say where storage starts.
    // Example: format 0 with 2 records gives 6 + 2 × 12 = 30.
    const qsizetype headerSize = nameHeaderSize + table.records.size() * nameRecordSize
        + (table.format == 1 ? 2 + table.langTags.size() * langTagRecordSize : 0);
    QByteArray header;
    QByteArray storage;
    const auto store = [&](const QByteArray &bytes) {
        // Each string gets its own copy after the previous ones, even when two records hold the
        // same bytes. Its length and its offset, the storage size before appending, must both fit
        // in 16 bits.
        if (bytes.size() > 0xFFFF || storage.size() > 0xFFFF)
            refuse(QStringLiteral("the names do not fit the table 'name'"));
        append16(header, std::uint16_t(bytes.size()));
        append16(header, std::uint16_t(storage.size()));
        storage.append(bytes);
    };
    append16(header, table.format);
    append16(header, std::uint16_t(table.records.size()));
    append16(header, std::uint16_t(headerSize));
    for (const RawRecord &raw : table.records) {
        for (const std::uint16_t field :
            { raw.record.platform, raw.record.encoding, raw.record.language, raw.record.nameId })
            append16(header, field);
        store(raw.bytes);
    }
    if (table.format == 1) {
        append16(header, std::uint16_t(table.langTags.size()));
        for (const QByteArray &tag : table.langTags)
            store(tag);
    }
    return header + storage;
}

void checkFamily(const QString &family)
{
    static const QString forbidden = QStringLiteral("[](){}<>/%");
    const bool printable = std::all_of(family.cbegin(), family.cend(),
        [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E && !forbidden.contains(c); });
    // Spaces are allowed, but an all-space family is not; spaces are later dropped from the
    // PostScript name, so "Hw Sans" becomes "HwSans" there.
    if (family.trimmed().isEmpty() || family.size() > postScriptNameLimit || !printable)
        refuse(QStringLiteral("the family \"%1\" cannot be a font's name (1 to 63 printable ASCII characters, "
                              "none of [](){}<>/%)")
                   .arg(family));
}

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// The family the font gives itself: the typographic family where it has one.
QString currentFamily(const NameTable &table)
{
    // The typographic family is tried first across all records, then the family name; the first
    // non-empty text in record order wins, whatever its platform or language.
    for (const std::uint16_t id : { typographicFamily, familyName }) {
        for (const RawRecord &raw : table.records) {
            if (raw.record.nameId == id && !raw.record.text.isEmpty())
                return raw.record.text;
        }
    }
    refuse(QStringLiteral("the font names no family"));
}

// The record's text once the font is called `family` instead of `old`.
QString renamed(const NameRecord &record, const QString &old, const QString &family)
{
    const auto replacing = [](QString text, const QString &from, const QString &to) { return text.replace(from, to); };
    switch (record.nameId) {
    case familyName:
    case typographicFamily:
    case wwsFamily:
        return family;
    case fullName: {
        // Replacement is case-sensitive and hits every occurrence. Example: old "Inter", family
        // "HwSans": "Inter Bold" becomes "HwSans Bold", and a full name that never mentioned
        // "Inter" becomes just "HwSans".
        const QString full = replacing(record.text, old, family);
        return full.contains(family) ? full : family;
    }
    case uniqueId:
        // No fallback here: a unique identifier without the old family stays as it is.
        return replacing(record.text, old, family);
    case postScriptName: {
        // Spaces are dropped on both sides: old "Open Sans" and family "Hw Sans" turn
        // "OpenSans-Bold" into "HwSans-Bold".
        const QString name = replacing(record.text, withoutSpaces(old), withoutSpaces(family));
        return name.contains(withoutSpaces(family)) ? name : withoutSpaces(family);
    }
    default:
        return record.text;
    }
}

QByteArray writeFont(std::uint32_t version, QList<Table> tables)
{
    const auto count = std::uint16_t(tables.size());
    std::uint16_t power = 1;
    std::uint16_t log2 = 0;
    // power ends as the largest power of two not above count. Example: 10 tables give power 8 and
    // log2 3, so the header stores 128, 3 and 160 − 128 = 32.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray font;
    append32(font, version);
    append16(font, count);
    append16(font, std::uint16_t(power * directoryEntrySize));
    append16(font, log2);
    append16(font, std::uint16_t(count * directoryEntrySize - power * directoryEntrySize));

    // The tables keep their order in the file; the directory keeps its own.
    QList<qsizetype> inFileOrder(tables.size());
    std::iota(inFileOrder.begin(), inFileOrder.end(), 0);
    // A stable sort, so tables at the same old offset keep their directory order; each is then
    // written with its own copy of the bytes.
    std::stable_sort(inFileOrder.begin(), inFileOrder.end(),
        [&](qsizetype a, qsizetype b) { return tables.at(a).offset < tables.at(b).offset; });
    QByteArray body;
    qsizetype headAt = 0;
    // 12 + 16 × count is a multiple of 4 and every table is padded to a word, so each table starts
    // on a 4-byte boundary and its checksum covers whole words.
    const qsizetype bodyStart = fileHeaderSize + count * directoryEntrySize;
    for (const qsizetype i : inFileOrder) {
        Table &table = tables[i];
        if (table.tag == "head")
            table.data = withoutAdjustment(table.data);
        table.offset = std::uint32_t(bodyStart + body.size());
        if (table.tag == "head")
            headAt = table.offset;
        body.append(table.data);
        padToWord(body);
    }
    for (const Table &table : tables) {
        font.append(table.tag);
        append32(font, checksum(table.data));
        append32(font, table.offset);
        append32(font, std::uint32_t(table.data.size()));
    }
    font.append(body);
    char adjustment[4];
    // Written last, over the zeros; with it in place the file's words sum to fileChecksum, which
    // is what readTables checks.
    qToBigEndian<quint32>(fileChecksum - checksum(font), adjustment);
    font.replace(headAt + adjustmentOffset, 4, adjustment, 4);
    return font;
}

} // namespace

QList<NameRecord> readNames(const QByteArray &font)
{
    const NameTable table = readNameTable(tableOf(readTables(font), "name").data);
    QList<NameRecord> records;
    for (const RawRecord &raw : table.records)
        records.append(raw.record);
    return records;
}

QByteArray renameFamily(const QByteArray &font, const QString &family)
{
    checkFamily(family);
    QList<Table> tables = readTables(font);
    // A signature over the old bytes would no longer match them.
    tables.removeIf([](const Table &t) { return t.tag == "DSIG"; });
    // readTables guarantees a 'name' table, and only 'DSIG' was removed, so this search always
    // finds it.
    const auto name = std::find_if(tables.begin(), tables.end(), [](const Table &t) { return t.tag == "name"; });
    NameTable names = readNameTable(name->data);
    const QString old = currentFamily(names);
    for (RawRecord &raw : names.records) {
        const QString text = renamed(raw.record, old, family);
        // A record whose text stays the same keeps its original bytes, so one in an unknown
        // encoding is refused only when it would have to change.
        if (text == raw.record.text)
            continue;
        const TextForm form = formOf(raw.record.platform, raw.record.encoding);
        if (form == TextForm::unknown)
            refuse(QStringLiteral("a name in platform %1's own encoding cannot be rewritten").arg(raw.record.platform));
        raw.record.text = text;
        raw.bytes = encode(text, form);
    }
    name->data = writeNameTable(names);
    // The version comes from the original header; checkKind lets only the two TrueType values
    // through.
    return writeFont(read32(font, 0), tables);
}

} // namespace hw::font_names
