#include "doc_json.h"

#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hw::docjson {
namespace {

constexpr int maxDepth = 128;

class Parser {
public:
    explicit Parser(QByteArrayView in)
        : in_(in)
    {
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
    [[noreturn]] void fail(const char *what) const
    {
        throw JsonError("invalid JSON at byte " + std::to_string(pos_) + ": " + what);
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
            QString key = string();
            skipSpace();
            if (peek() != ':')
                fail("expected ':'");
            ++pos_;
            map.insert(key, value(depth + 1));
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
        for (;;) {
            list.push_back(value(depth + 1));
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

    QString string()
    {
        ++pos_; // opening quote
        // Most strings hold no escapes: take them in one piece.
        qsizetype end = pos_;
        while (end < in_.size()) {
            const auto c = static_cast<unsigned char>(in_[end]);
            if (c == '"' || c == '\\' || c < 0x20)
                break;
            ++end;
        }
        if (end < in_.size() && in_[end] == '"') {
            QString s = QString::fromUtf8(in_.data() + pos_, end - pos_);
            pos_ = end + 1;
            return s;
        }
        QByteArray utf8(in_.data() + pos_, end - pos_);
        pos_ = end;
        for (;;) {
            if (pos_ >= in_.size())
                fail("unterminated string");
            char c = in_[pos_++];
            if (c == '"')
                break;
            if (static_cast<unsigned char>(c) < 0x20)
                fail("control character in string");
            if (c != '\\') {
                utf8 += c;
                continue;
            }
            if (pos_ >= in_.size())
                fail("unterminated escape");
            char e = in_[pos_++];
            switch (e) {
            case '"':
                utf8 += '"';
                break;
            case '\\':
                utf8 += '\\';
                break;
            case '/':
                utf8 += '/';
                break;
            case 'b':
                utf8 += '\b';
                break;
            case 'f':
                utf8 += '\f';
                break;
            case 'n':
                utf8 += '\n';
                break;
            case 'r':
                utf8 += '\r';
                break;
            case 't':
                utf8 += '\t';
                break;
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
                utf8 += QString::fromUcs4(&cp, 1).toUtf8();
                break;
            }
            default:
                fail("unknown escape");
            }
        }
        return QString::fromUtf8(utf8);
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
            fail("bad number");
        return DocValue(d);
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
};

void writeString(QByteArray &out, const QString &s)
{
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    const bool plain = std::none_of(
        utf8.begin(), utf8.end(), [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
    if (plain) {
        out += utf8;
        out += '"';
        return;
    }
    for (char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void newline(QByteArray &out, bool indented, int depth)
{
    if (!indented)
        return;
    out += '\n';
    out += QByteArray(depth * 2, ' ');
}

void write(QByteArray &out, const DocValue &v, bool indented, int depth)
{
    switch (v.kind()) {
    case DocValue::Kind::Null:
        out += "null";
        break;
    case DocValue::Kind::Bool:
        out += v.toBool() ? "true" : "false";
        break;
    case DocValue::Kind::Int:
        out += QByteArray::number(qlonglong(v.toInt()));
        break;
    case DocValue::Kind::Double:
        if (std::isfinite(v.toDouble()))
            out += numberText(v.toDouble()).toLatin1();
        else
            out += "null";
        break;
    case DocValue::Kind::Text:
        writeString(out, v.toText());
        break;
    case DocValue::Kind::List: {
        const DocList &list = v.toList();
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i)
                out += ',';
            newline(out, indented, depth + 1);
            write(out, list[i], indented, depth + 1);
        }
        if (!list.empty())
            newline(out, indented, depth);
        out += ']';
        break;
    }
    case DocValue::Kind::Map: {
        const DocMap &map = v.toMap();
        out += '{';
        bool first = true;
        for (const auto &[key, value] : map.entries()) {
            if (!first)
                out += ',';
            first = false;
            newline(out, indented, depth + 1);
            writeString(out, key);
            out += indented ? ": " : ":";
            write(out, value, indented, depth + 1);
        }
        if (!map.isEmpty())
            newline(out, indented, depth);
        out += '}';
        break;
    }
    }
}

} // namespace

DocValue parse(QByteArrayView json)
{
    return Parser(json).document();
}

QByteArray serialize(const DocValue &value, bool indented)
{
    QByteArray out;
    write(out, value, indented, 0);
    return out;
}

} // namespace hw::docjson
