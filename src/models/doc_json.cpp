#include "doc_json.h"

#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hw {

JsonError::JsonError(qsizetype offset, const QString &path, const QString &reason)
    : std::runtime_error(
        QStringLiteral("invalid JSON at byte %1 in %2: %3").arg(offset).arg(path, reason).toStdString())
    , offset_(offset)
    , path_(path)
    , reason_(reason)
{
}

} // namespace hw

namespace hw::docjson {
namespace {

constexpr int maxDepth = 128;
// Hostile keys can be long; an error names enough of one to find it.
constexpr qsizetype maxKeyInError = 64;

bool isPlainKey(QStringView key)
{
    if (key.isEmpty() || key.size() > maxKeyInError)
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

// A key as JSON text, cut short when long, so an error line stays one readable line.
QString quotedKey(QStringView key)
{
    QString out = QStringLiteral("\"");
    for (QChar c : key.left(maxKeyInError)) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (key.size() > maxKeyInError)
        out += QStringLiteral("...");
    return out + u'"';
}

// The length of the UTF-8 sequence that starts at p (a byte of 0x80 or more), or 0 when
// the bytes there are not UTF-8: overlong forms, surrogates and code points past U+10FFFF
// are refused as RFC 3629 says.
qsizetype utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    qsizetype n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (end - p < n || p[1] < lo || p[1] > hi)
        return 0;
    for (qsizetype i = 2; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    return n;
}

// The code point of a UTF-8 sequence of n bytes that utf8SequenceLength accepted.
char32_t utf8CodePoint(const unsigned char *p, qsizetype n)
{
    switch (n) {
    case 2:
        return char32_t(p[0] & 0x1F) << 6 | char32_t(p[1] & 0x3F);
    case 3:
        return char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | char32_t(p[2] & 0x3F);
    default:
        return char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6
            | char32_t(p[3] & 0x3F);
    }
}

#if defined(__SSE2__)
// Stores the sixteen bytes of v at o as sixteen UTF-16 units: right for the ASCII ones, which
// are all the callers count.
void storeWidened(char16_t *o, __m128i v)
{
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(o), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(o + 8), _mm_unpackhi_epi8(v, zero));
}
#endif

// Writes cp as UTF-16, one unit or a surrogate pair; returns how many units.
qsizetype writeUtf16(char16_t *out, char32_t cp)
{
    if (cp < 0x10000) {
        out[0] = char16_t(cp);
        return 1;
    }
    out[0] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
    out[1] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
    return 2;
}

// For a number text that does not fit a double: whether it is too large, rather than too
// close to zero. Its decimal exponent says which, without reading the digits again.
bool tooLarge(const char *first, const char *last)
{
    const char *p = first;
    if (p != last && *p == '-')
        ++p;
    long long magnitude = 0; // the value lies in [10^(magnitude-1), 10^magnitude)
    bool seenDigit = false;
    for (; p != last && *p >= '0' && *p <= '9'; ++p) {
        if (seenDigit || *p != '0') {
            seenDigit = true;
            ++magnitude;
        }
    }
    if (p != last && *p == '.') {
        for (++p; p != last && *p >= '0' && *p <= '9'; ++p) {
            if (seenDigit)
                continue;
            if (*p != '0')
                seenDigit = true;
            else
                --magnitude;
        }
    }
    long long exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+'))
            ++p;
        for (; p != last && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    return seenDigit && magnitude + exponent > 0;
}

// The bytes a plain run of a string cannot hold as they are: a quote, a backslash, a
// control character, or the first byte of a multi-byte UTF-8 sequence (which needs its
// check). A mask with the high bit of each such byte of the eight in w set; a few bytes
// after the first may be marked that are not such, never one before it, so the lowest mark
// is exact.
constexpr std::uint64_t notPlainBytes(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    auto zeroBytes = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const std::uint64_t control = (w - ones * 0x20) & ~w & highs;
    return (w & highs) | control | zeroBytes(w ^ (ones * '"')) | zeroBytes(w ^ (ones * '\\'));
}

// Passes over the plain ASCII from p, several bytes at a time, to the first byte that
// notPlainBytes marks or to where fewer bytes are left than one step takes; the caller
// looks at the rest one byte at a time. E-mail bodies are thousands of such bytes.
const unsigned char *skipPlainAscii(const unsigned char *p, const unsigned char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // Compared as signed bytes, 0x80 and above are below the space too: the UTF-8 to check.
        const __m128i marks = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), _mm_cmplt_epi8(v, space));
        if (const auto mask = unsigned(_mm_movemask_epi8(marks)))
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, sizeof w);
            if (const std::uint64_t marks = notPlainBytes(w))
                return p + std::countr_zero(marks) / 8;
            p += 8;
        }
    }
    return p;
}

class Parser {
public:
    explicit Parser(QByteArrayView in, KeyMemory *keys)
        : in_(in)
        , keys_(keys)
    {
    }

    // The string values of these keys of the outermost object are checked, not decoded, and
    // go to encoded instead of the result.
    void keepEncoded(std::span<const QStringView> keys, std::vector<EncodedString> &encoded)
    {
        keptKeys_ = keys;
        encoded_ = &encoded;
        encodedBefore_ = encoded.size();
    }

    DocValue document()
    {
        DocValue v = value(0);
        skipSpace();
        if (pos_ != in_.size())
            fail("unexpected text after the value");
        return v;
    }

private:
    // One step of the path to the value being read: a key of an object or an index of a list.
    struct Step {
        const QString *key; // null for a list element
        qsizetype index;
    };
    // The steps to the value being read. Nesting is bounded, so they fit in place: a reader
    // of one small document allocates nothing for them.
    class Path {
    public:
        void push(Step s) { steps_[size_++] = s; }
        void pop() { --size_; }
        [[nodiscard]] std::span<const Step> steps() const { return { steps_.data(), size_ }; }

    private:
        std::array<Step, maxDepth + 2> steps_ {};
        std::size_t size_ = 0;
    };

    [[noreturn]] void fail(const char *what) const { fail(pos_, QString::fromLatin1(what)); }

    [[noreturn]] void fail(qsizetype at, const QString &what) const { throw JsonError(at, path(), what); }

    QString path() const
    {
        QString out = QStringLiteral("$");
        for (const Step &s : path_.steps()) {
            if (!s.key)
                out += u'[' + QString::number(s.index) + u']';
            else if (isPlainKey(*s.key))
                out += u'.' + *s.key;
            else
                out += u'[' + quotedKey(*s.key) + u']';
        }
        return out;
    }

    void skipSpace()
    {
        while (pos_ < in_.size()) {
            char c = in_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++pos_;
        }
    }

    char peek() const { return pos_ < in_.size() ? in_[pos_] : '\0'; }

    void expectWord(const char *word)
    {
        for (const char *p = word; *p; ++p, ++pos_)
            if (pos_ >= in_.size() || in_[pos_] != *p)
                fail("unknown literal");
    }

    DocValue value(int depth)
    {
        if (depth > maxDepth)
            fail("nesting too deep");
        skipSpace();
        switch (peek()) {
        case '{':
            return object(depth);
        case '[':
            return array(depth);
        case '"':
            return DocValue(string());
        case 't':
            expectWord("true");
            return DocValue(true);
        case 'f':
            expectWord("false");
            return DocValue(false);
        case 'n':
            expectWord("null");
            return DocValue();
        default:
            return number();
        }
    }

    DocValue object(int depth)
    {
        ++pos_;
        DocMap map;
        skipSpace();
        if (peek() == '}') {
            ++pos_;
            return DocValue(std::move(map));
        }
        for (;;) {
            skipSpace();
            if (peek() != '"')
                fail("expected a key");
            const qsizetype keyAt = pos_;
            QString key = keyText();
            path_.push({ &key, -1 });
            const bool kept = depth == 0 && isKeptKey(key);
            // A second value under one key would silently replace the first, and which one
            // a reader keeps differs between readers.
            if (map.contains(key) || (kept && isEncoded(key)))
                fail(keyAt, QStringLiteral("the key %1 appears twice in the object").arg(quotedKey(key)));
            skipSpace();
            if (peek() != ':')
                fail("expected ':'");
            ++pos_;
            if (kept)
                skipSpace();
            if (kept && peek() == '"') {
                const qsizetype start = pos_;
                skipString();
                encoded_->push_back({ key, QByteArray(in_.data() + start, pos_ - start) });
                path_.pop();
            } else {
                DocValue v = value(depth + 1);
                path_.pop();
                map.appendNew(std::move(key), std::move(v));
            }
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return DocValue(std::move(map));
            }
            fail("expected ',' or '}'");
        }
    }

    DocValue array(int depth)
    {
        ++pos_;
        DocList list;
        skipSpace();
        if (peek() == ']') {
            ++pos_;
            return DocValue(std::move(list));
        }
        // Lists of a document hold a few items: room for them at the first.
        list.reserve(4);
        for (;;) {
            path_.push({ nullptr, qsizetype(list.size()) });
            list.push_back(value(depth + 1));
            path_.pop();
            skipSpace();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return DocValue(std::move(list));
            }
            fail("expected ',' or ']'");
        }
    }

    unsigned hex4()
    {
        if (pos_ + 4 > in_.size())
            fail("short \\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = in_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return v;
    }

    // The end of the run of plain characters from pos_: the first quote, backslash,
    // control character or end of input. Checks the UTF-8 of the run on the way.
    qsizetype plainRunEnd() const
    {
        const auto *data = reinterpret_cast<const unsigned char *>(in_.data());
        const auto *end = data + in_.size();
        const unsigned char *p = data + pos_;
        while (p != end) {
            p = skipPlainAscii(p, end);
            if (p == end)
                break;
            const unsigned char c = *p;
            if (c < 0x80) {
                if (c == '"' || c == '\\' || c < 0x20)
                    break;
                ++p;
                continue;
            }
            const qsizetype n = utf8SequenceLength(p, end);
            if (n == 0)
                fail(p - data, QStringLiteral("the text is not UTF-8"));
            p += n;
        }
        return p - data;
    }

    bool isKeptKey(QStringView key) const
    {
        // Sizes first: most keys differ from the kept ones in length.
        return std::any_of(keptKeys_.begin(), keptKeys_.end(),
            [key](QStringView kept) { return kept.size() == key.size() && kept == key; });
    }

    bool isEncoded(QStringView key) const
    {
        return std::any_of(encoded_->begin() + qsizetype(encodedBefore_), encoded_->end(),
            [key](const EncodedString &e) { return e.key == key; });
    }

    // Checks a string as string() reads it, with the same errors, and keeps nothing.
    void skipString()
    {
        ++pos_; // opening quote
        for (;;) {
            pos_ = plainRunEnd();
            if (pos_ >= in_.size())
                fail("unterminated string");
            const char c = in_[pos_++];
            if (c == '"')
                return;
            if (c != '\\') {
                --pos_;
                fail("control character in string");
            }
            (void)escaped();
        }
    }

    // A key: one already read by this reader is shared, not made again.
    QString keyText()
    {
        if (keys_) {
            const qsizetype start = pos_ + 1;
            ++pos_;
            const qsizetype end = plainRunEnd();
            if (end < in_.size() && in_[end] == '"') {
                pos_ = end + 1;
                return keys_->key(in_.sliced(start, end - start));
            }
            pos_ = start - 1;
        }
        return string();
    }

    QString string()
    {
        ++pos_; // opening quote
        // Most strings hold no escapes: take them in one piece.
        qsizetype end = plainRunEnd();
        if (end < in_.size() && in_[end] == '"') {
            const QByteArrayView utf8 = in_.sliced(pos_, end - pos_);
            pos_ = end + 1;
            return keys_ ? keys_->value(utf8) : QString::fromUtf8(utf8);
        }
        // Bodies of e-mails are full of escapes: decode the rest in one pass.
        return escapedString(end);
    }

    // The rest of a string from pos_, whose first run up to runEnd (a backslash or a byte
    // that ends the string) plainRunEnd checked. One pass: plain runs between escapes go to
    // UTF-16 whole, several bytes at a step, into a buffer the reader keeps for all its
    // strings; the result is made from it at its exact size, which is known only at the
    // closing quote.
    QString escapedString(qsizetype runEnd)
    {
        const auto *data = reinterpret_cast<const unsigned char *>(in_.data());
        const auto *end = data + in_.size();
        const unsigned char *p = data + runEnd;
        qsizetype used = copyCheckedRun(data + pos_, p, 0);
        for (;;) {
#if defined(__SSE2__)
            const __m128i quote = _mm_set1_epi8('"');
            const __m128i backslash = _mm_set1_epi8('\\');
            const __m128i space = _mm_set1_epi8(0x20);
            while (end - p >= 16) {
                // Sixteen bytes are widened and stored before it is known how many are plain.
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                storeWidened(room(used, 16), v);
                // As in skipPlainAscii: 0x80 and above compare below the space as signed bytes.
                const __m128i marks = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), _mm_cmplt_epi8(v, space));
                const auto mask = unsigned(_mm_movemask_epi8(marks));
                const int plain = mask ? std::countr_zero(mask) : 16;
                used += plain;
                p += plain;
                if (mask)
                    break;
            }
#endif
            if (p == end) {
                pos_ = in_.size();
                fail("unterminated string");
            }
            const unsigned char c = *p;
            if (c == '"') {
                pos_ = p + 1 - data;
                break;
            }
            if (c == '\\') {
                pos_ = p + 1 - data;
                const char32_t cp = escaped();
                used += writeUtf16(room(used, 2), cp);
                p = data + pos_;
                continue;
            }
            if (c < 0x20)
                fail(p - data, QStringLiteral("control character in string"));
            if (c < 0x80) {
                *room(used, 1) = char16_t(c);
                ++used;
                ++p;
                continue;
            }
            const qsizetype n = utf8SequenceLength(p, end);
            if (n == 0)
                fail(p - data, QStringLiteral("the text is not UTF-8"));
            used += writeUtf16(room(used, 2), utf8CodePoint(p, n));
            p += n;
        }
        return QString(reinterpret_cast<const QChar *>(scratch_.get()), used);
    }

    // Widens [p, end), text plainRunEnd checked, into the buffer from used; returns the new used.
    qsizetype copyCheckedRun(const unsigned char *p, const unsigned char *end, qsizetype used)
    {
        // UTF-8 never takes fewer bytes than UTF-16 takes units.
        char16_t *o = room(used, end - p);
        char16_t *const first = o;
        while (p != end) {
#if defined(__SSE2__)
            while (end - p >= 16) {
                // The run holds at least as many bytes as the units it decodes to, so the room
                // left is never less than what is left of the run.
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                storeWidened(o, v);
                const auto mask = unsigned(_mm_movemask_epi8(v)); // bytes of 0x80 and above
                const int ascii = mask ? std::countr_zero(mask) : 16;
                o += ascii;
                p += ascii;
                if (mask)
                    break;
            }
#endif
            if (p == end)
                break;
            if (*p < 0x80) {
                *o++ = char16_t(*p++);
                continue;
            }
            const qsizetype n = utf8SequenceLength(p, end);
            o += writeUtf16(o, utf8CodePoint(p, n));
            p += n;
        }
        return used + (o - first);
    }

    // Room for n more units in the string buffer after the used ones.
    char16_t *room(qsizetype used, qsizetype n)
    {
        if (scratchSize_ - used < n) {
            const qsizetype size = std::max({ 2 * scratchSize_, used + n, qsizetype(256) });
            auto grown = std::make_unique_for_overwrite<char16_t[]>(std::size_t(size));
            if (used)
                std::memcpy(grown.get(), scratch_.get(), std::size_t(used) * sizeof(char16_t));
            scratch_ = std::move(grown);
            scratchSize_ = size;
        }
        return scratch_.get() + used;
    }

    // The character of the escape after a backslash.
    char32_t escaped()
    {
        if (pos_ >= in_.size())
            fail("unterminated escape");
        const char e = in_[pos_++];
        switch (e) {
        case '"':
        case '\\':
        case '/':
            return char32_t(e);
        case 'b':
            return u'\b';
        case 'f':
            return u'\f';
        case 'n':
            return u'\n';
        case 'r':
            return u'\r';
        case 't':
            return u'\t';
        case 'u': {
            char32_t cp = hex4();
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (pos_ + 6 <= in_.size() && in_[pos_] == '\\' && in_[pos_ + 1] == 'u') {
                    pos_ += 2;
                    char32_t low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        fail("bad surrogate pair");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else {
                    fail("lone surrogate");
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                fail("lone surrogate");
            }
            return cp;
        }
        default:
            fail("unknown escape");
        }
    }

    DocValue number()
    {
        const qsizetype start = pos_;
        bool floating = false;
        if (peek() == '-')
            ++pos_;
        if (!(peek() >= '0' && peek() <= '9'))
            fail("expected a value");
        while (pos_ < in_.size()) {
            char c = in_[pos_];
            if (c >= '0' && c <= '9') {
                ++pos_;
            } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || (c == '-' && pos_ > start)) {
                floating = true;
                ++pos_;
            } else {
                break;
            }
        }
        const char *first = in_.data() + start;
        const char *last = in_.data() + pos_;
        if (!floating) {
            std::int64_t i = 0;
            auto [p, ec] = std::from_chars(first, last, i);
            if (ec == std::errc() && p == last)
                return DocValue(i);
            // Too large for 64 bits: keep it as the nearest floating-point number.
        }
        double d = 0;
        auto [p, ec] = std::from_chars(first, last, d);
        if (p != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
            fail(start, QStringLiteral("bad number"));
        if (ec == std::errc::result_out_of_range) {
            // Past the largest double the nearest value is an infinity, which no document
            // holds; closer to zero than the smallest one it is zero, its nearest value.
            if (tooLarge(first, last))
                fail(start, QStringLiteral("the number is beyond the range of a double"));
            d = *first == '-' ? -0.0 : 0.0;
        }
        return DocValue(d);
    }

    QByteArrayView in_;
    KeyMemory *keys_;
    qsizetype pos_ = 0;
    Path path_;
    std::span<const QStringView> keptKeys_;
    std::vector<EncodedString> *encoded_ = nullptr;
    size_t encodedBefore_ = 0;
    // The strings with escapes decode here first (escapedString).
    std::unique_ptr<char16_t[]> scratch_;
    qsizetype scratchSize_ = 0;
};

// Writes JSON text into one buffer it grows itself, so a document is gone over once and
// each piece lands without a call of its own. The buffer grows as a plain ASCII text needs
// and twice as fast when it must, so it ends no more than twice the size it holds.
class Writer {
public:
    explicit Writer(bool indented)
        : indented_(indented)
    {
    }

    QByteArray take()
    {
        out_.resize(o_ ? o_ - out_.constData() : 0);
        // Texts are often kept (a batch of writes holds all of its documents): give back what
        // the last doubling left over, which shrinks the block where it lies.
        if (out_.capacity() - out_.size() > out_.size() / 8 + 64)
            out_.squeeze();
        return std::move(out_);
    }

    void value(const DocValue &v, int depth)
    {
        switch (v.kind()) {
        case DocValue::Kind::Null:
            put("null");
            break;
        case DocValue::Kind::Bool:
            put(v.toBool() ? "true" : "false");
            break;
        case DocValue::Kind::Int:
            put(QByteArray::number(qlonglong(v.toInt())));
            break;
        case DocValue::Kind::Double:
            if (std::isfinite(v.toDouble()))
                put(numberText(v.toDouble()).toLatin1());
            else
                put("null");
            break;
        case DocValue::Kind::Text:
            string(v.toText());
            break;
        case DocValue::Kind::List: {
            const DocList &list = v.toList();
            put('[');
            for (size_t i = 0; i < list.size(); ++i) {
                if (i)
                    put(',');
                newline(depth + 1);
                value(list[i], depth + 1);
            }
            if (!list.empty())
                newline(depth);
            put(']');
            break;
        }
        case DocValue::Kind::Map:
            map(v.toMap(), depth);
            break;
        }
    }

    void map(const DocMap &map, int depth)
    {
        put('{');
        bool first = true;
        for (const auto &[key, item] : map.entries()) {
            if (!first)
                put(',');
            first = false;
            newline(depth + 1);
            string(key);
            put(indented_ ? QByteArrayView(": ") : QByteArrayView(":"));
            value(item, depth + 1);
        }
        if (!map.isEmpty())
            newline(depth);
        put('}');
    }

private:
    // Room for n more bytes, and for `more` after them.
    void room(qsizetype n, qsizetype more = 0)
    {
        if (limit_ - o_ >= n)
            return;
        const qsizetype used = o_ ? o_ - out_.constData() : 0;
        const qsizetype needed = used + n + more;
        if (needed > out_.capacity())
            out_.reserve(std::max(needed, 2 * out_.capacity()));
        out_.resize(out_.capacity());
        o_ = out_.data() + used;
        limit_ = out_.data() + out_.size();
    }

    void put(char c)
    {
        room(1);
        *o_++ = c;
    }

    void put(QByteArrayView bytes)
    {
        room(bytes.size());
        std::memcpy(o_, bytes.data(), size_t(bytes.size()));
        o_ += bytes.size();
    }

    void newline(int depth)
    {
        if (!indented_)
            return;
        room(1 + 2 * depth);
        *o_++ = '\n';
        std::memset(o_, ' ', 2 * size_t(depth));
        o_ += 2 * depth;
    }

    // Escaped as it is converted to UTF-8: a long body is gone over once.
    void string(QStringView s)
    {
        const char16_t *p = s.utf16();
        const char16_t *const end = p + s.size();
        room(1 + 8, s.size() + 1);
        *o_++ = '"';
        while (p != end) {
            // Most of a body is plain ASCII: eight units at a time where the processor can.
#if defined(__SSE2__)
            while (end - p >= 8) {
                room(8, end - p); // a step stores eight bytes before it counts how many it keeps
                // Narrowed to bytes with saturation (units read as signed), a unit of U+0080
                // or more becomes a byte of 0x80 or more, or 0: below 0x20 as a signed byte,
                // as a control character is.
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                const __m128i bytes = _mm_packus_epi16(units, units);
                const __m128i marks = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                    _mm_or_si128(
                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
                _mm_storel_epi64(reinterpret_cast<__m128i *>(o_), bytes);
                const int mask = _mm_movemask_epi8(marks) & 0xFF;
                const int plain = mask ? std::countr_zero(unsigned(mask)) : 8;
                o_ += plain;
                p += plain;
                if (mask)
                    break;
            }
#endif
            if (p == end)
                break;
            const char16_t c = *p;
            if (c >= 0xD800 && c <= 0xDFFF) {
                // Surrogates, paired or not, as the toolkit's own conversion writes them: the
                // run of them up to the next other unit, so no pair is split.
                const char16_t *q = p;
                while (q != end && *q >= 0xD800 && *q <= 0xDFFF)
                    ++q;
                const QByteArray utf8 = QStringView(p, q).toUtf8();
                p = q;
                room(utf8.size(), end - p + 1);
                std::memcpy(o_, utf8.constData(), size_t(utf8.size()));
                o_ += utf8.size();
                continue;
            }
            ++p;
            room(6, end - p + 1);
            if (c >= 0x800) {
                *o_++ = char(0xE0 | (c >> 12));
                *o_++ = char(0x80 | ((c >> 6) & 0x3F));
                *o_++ = char(0x80 | (c & 0x3F));
            } else if (c >= 0x80) {
                *o_++ = char(0xC0 | (c >> 6));
                *o_++ = char(0x80 | (c & 0x3F));
            } else if (const char e = escapeLetter(c)) {
                *o_++ = '\\';
                *o_++ = e;
            } else if (c < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                std::memcpy(o_, "\\u00", 4);
                o_[4] = hex[c >> 4];
                o_[5] = hex[c & 0xF];
                o_ += 6;
            } else {
                *o_++ = char(c);
            }
        }
        put('"');
    }

    // The letter of the short escape of c, or 0 when it has none.
    static char escapeLetter(char16_t c)
    {
        switch (c) {
        case u'"':
            return '"';
        case u'\\':
            return '\\';
        case u'\n':
            return 'n';
        case u'\r':
            return 'r';
        case u'\t':
            return 't';
        case u'\b':
            return 'b';
        case u'\f':
            return 'f';
        default:
            return 0;
        }
    }

    QByteArray out_;
    char *o_ = nullptr;
    char *limit_ = nullptr;
    bool indented_;
};

} // namespace

QString KeyMemory::Table::text(QByteArrayView utf8)
{
    const qsizetype size = utf8.size();
    if (size == 0 || size > maxLength)
        return QString::fromUtf8(utf8);
    // A multiply-and-shift hash, eight bytes at a step: texts differ in few bytes, and this
    // spreads them over the slots. The same steps find a byte of 0x80 or more.
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = std::uint64_t(size);
    std::uint64_t bytes = 0;
    auto mix = [&](std::uint64_t w) {
        bytes |= w;
        hash = (hash ^ w) * multiplier;
        hash ^= hash >> 29;
    };
    const char *p = utf8.data();
    const char *const end = p + size;
    for (; end - p >= 8; p += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, sizeof w);
        mix(w);
    }
    if (p != end) {
        std::uint64_t w = 0;
        for (int shift = 0; p != end; ++p, shift += 8)
            w |= std::uint64_t(static_cast<unsigned char>(*p)) << shift;
        mix(w);
    }
    if (bytes & 0x8080808080808080ULL)
        return QString::fromUtf8(utf8);
    if (slots_.empty())
        slots_.resize(slotCount);
    const auto tag = std::uint32_t(hash >> 32);
    const QLatin1StringView ascii(utf8.data(), size);
    const std::size_t first = std::size_t(hash) % slotCount;
    for (std::size_t i = 0; i < probes; ++i) {
        Slot &slot = slots_[(first + i) % slotCount];
        if (slot.text.isNull()) {
            slot = Slot { tag, QString(ascii) };
            return slot.text;
        }
        if (slot.tag == tag && QStringView(slot.text) == ascii)
            return slot.text;
    }
    slots_[first] = Slot { tag, QString(ascii) };
    return slots_[first].text;
}

DocValue parse(QByteArrayView json, KeyMemory *keys)
{
    return Parser(json, keys).document();
}

DocValue parse(
    QByteArrayView json, std::span<const QStringView> keptKeys, std::vector<EncodedString> &encoded, KeyMemory *keys)
{
    Parser parser(json, keys);
    parser.keepEncoded(keptKeys, encoded);
    return parser.document();
}

QByteArray serialize(const DocValue &value, bool indented)
{
    Writer writer(indented);
    writer.value(value, 0);
    return writer.take();
}

QByteArray serialize(const DocMap &document, bool indented)
{
    Writer writer(indented);
    writer.map(document, 0);
    return writer.take();
}

} // namespace hw::docjson
