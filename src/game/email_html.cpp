#include "email_html.h"

#include "html_nesting.h"
#include "unbroken_addresses.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <array>
#include <utility>

namespace hw {
namespace {

using namespace Qt::StringLiterals;

QSet<QString> names(QStringView spaceSeparated)
{
    QSet<QString> out;
    for (QStringView name : spaceSeparated.split(u' ', Qt::SkipEmptyParts))
        out.insert(name.toString());
    return out;
}

// Elements the renderer draws and that fetch nothing by themselves; their attributes are
// filtered below. Any other element is dropped and its content kept.
const QSet<QString> keptElements
    = names(u"html head title body div span p br hr a b strong i em u s strike del ins small big sub sup "
            u"tt code kbd samp var cite dfn pre blockquote address center font h1 h2 h3 h4 h5 h6 ul ol "
            u"li dl dt dd table thead tbody tfoot tr td th caption nobr");

const QSet<QString> voidElements = names(u"br hr");

// Elements whose whole content goes with them: what they hold is another document, a
// program or a fallback for one.
const QSet<QString> droppedWithContent
    = names(u"iframe object applet frameset noframes template svg math audio video canvas");

// Attributes that only shape the text. "background", "src" (outside embedded pictures) and
// every other attribute that names a resource are not among them.
const QSet<QString> keptAttributes
    = names(u"align valign width height bgcolor color face size href name title alt style class id type "
            u"start border cellspacing cellpadding colspan rowspan dir nowrap lang value");

struct Tag {
    QString name;
    bool end = false;
    bool selfClosing = false;
    QList<std::pair<QString, QString>> attributes;

    [[nodiscard]] QString attribute(const QString &key) const
    {
        for (const auto &[attributeName, value] : attributes)
            if (attributeName == key)
                return value;
        return {};
    }
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Reads the tag that starts at s[from] == '<'. Returns the index after its '>', or -1 when
// the input ends inside the tag.
qsizetype readTag(QStringView s, qsizetype from, Tag &tag)
{
    const qsizetype n = s.size();
    qsizetype p = from + 1;
    if (s[p] == u'/') {
        tag.end = true;
        ++p;
    }
    const qsizetype nameStart = p;
    while (p < n && !s[p].isSpace() && s[p] != u'/' && s[p] != u'>')
        ++p;
    tag.name = s.sliced(nameStart, p - nameStart).toString().toLower();
    for (;;) {
        while (p < n && (s[p].isSpace() || s[p] == u'/')) {
            tag.selfClosing = s[p] == u'/';
            ++p;
        }
        if (p >= n)
            return -1;
        if (s[p] == u'>')
            return p + 1;
        tag.selfClosing = false;
        const qsizetype keyStart = p;
        ++p; // a name may begin with '='; it is then just an odd name
        while (p < n && !s[p].isSpace() && s[p] != u'/' && s[p] != u'>' && s[p] != u'=')
            ++p;
        const QString key = s.sliced(keyStart, p - keyStart).toString().toLower();
        while (p < n && s[p].isSpace())
            ++p;
        QString value;
        if (p < n && s[p] == u'=') {
            ++p;
            while (p < n && s[p].isSpace())
                ++p;
            if (p >= n)
                return -1;
            if (s[p] == u'"' || s[p] == u'\'') {
                const qsizetype close = s.indexOf(s[p], p + 1);
                if (close < 0)
                    return -1;
                value = s.sliced(p + 1, close - p - 1).toString();
                p = close + 1;
            } else {
                const qsizetype valueStart = p;
                while (p < n && !s[p].isSpace() && s[p] != u'>')
                    ++p;
                value = s.sliced(valueStart, p - valueStart).toString();
            }
        }
        tag.attributes.append({ key, value });
    }
}

// Inside double quotes, character references stay as written; the renderer decodes them.
QString quoted(const QString &value)
{
    QString out = value;
    out.replace(u'"', u"&quot;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    return u'"' + out + u'"';
}

QString safeDeclarations(const QString &style)
{
    QStringList kept;
    for (const QString &declaration : style.split(u';')) {
        if (!declaration.trimmed().isEmpty() && !EmailHtml::styleCanLoad(declaration))
            kept << declaration.trimmed();
    }
    return kept.join(u';');
}

// A width in pixels ("600", "600px"), or none for a share ("100%") or anything else.
std::optional<int> pixels(QStringView value)
{
    value = value.trimmed();
    if (value.endsWith(u"px"_s, Qt::CaseInsensitive))
        value.chop(2);
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok && n >= 0 ? std::optional(n) : std::nullopt;
}

// How a fixed width fits: kept, or replaced (an empty text drops it).
struct FitRules {
    int fitWidth = 0;
    // Inside a table whose own width was too wide: its cells' widths would keep it so.
    bool inShrunkTable = false;
};

std::optional<QString> fittedWidth(const QString &element, const QString &value, const FitRules &fit)
{
    const std::optional<int> px = pixels(value);
    const bool cell = element == u"td"_s || element == u"th"_s;
    if (!px || (*px <= fit.fitWidth && !(cell && fit.inShrunkTable)))
        return std::nullopt;
    return element == u"table"_s ? u"100%"_s : QString();
}

// Declarations of width that would not fit lose their fixed width.
QString fittedDeclarations(const QString &element, const QString &style, const FitRules &fit)
{
    QStringList kept;
    for (const QString &declaration : style.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(u':');
        const QString property = declaration.left(colon).trimmed().toLower();
        if (colon > 0 && (property == u"width"_s || property == u"min-width"_s)) {
            if (auto fitted = fittedWidth(element, declaration.mid(colon + 1), fit)) {
                if (!fitted->isEmpty() && property == u"width"_s)
                    kept << u"width:"_s + *fitted;
                continue;
            }
        }
        kept << declaration;
    }
    return kept.join(u';');
}

QString rebuilt(const Tag &tag, const FitRules &fit)
{
    if (tag.end)
        return u"</"_s + tag.name + u'>';
    QString out = u'<' + tag.name;
    for (const auto &[key, raw] : tag.attributes) {
        if (!keptAttributes.contains(key) || (key == u"href"_s && tag.name != u"a"_s))
            continue;
        QString value = raw;
        if (key == u"style"_s)
            value = fittedDeclarations(tag.name, safeDeclarations(raw), fit);
        else if (key == u"width"_s)
            value = fittedWidth(tag.name, raw, fit).value_or(raw);
        if ((key == u"style"_s || key == u"width"_s) && value.isEmpty())
            continue;
        out += u' ' + key + u'=' + quoted(value);
    }
    out += voidElements.contains(tag.name) ? u" />"_s : u">"_s;
    return out;
}

// One preparation of a body with its tables nested at most so deep, and the text and
// elements it wrote at each depth of tables.
struct Pass {
    QString out;
    std::array<qint64, EmailHtml::maxTableNesting + 1> weight {};

    // The layout weight had the tables nested at most limit deep: deeper content joins the
    // table around it.
    [[nodiscard]] qint64 layoutWeight(int limit) const
    {
        qint64 total = 0;
        for (int depth = 0; depth < int(weight.size()); ++depth)
            total += weight[size_t(depth)] << std::min(depth, limit);
        return total;
    }
};

class Pictures;
Pass preparePass(QStringView s, int tableLimit, Pictures &pictures, const EmailHtml::Options &options);

// The embedded pictures of one body, each decoded once however often it is shown.
class Pictures {
public:
    explicit Pictures(int fitWidth)
        : fitWidth_(fitWidth)
    {
    }

    QString image(const Tag &tag)
    {
        const QString src = tag.attribute(u"src"_s).trimmed();
        auto known = written_.constFind(src);
        if (known == written_.cend())
            known = written_.insert(src, EmailHtml::embeddedPicture(src, pixelsLeft_));
        if (!*known)
            return EmailHtml::placeholder(tag.attribute(u"alt"_s));
        QString out = u"<img src="_s + quoted(**known);
        QString width = tag.attribute(u"width"_s);
        QString height = tag.attribute(u"height"_s);
        // A picture wider than the body shrinks to it, keeping its shape.
        const std::optional<int> w = pixels(width);
        if (w && *w > fitWidth_ && fitWidth_ > 0) {
            if (const std::optional<int> h = pixels(height))
                height = QString::number(qint64(*h) * fitWidth_ / *w);
            width = QString::number(fitWidth_);
        }
        for (const auto &[key, value] :
            { std::pair { u"alt"_s, tag.attribute(u"alt"_s) }, std::pair { u"width"_s, width },
                std::pair { u"height"_s, height }, std::pair { u"align"_s, tag.attribute(u"align"_s) } }) {
            if (!value.isEmpty())
                out += u' ' + key + u'=' + quoted(value);
        }
        return out + u" />"_s;
    }

private:
    int fitWidth_;
    qint64 pixelsLeft_ = EmailHtml::maxPicturePixels;
    QHash<QString, std::optional<QString>> written_;
};

std::optional<QByteArray> dataBytes(const QString &src)
{
    if (!src.startsWith(u"data:"_s, Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype comma = src.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const QStringView header = QStringView(src).sliced(5, comma - 5);
    const QStringView payload = QStringView(src).sliced(comma + 1);
    if (!header.endsWith(u";base64"_s, Qt::CaseInsensitive))
        return QByteArray::fromPercentEncoding(payload.toUtf8());
    QByteArray ascii;
    ascii.reserve(payload.size());
    for (const QChar c : payload) {
        if (c.isSpace())
            continue;
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii += char(c.unicode());
    }
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

// The raster format the bytes begin with, or none.
const char *rasterFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP")
        return "webp";
    return nullptr;
}

} // namespace

QString EmailHtml::placeholder(const QString &alt)
{
    QString text = placeholderText;
    const QString trimmed = alt.trimmed();
    if (!trimmed.isEmpty()) {
        QString escaped = trimmed;
        escaped.replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
        text += u' ' + escaped;
    }
    return u"<span style=\"background-color:#ECEFF1;color:#37474F;\">&nbsp;"_s + text + u"&nbsp;</span>"_s;
}

std::optional<QString> EmailHtml::embeddedPicture(const QString &src, qint64 &pixelsLeft)
{
    std::optional<QByteArray> bytes = dataBytes(src);
    const char *format = bytes ? rasterFormat(*bytes) : nullptr;
    if (!format)
        return std::nullopt;
    QBuffer in(&*bytes);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > pixelsLeft)
        return std::nullopt;
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    writer.setQuality(70); // quick to write: the bytes live only as long as the page
    if (!writer.write(picture))
        return std::nullopt;
    pixelsLeft -= qint64(size.width()) * size.height();
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}

bool EmailHtml::isTooLarge(const QString &html)
{
    // UTF-8 takes at least one byte per UTF-16 unit and at most three.
    if (html.size() > maxBodyBytes)
        return true;
    if (html.size() * 3 <= maxBodyBytes)
        return false;
    return html.toUtf8().size() > maxBodyBytes;
}

bool EmailHtml::styleCanLoad(const QString &css)
{
    // A backslash or a character reference can spell "url(" in a way a plain search misses.
    static const QRegularExpression loading(u"url\\s*\\(|@import|\\\\|&"_s, QRegularExpression::CaseInsensitiveOption);
    return loading.match(css).hasMatch();
}

QString EmailHtml::prepare(const QString &input, const Options &options)
{
    if (isTooLarge(input))
        return {};
    // Full-height blocks collapse the renderer's column of blocks.
    QString html = input;
    html.remove(u"height: 100%"_s).remove(u"height:100%"_s);

    Pictures pictures(options.fitWidth);
    Pass pass = preparePass(html, maxTableNesting, pictures, options);
    int tableLimit = maxTableNesting;
    while (tableLimit > 0 && pass.layoutWeight(tableLimit) > maxLayoutWeight)
        --tableLimit;
    if (tableLimit < maxTableNesting)
        pass = preparePass(html, tableLimit, pictures, options);
    return pass.out;
}

namespace {

QString textEscaped(const QString &text)
{
    QString out = text;
    return out.replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

// Writes runs of text: addresses kept whole, and the marks of "Show me", each where its
// text first appears.
class TextWriter {
public:
    explicit TextWriter(const EmailHtml::Options &options)
        : marks_(options.marks)
        , used_(options.marks.size(), false)
    {
    }

    void write(QString &out, QStringView run)
    {
        QString text = run.toString();
        text.replace(u'>', u"&gt;"_s);
        qsizetype done = 0;
        for (;;) {
            // The mark that starts first in what is left, the longer one on a tie.
            qsizetype at = -1;
            size_t which = 0;
            for (size_t m = 0; m < marks_.size(); ++m) {
                if (used_[m] || marks_[m].text.isEmpty())
                    continue;
                const qsizetype found = text.indexOf(marks_[m].text, done);
                if (found >= 0
                    && (at < 0 || found < at || (found == at && marks_[m].text.size() > marks_[which].text.size()))) {
                    at = found;
                    which = m;
                }
            }
            if (at < 0)
                break;
            const EmailHtml::Options::Mark &mark = marks_[which];
            used_[which] = true;
            out += keepAddressesWhole(text.sliced(done, at - done));
            out += mark.current ? u"<span style=\"background-color:#FF8A80;color:#000000;\"><b><u>"_s
                                : u"<span style=\"background-color:#FFE082;color:#000000;\"><b>"_s;
            out += u'[' + textEscaped(mark.label) + u"]&nbsp;"_s + keepAddressesWhole(mark.text);
            out += mark.current ? u"</u></b></span>"_s : u"</b></span>"_s;
            done = at + mark.text.size();
        }
        out += keepAddressesWhole(text.sliced(done));
    }

private:
    const std::vector<EmailHtml::Options::Mark> &marks_;
    std::vector<bool> used_;
};

Pass preparePass(QStringView s, int tableLimit, Pictures &pictures, const EmailHtml::Options &options)
{
    const qsizetype n = s.size();
    Pass pass;
    QString &out = pass.out;
    out.reserve(n);
    HtmlNesting nesting(out, s, tableLimit);
    TextWriter writer(options);
    FitRules fit { options.fitWidth, false };
    // Whether each open table was too wide, innermost last.
    QList<bool> shrunkTables;
    // The address of the link being written, for "Show me".
    QString openLink;
    QString skipped;
    int skipDepth = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c != u'<') {
            qsizetype end = s.indexOf(u'<', i);
            if (end < 0)
                end = n;
            if (skipDepth == 0) {
                writer.write(out, s.sliced(i, end - i));
                pass.weight[size_t(nesting.tableDepth())] += end - i;
            }
            i = end;
            continue;
        }
        if (s.sliced(i).startsWith(u"<!--")) {
            const qsizetype close = s.indexOf(u"-->", i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        if (i + 1 < n && (s[i + 1] == u'!' || s[i + 1] == u'?')) {
            const qsizetype close = s.indexOf(u'>', i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        const qsizetype nameAt = i + (i + 1 < n && s[i + 1] == u'/' ? 2 : 1);
        if (nameAt >= n || !isAsciiLetter(s[nameAt])) {
            // Not a tag: a plain "<" that must stay text for the renderer too.
            if (skipDepth == 0)
                out += u"&lt;"_s;
            ++i;
            continue;
        }
        Tag tag;
        const qsizetype next = readTag(s, i, tag);
        if (next < 0)
            break; // a tag the input never finishes goes, with whatever follows it
        i = next;

        if (skipDepth > 0) {
            if (tag.name == skipped && !tag.selfClosing)
                skipDepth += tag.end ? -1 : 1;
            continue;
        }
        if (!tag.end && (tag.name == u"script"_s || tag.name == u"style"_s)) {
            // Their content is raw text up to their end tag.
            const qsizetype close = s.indexOf(QString(u"</"_s + tag.name), i, Qt::CaseInsensitive);
            const QStringView content = s.sliced(i, (close < 0 ? n : close) - i);
            if (close < 0) {
                i = n;
            } else {
                const qsizetype gt = s.indexOf(u'>', close);
                i = gt < 0 ? n : gt + 1;
            }
            const QString css = content.toString();
            if (tag.name == u"style"_s && !EmailHtml::styleCanLoad(css) && !css.contains(u'<'))
                out += u"<style>"_s + css + u"</style>"_s;
            continue;
        }
        if (droppedWithContent.contains(tag.name)) {
            if (!tag.end && !tag.selfClosing) {
                skipped = tag.name;
                skipDepth = 1;
            }
            continue;
        }
        if (tag.name == u"img"_s) {
            if (!tag.end)
                out += pictures.image(tag);
            continue;
        }
        if (!keptElements.contains(tag.name))
            continue;
        fit.inShrunkTable = !shrunkTables.isEmpty() && shrunkTables.last();
        if (voidElements.contains(tag.name)) {
            out += tag.end ? QString() : rebuilt(tag, fit);
        } else if (tag.end) {
            nesting.end(tag.name);
            if (tag.name == u"table"_s && !shrunkTables.isEmpty())
                shrunkTables.removeLast();
            if (tag.name == u"a"_s && !openLink.isEmpty()) {
                out += u"<span style=\"color:#B71C1C;\"> [&#8594;&nbsp;"_s + keepAddressesWhole(textEscaped(openLink))
                    + u"]</span>"_s;
                openLink.clear();
            }
        } else if (nesting.start(tag.name)) {
            out += rebuilt(tag, fit);
            pass.weight[size_t(nesting.tableDepth())] += EmailHtml::elementWeight;
            if (tag.name == u"table"_s) {
                const std::optional<int> own = pixels(tag.attribute(u"width"_s));
                shrunkTables << (own && *own > fit.fitWidth);
            }
            if (tag.name == u"a"_s && options.showLinkTargets)
                openLink = tag.attribute(u"href"_s).trimmed();
        }
    }
    nesting.finish();
    return pass;
}

} // namespace

} // namespace hw
