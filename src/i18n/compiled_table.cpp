/*
 * Converts a LanguageTable to and from a flat little-endian byte form. compileTable walks the keys
 * in order and appends each key and text to one pool. It records their spans in a fixed-size index
 * placed after a 16-byte header. readCompiledTable checks the header and every span against the
 * byte count, then rebuilds the key list and the hash. Both sides depend on the magic, version,
 * header size and entry size fixed here.
 */
#include "compiled_table.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace hw {
namespace {

constexpr std::array<char, 4> magic { 'H', 'W', 'T', 'T' };
constexpr quint32 formatVersion = 1;
// Four 32-bit words: magic, format version, entry count and pool size; entrySize likewise holds
// four words per entry.
constexpr qsizetype headerSize = 16;
constexpr qsizetype entrySize = 16;

void appendWord(QByteArray &out, qsizetype value)
{
    // Every stored number is an unsigned 32-bit word. A negative value, or one past 4294967295,
    // stops the compile here instead of wrapping into a wrong offset.
    if (value < 0 || value > std::numeric_limits<quint32>::max())
        throw std::runtime_error("the table is too large for its format");
    std::array<char, 4> bytes {};
    qToLittleEndian(quint32(value), bytes.data());
    out.append(bytes.data(), bytes.size());
}

quint32 wordAt(QByteArrayView bytes, qsizetype offset)
{
    // Reads four bytes without a bounds check, so the caller must already know that offset + 4
    // lies within bytes.
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

// Where one key or text lies in the pool; 64-bit, so no offset read from a table can overflow
// the sums that check it.
struct PoolSpan {
    qint64 offset = 0;
    qint64 size = 0;
    [[nodiscard]] qint64 end() const { return offset + size; }
    bool operator==(const PoolSpan &) const = default;
};

PoolSpan spanAt(QByteArrayView bytes, qsizetype at)
{
    return { wordAt(bytes, at), wordAt(bytes, at + 4) };
}

} // namespace

QByteArray compileTable(const LanguageTable &table)
{
    QByteArray pool;
    QByteArray index;
    index.reserve(table.keys.size() * entrySize);
    for (const QString &key : table.keys) {
        const auto found = table.texts.constFind(key);
        if (found == table.texts.constEnd())
            throw std::runtime_error("the key \"" + key.toStdString() + "\" has no text");
        const QByteArray keyBytes = key.toUtf8();
        const qsizetype keyOffset = pool.size();
        pool += keyBytes;
        // A text that is its own key (the English zone and knowledge-base texts) is stored once.
        qsizetype textOffset = keyOffset;
        const QByteArray textBytes = found->toUtf8();
        if (textBytes != keyBytes) {
            textOffset = pool.size();
            pool += textBytes;
        }
        appendWord(index, keyOffset);
        appendWord(index, keyBytes.size());
        appendWord(index, textOffset);
        appendWord(index, textBytes.size());
    }
    QByteArray out;
    out.reserve(headerSize + index.size() + pool.size());
    out.append(magic.data(), magic.size());
    appendWord(out, formatVersion);
    appendWord(out, table.keys.size());
    appendWord(out, pool.size());
    out += index;
    out += pool;
    return out;
}

LanguageTable readCompiledTable(QByteArrayView bytes, const QString &code)
{
    if (bytes.size() < headerSize)
        throw std::runtime_error("the table is truncated: " + std::to_string(bytes.size()) + " bytes");
    if (std::memcmp(bytes.data(), magic.data(), magic.size()) != 0)
        throw std::runtime_error("not a compiled translation table");
    if (const quint32 version = wordAt(bytes, 4); version != formatVersion)
        throw std::runtime_error("unknown table format " + std::to_string(version));
    // 64-bit sums: no count or size read from the table can overflow them.
    const qint64 count = wordAt(bytes, 8);
    const qint64 poolSize = wordAt(bytes, 12);
    // Example: 2 entries and a 10-byte pool need exactly 16 + 2·16 + 10 = 58 bytes. This equality
    // also proves that every index entry lies inside bytes, so the wordAt reads in the loop stay
    // in range.
    const qint64 poolStart = headerSize + count * entrySize;
    if (poolStart + poolSize != bytes.size())
        throw std::runtime_error("the table's sizes do not add up: " + std::to_string(bytes.size()) + " bytes for "
            + std::to_string(count) + " entries and " + std::to_string(poolSize) + " bytes of text");

    const char *pool = bytes.data() + poolStart;
    LanguageTable table { code, {}, {} };
    table.keys.reserve(qsizetype(count));
    table.texts.reserve(qsizetype(count));
    for (qsizetype entry = headerSize; entry < poolStart; entry += entrySize) {
        const PoolSpan keySpan = spanAt(bytes, entry);
        const PoolSpan textSpan = spanAt(bytes, entry + 8);
        // Spans are measured from the pool's start, so they can never reach the header or the
        // index. With a 10-byte pool, offset 8 and size 4 end at 12 and are rejected.
        if (keySpan.end() > poolSize || textSpan.end() > poolSize)
            throw std::runtime_error(
                "entry " + std::to_string((entry - headerSize) / entrySize) + " points outside the table");
        if (keySpan.size == 0)
            throw std::runtime_error("an entry has no key");
        const QString key = QString::fromUtf8(pool + keySpan.offset, qsizetype(keySpan.size));
        // A text stored as its own key shares the key's string.
        const QString text
            = textSpan == keySpan ? key : QString::fromUtf8(pool + textSpan.offset, qsizetype(textSpan.size));
        const qsizetype before = table.texts.size();
        table.texts.insert(key, text);
        // insert overwrites an existing key, so an unchanged size means this key was already read.
        if (table.texts.size() == before)
            throw std::runtime_error("the key \"" + key.toStdString() + "\" appears twice");
        table.keys << key;
    }
    return table;
}

} // namespace hw
