// The HTML body of an e-mail made safe for the rich-text renderer.
#include "data/catalogue_import.h"
#include "game/email_html.h"
#include "game/unbroken_addresses.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

using namespace hw;

namespace {

const QString tinyPng
    = QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8"
                     "z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

// Builds "data:<label>;base64,<payload>"; an empty label gives "data:;base64,…", which is what the
// unlabelled row needs. For example, label "image/png" with the bytes "ab" gives
// "data:image/png;base64,YWI=".
QString dataUrl(const QString &label, const QByteArray &bytes)
{
    return QStringLiteral("data:%1;base64,%2").arg(label, QString::fromLatin1(bytes.toBase64()));
}

// Writes the picture into an in-memory buffer in the named format and returns the bytes. qFatal
// stops the run if the format cannot be written, so no row can end up testing an empty payload.
QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before QImage::save can write into it.
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        qFatal("cannot write a %s picture", format);
    return bytes;
}

// An SVG document that makes an SVG reader open a local file.
const QByteArray svgNamingAFile
    = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="4" height="4"><image xlink:href="file:///tmp/hookwarden-fifo"/></svg>)";

// How deep the output nests, overall and in tables, counting the elements it opens and
// closes (void elements and pictures do not nest).
struct Depth {
    // Deepest count of elements open at once, with the outermost element counted as 1.
    int elements = 0;
    // Most table elements open at the same moment anywhere in the output.
    int tables = 0;
    // Turns false when an end tag does not close the innermost open element, or when something is
    // still open at the end.
    bool balanced = true;
};

// Keeps a stack of open tag names taken from the output. It only matches lowercase names, so it
// relies on prepare writing tags in lowercase.
Depth depthOf(const QString &html)
{
    // Group 1 is the slash of an end tag, group 2 the name and group 3 the slash of a self-closed
    // tag such as "<br />". The lazy attribute part lets group 3 pick up that trailing slash.
    static const QRegularExpression tagPattern(QStringLiteral("<(/?)([a-z0-9]+)[^>]*?(/?)>"));
    QStringList open;
    Depth depth;
    for (const QRegularExpressionMatch &m : tagPattern.globalMatch(html)) {
        const QString name = m.captured(2);
        // Self-closed tags and img never open a level. Without this they would stay on the stack
        // and mark the output unbalanced.
        if (!m.captured(3).isEmpty() || name == u"img")
            continue;
        if (m.captured(1).isEmpty()) {
            open << name;
            // For example, "<div><p><b>" pushes three names, so elements becomes 3 even after they
            // close again.
            depth.elements = std::max(depth.elements, int(open.size()));
            // Counts the tables on the current stack. For "<table><tr><td><table>" this gives 2,
            // however many other elements sit between them.
            depth.tables = std::max(depth.tables, int(open.count(QStringLiteral("table"))));
        } else if (!open.isEmpty() && open.last() == name) {
            open.removeLast();
        } else {
            depth.balanced = false;
        }
    }
    // Anything still open at the end also makes the output unbalanced.
    depth.balanced = depth.balanced && open.isEmpty();
    return depth;
}

} // namespace

// QtTest runs each private slot as a test case, and a slot whose name ends in _data supplies the
// rows for the slot of the same name without that suffix.
class TestEmailHtml : public QObject {
    Q_OBJECT
private slots:
    void prepare_data();
    void prepare();
    void placeholderKeepsTheAltTextAsText();
    void picturesAreJudgedByTheirBytes_data();
    void picturesAreJudgedByTheirBytes();
    void nestingIsBounded_data();
    void nestingIsBounded();
    void budgetsFlattenWhatIsPastThem();
    void muchTextInDeepTablesNestsThemLess_data();
    void muchTextInDeepTablesNestsThemLess();
    void picturesShareOneBudget();
    void bundledEmailsKeepTheirTables();
    void impliedEndsAreWrittenOut_data();
    void impliedEndsAreWrittenOut();
    void bodiesOverTheSizeLimitPrepareToNothing();
    void bodiesFitTheWidth_data();
    void bodiesFitTheWidth();
    void addressesAndDomainsStayWhole_data();
    void addressesAndDomainsStayWhole();
    void showMeMarksCluesAndLinkTargets();
};

// Each input must come out without anything the renderer could fetch (mustNotContain)
// and with what the player should still see (mustContain).
void TestEmailHtml::prepare_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addColumn<QStringList>("mustNotContain");

    // This text must appear wherever a picture is dropped, followed by a space and the alt text
    // when there is one.
    const QString placeholder = EmailHtml::placeholderText;
    QTest::newRow("remote image") << R"(<p>Hi<img src="https://track.example/p.gif" alt="Bank logo"></p>)"
                                  << QStringList { "<p>Hi", placeholder + " Bank logo", "</p>" }
                                  << QStringList { "<img", "track.example" };
    QTest::newRow("protocol-relative image") << R"(<img src="//cdn.example/logo.png">)" << QStringList { placeholder }
                                             << QStringList { "<img", "cdn.example" };
    QTest::newRow("local file image") << R"(<img src="file:///etc/hostname" alt=x>)" << QStringList { placeholder }
                                      << QStringList { "<img", "file:" };
    // The reference spells the first letter of the scheme. The address has to be judged after
    // references are decoded, or this image would slip past a check on the raw text.
    QTest::newRow("image named by a character reference")
        << R"(<img src="&#104;ttps://track.example/p.gif">)" << QStringList { placeholder }
        << QStringList { "<img", "track.example" };
    // A raster picture carried in the body itself is kept as an img. It keeps its alt attribute
    // and gets no placeholder.
    QTest::newRow("embedded picture is kept")
        << QStringLiteral("<img src=\"%1\" alt=\"dot\">").arg(tinyPng)
        << QStringList { "<img src=\"data:image/png;base64,", "\" alt=\"dot\"" } << QStringList { placeholder };
    QTest::newRow("embedded SVG is not a picture we draw")
        << R"(<img src="data:image/svg+xml;base64,PHN2Zz4=">)" << QStringList { placeholder } << QStringList { "<img" };
    QTest::newRow("mixed-case tags and attributes")
        << R"(<IMG SRC="HTTP://track.example/p.gif"><P>Text</P>)" << QStringList { placeholder, "<p>Text</p>" }
        << QStringList { "<img", "track.example" };
    // Unquoted values come out quoted, as the expected link shows.
    QTest::newRow("attributes without quotes")
        << R"(<img src=http://track.example/p.gif alt=Logo><a href=https://shop.example/x>Shop</a>)"
        << QStringList { placeholder + " Logo", R"(<a href="https://shop.example/x">Shop</a>)" }
        << QStringList { "<img", "track.example" };
    QTest::newRow("link to a style sheet") << R"(<link rel="stylesheet" href="https://css.example/a.css"><p>x</p>)"
                                           << QStringList { "<p>x</p>" } << QStringList { "<link", "css.example" };
    QTest::newRow("style sheet with url()")
        << "<style>body { background: URL(https://bg.example/a.png) }</style><p>x</p>" << QStringList { "<p>x</p>" }
        << QStringList { "<style", "bg.example" };
    QTest::newRow("style sheet importing another")
        << R"(<style>@import "https://css.example/a.css"; p { color: red }</style>)" << QStringList {}
        << QStringList { "<style", "css.example" };
    // A style sheet without url() or @import comes through byte for byte.
    QTest::newRow("harmless style sheet is kept")
        << "<style>p { color: red }</style>" << QStringList { "<style>p { color: red }</style>" } << QStringList {};
    // The background attribute goes entirely, leaving a bare "<table>". From the inline style only
    // the background declaration is removed and its neighbours stay in order.
    QTest::newRow("background attribute and inline background image")
        << R"(<table background="https://bg.example/t.png"><tr><td style="color:#222;background:url('https://bg.example/c.png');padding:4px">x</td></tr></table>)"
        << QStringList { "<table>", R"(<td style="color:#222;padding:4px">)" } << QStringList { "bg.example" };
    // "\72" is a CSS hex escape for "r", so the check must read escapes in style values before it
    // looks for url().
    QTest::newRow("escaped url() in an inline style")
        << R"(<p style="background:u\72l(https://bg.example/a.png);color:red">x</p>)"
        << QStringList { R"(<p style="color:red">)" } << QStringList { "bg.example" };
    // These elements go together with their content. The missing placeholder shows that the image
    // inside the iframe is dropped with it and not replaced.
    QTest::newRow("script, frames, objects, meta and base")
        << R"(<head><meta http-equiv="refresh" content="0;url=https://x.example"><base href="https://x.example/"></head>)"
           R"(<script>document.write('<img src=https://x.example/s.gif>')</script>)"
           R"(<iframe src="https://x.example/f"><img src="https://x.example/i.gif"></iframe>)"
           R"(<object data="https://x.example/o"><embed src="https://x.example/e"></object><p>kept</p>)"
        << QStringList { "<p>kept</p>" }
        << QStringList { "x.example", "<script", "<meta", "<base", "<iframe", "<object", "<embed", placeholder };
    QTest::newRow("escaped markup stays text")
        << "<p>&lt;script&gt;alert(1)&lt;/script&gt; &amp; more</p>"
        << QStringList { "&lt;script&gt;alert(1)&lt;/script&gt; &amp; more" } << QStringList { "<script" };
    // A "<" not followed directly by a tag name is text, so it comes out as "&lt;" and the
    // space-separated "img" never becomes a tag.
    QTest::newRow("a lone angle bracket cannot open a tag")
        << "1 < 2 and < img src=https://x.example/a.png>" << QStringList { "1 &lt; 2 and &lt; img" }
        << QStringList { "<img", "< img" };
    // The single-quoted value holds a double quote and markup. Written back in double quotes,
    // every special character in it must be escaped, so no new element can appear.
    QTest::newRow("quotes cannot carry markup out of an attribute")
        << R"(<a title='"><img src=https://x.example/a.png>' href="https://shop.example">Shop</a>)"
        << QStringList { R"(<a title="&quot;&gt;&lt;img src=https://x.example/a.png&gt;" href="https://shop.example">)" }
        << QStringList { "<img" };
    // The comment is removed with what it holds, and the tag cut off at the end of the body is
    // dropped instead of being closed.
    QTest::newRow("comments and an unfinished tag go")
        << "<p>a<!-- <img src=https://x.example/c.png> -->b</p><img src=\"https://x.example/u.png"
        << QStringList { "<p>ab</p>" } << QStringList { "x.example", "<img", "<!--" };
    // Only the height declaration goes from the div's style. The table's style held nothing else,
    // so its whole style attribute goes.
    QTest::newRow("full-height blocks lose their height")
        << R"(<div style="height: 100%;color:red"><table style="height:100%">x</table></div>)"
        << QStringList { R"(<div style="color:red">)", "<table>" } << QStringList { "100%" };
}

// Runs every prepare_data row through EmailHtml::prepare and prints the whole output when a check
// fails.
void TestEmailHtml::prepare()
{
    QFETCH(QString, html);
    QFETCH(QStringList, mustContain);
    QFETCH(QStringList, mustNotContain);
    const QString out = EmailHtml::prepare(html);
    for (const QString &part : mustContain)
        QVERIFY2(out.contains(part), qPrintable(QStringLiteral("missing %1 in %2").arg(part, out)));
    for (const QString &part : mustNotContain)
        QVERIFY2(!out.contains(part, Qt::CaseInsensitive), qPrintable(QStringLiteral("kept %1 in %2").arg(part, out)));
}

void TestEmailHtml::placeholderKeepsTheAltTextAsText()
{
    // The alt text holds markup. The placeholder must carry it only as escaped text, never as a
    // real <b> element.
    const QString out = EmailHtml::prepare(R"(<img src="https://x.example/a.png" alt="<b>Bank</b>">)");
    QVERIFY(out.contains(QStringLiteral("&lt;b&gt;Bank&lt;/b&gt;")));
    QVERIFY(!out.contains(QStringLiteral("<b>")));
}

// Only a raster picture goes to the renderer, and only as a PNG written here: its own format
// detection would read an SVG document, whatever the label, and SVG can name local files.
void TestEmailHtml::picturesAreJudgedByTheirBytes_data()
{
    QTest::addColumn<QString>("src");
    // An invalid, default-constructed size means the picture must be replaced by the placeholder.
    QTest::addColumn<QSize>("shown"); // none: the placeholder stands in

    // A 3×2 picture, so a size that came through unchanged is easy to tell from a 1×1 one.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray png = encoded(picture, "png");
    const QSize dropped;
    // Qt writes no GIF; this one is 1×1.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    QTest::newRow("PNG") << dataUrl("image/png", png) << QSize(3, 2);
    QTest::newRow("JPEG") << dataUrl("image/jpeg", encoded(picture, "jpeg")) << QSize(3, 2);
    QTest::newRow("GIF") << dataUrl("image/gif", gif) << QSize(1, 1);
    // The label says PNG but the bytes are JPEG, and the picture is still shown, because the bytes
    // decide.
    QTest::newRow("JPEG labelled PNG") << dataUrl("image/png", encoded(picture, "jpeg")) << QSize(3, 2);
    QTest::newRow("PNG without a label") << dataUrl("", png) << QSize(3, 2);
    // The second insert counts positions in the string after the first insert. The row expects
    // whitespace inside base64 to be ignored while decoding.
    QTest::newRow("base64 broken over lines")
        << dataUrl("image/png", png).insert(40, QStringLiteral("\r\n ")).insert(60, QStringLiteral("\n"))
        << QSize(3, 2);
    QTest::newRow("SVG labelled PNG") << dataUrl("image/png", svgNamingAFile) << dropped;
    QTest::newRow("SVG labelled GIF") << dataUrl("image/gif", svgNamingAFile) << dropped;
    // A data URL that is not base64 carries its bytes percent-encoded, so the SVG must be caught
    // on this path too.
    QTest::newRow("SVG labelled PNG, not base64")
        << QStringLiteral("data:image/png,") + QString::fromLatin1(svgNamingAFile.toPercentEncoding()) << dropped;
    // A valid signature in front of SVG text is not enough. The whole payload has to decode as the
    // claimed raster format.
    QTest::newRow("PNG signature before an SVG document")
        << dataUrl("image/png", QByteArray("\x89PNG\r\n\x1a\n") + svgNamingAFile) << dropped;
    QTest::newRow("GIF signature before an SVG document")
        << dataUrl("image/gif", QByteArray("GIF89a") + svgNamingAFile) << dropped;
    // The explicit length of 16 is needed because the header holds NUL bytes, which would end a
    // plain C string early.
    QTest::newRow("WebP header over nothing")
        << dataUrl("image/webp", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16)) << dropped;
    // BMP is a raster format, yet it is not among the formats shown.
    QTest::newRow("BMP") << dataUrl("image/bmp", encoded(picture, "bmp")) << dropped;
    // "*" is not a base64 character, so decoding fails and the placeholder is used.
    QTest::newRow("broken base64") << QStringLiteral("data:image/png;base64,iVBOR*w0KGgo") << dropped;
    // The height is one row more than the limit allows at a width of 1024. For example, with a
    // limit of 1,000,000 the height is 977 and the picture has 1,000,448 pixels.
    QImage large(1024, int(EmailHtml::maxPicturePixels / 1024) + 1, QImage::Format_RGB32);
    large.fill(Qt::white);
    QTest::newRow("more pixels than a body may show") << dataUrl("image/png", encoded(large, "png")) << dropped;
}

void TestEmailHtml::picturesAreJudgedByTheirBytes()
{
    QFETCH(QString, src);
    QFETCH(QSize, shown);
    const QString out = EmailHtml::prepare(QStringLiteral("<p><img src=\"%1\" alt=\"Logo\"></p>").arg(src));
    // A dropped picture leaves no img at all, only the placeholder followed by the alt text
    // "Logo".
    if (!shown.isValid()) {
        QVERIFY2(!out.contains(QStringLiteral("<img")), qPrintable(out));
        QVERIFY(out.contains(EmailHtml::placeholderText + QStringLiteral(" Logo")));
        return;
    }
    // Captures the base64 of the picture as written. Every kept picture must come out as a PNG
    // data URL, whatever format it came in.
    static const QRegularExpression written(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    const QRegularExpressionMatch m = written.match(out);
    QVERIFY2(m.hasMatch(), qPrintable(out));
    QByteArray bytes = QByteArray::fromBase64(m.captured(1).toLatin1());
    // The eight-byte PNG signature shows the output was written as PNG, not passed through from
    // the input.
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    QBuffer buffer(&bytes);
    // The format is forced to PNG so the reader does not guess the format from the bytes.
    QImageReader reader(&buffer, "png");
    QCOMPARE(reader.read().size(), shown);
}

// The renderer's layout time grows steeply with nesting, and it recurses once per level.
void TestEmailHtml::nestingIsBounded_data()
{
    QTest::addColumn<QString>("html");
    // Each level contributes one "x", and none of the tag names used contains an "x", so counting
    // "x" counts only the text.
    QTest::addColumn<int>("texts"); // each level holds one "x"

    QTest::newRow("nested closed tables")
        << QStringLiteral("<table><tr><td>x").repeated(20) + QStringLiteral("</td></tr></table>").repeated(20) << 20;
    QTest::newRow("unclosed tables") << QStringLiteral("<table><tr><td>x").repeated(2000) << 2000;
    QTest::newRow("nested divs") << QStringLiteral("<div>x").repeated(2500) + QStringLiteral("</div>").repeated(2500)
                                 << 2500;
    // Each repeat opens seven elements, so 900 repeats would nest 6300 deep if nothing limited the
    // nesting.
    QTest::newRow("unclosed spans and tables")
        << QStringLiteral("<span><b>x<table><tr><td><ul><li>").repeated(900) << 900;
}

void TestEmailHtml::nestingIsBounded()
{
    QFETCH(QString, html);
    QFETCH(int, texts);
    // Besides the two depth limits, the output must be balanced and must keep every piece of text,
    // so levels past the limit lose their tags but not their content.
    const QString out = EmailHtml::prepare(html);
    const Depth depth = depthOf(out);
    QVERIFY2(depth.elements <= EmailHtml::maxNesting, qPrintable(QString::number(depth.elements)));
    QVERIFY2(depth.tables <= EmailHtml::maxTableNesting, qPrintable(QString::number(depth.tables)));
    QVERIFY(depth.balanced);
    QCOMPARE(out.count(u'x'), texts);
}

// Layout time grows with cells and blocks: past a budget, tags go and their content stays.
void TestEmailHtml::budgetsFlattenWhatIsPastThem()
{
    // Rows and cells count together, in every table of the body.
    const auto table = [](int rows) {
        // Each row is one tr and three td elements, which counts as four table parts.
        return QStringLiteral("<table>") + QStringLiteral("<tr><td>a</td><td>b</td><td>c</td></tr>").repeated(rows)
            + QStringLiteral("</table>");
    };
    // With four parts a row, this many rows uses the whole table budget. For example, if
    // maxTableParts were 400, there would be 100 rows split 50 and 50 over the two tables, and 300
    // td elements would be kept.
    const int fitting = EmailHtml::maxTableParts / 4;
    const QString kept = EmailHtml::prepare(table(fitting / 2) + u'x' + table(fitting - fitting / 2));
    QCOMPARE(kept.count(QStringLiteral("<td>")), 3 * fitting);
    // One more row makes the two tables four parts too many. Every table tag in the body then
    // goes, not just the second table's.
    const QString flattened = EmailHtml::prepare(table(fitting / 2) + u'x' + table(fitting - fitting / 2 + 1));
    QVERIFY(!flattened.contains(QStringLiteral("<t")));
    // When tables are flattened, each row starts with a line break and its cells follow as words
    // separated by spaces.
    QVERIFY(flattened.startsWith(QStringLiteral("<br /> a b c<br /> a b c")));
    // One "c" for each row of both tables, so no cell text is lost when the tags go.
    QCOMPARE(flattened.count(u'c'), fitting + 1);

    // Ten paragraphs more than the element budget allows. Only the first maxElements keep their
    // tags, but every "y" remains.
    const QString paragraphs = EmailHtml::prepare(QStringLiteral("<p>y</p>").repeated(EmailHtml::maxElements + 10));
    QCOMPARE(paragraphs.count(QStringLiteral("<p>")), EmailHtml::maxElements);
    QCOMPARE(paragraphs.count(u'y'), EmailHtml::maxElements + 10);
}

// Text in a table is laid out about twice for each table around it.
void TestEmailHtml::muchTextInDeepTablesNestsThemLess_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("shownDepth");

    // Characters that fit at a depth, with room for the tables' own weight.
    const auto fitting = [](int depth) { return int(EmailHtml::maxLayoutWeight >> depth) - 400; };
    QTest::newRow("3 deep, fits") << 3 << fitting(3) << 3;
    // 800 characters more than fit three levels deep, so the output keeps only two of the tables.
    QTest::newRow("3 deep, too much for 3") << 3 << fitting(3) + 800 << 2;
    // The text fits only one level deep, so three of the four tables lose their tags.
    QTest::newRow("4 deep, enough for 1") << 4 << fitting(1) << 1;
    // The text is too much even for one table, so no table is left.
    QTest::newRow("2 deep, too much for 1") << 2 << fitting(1) + 800 << 0;
}

void TestEmailHtml::muchTextInDeepTablesNestsThemLess()
{
    QFETCH(int, depth);
    QFETCH(int, characters);
    QFETCH(int, shownDepth);
    const QString html = QStringLiteral("<table><tr><td>").repeated(depth) + QString(characters, u'w')
        + QStringLiteral("</td></tr></table>").repeated(depth);
    const QString out = EmailHtml::prepare(html);
    QCOMPARE(depthOf(out).tables, shownDepth);
    // None of the tag names contains a "w", so this checks that only tags went and all of the text
    // stayed.
    QCOMPARE(out.count(u'w'), characters);
}

// Decoding is the costly part of a picture: all of a body's pictures share one allowance of
// pixels, and a picture shown again costs nothing more.
void TestEmailHtml::picturesShareOneBudget()
{
    const int side = 1024;
    // Each picture has about half of the shared pixel allowance: 1024 wide and half the limit
    // divided by 1024 tall.
    QImage half(side, int(EmailHtml::maxPicturePixels / side / 2), QImage::Format_RGB32);
    half.fill(Qt::white);
    QImage other = half;
    // fill detaches the implicitly shared image, so half stays white and the two pictures encode
    // to different bytes.
    other.fill(Qt::black);
    const QString img = QStringLiteral("<img src=\"%1\">");
    const QString first = img.arg(dataUrl("image/png", encoded(half, "png")));
    const QString second = img.arg(dataUrl("image/png", encoded(other, "png")));
    // A 1×1 crop, so the third picture is small on its own but comes when the allowance is already
    // spent.
    const QString third = img.arg(dataUrl("image/png", encoded(half.copy(0, 0, 1, 1), "png")));
    // The first picture twice costs one half, the second picture the other half, and the third
    // goes past the limit.
    const QString out = EmailHtml::prepare(first + first + second + third);
    // The repeated first picture is shown both times, then the second picture, which makes three.
    QCOMPARE(out.count(QStringLiteral("<img")), 3);
    QCOMPARE(out.count(EmailHtml::placeholderText), 1);
    // The body must end with what EmailHtml::placeholder returns for an empty argument. That shows
    // the dropped picture is the last one, the 1×1 crop.
    QVERIFY(out.endsWith(EmailHtml::placeholder({})));
}

// The limits are for hostile bodies: the game's own e-mails come through whole.
void TestEmailHtml::bundledEmailsKeepTheirTables()
{
    // Matches only the table tag itself. The word boundary keeps longer names that merely start
    // with "table" from counting.
    static const QRegularExpression tableTag(
        QStringLiteral("<(/?)table\\b"), QRegularExpression::CaseInsensitiveOption);
    // Walks the table tags in order, adding one for each start tag and subtracting one for each
    // end tag, and returns the highest count reached.
    const auto tableDepth = [](const QString &html) {
        int depth = 0;
        int deepest = 0;
        for (const QRegularExpressionMatch &m : tableTag.globalMatch(html)) {
            depth += m.captured(1).isEmpty() ? 1 : -1;
            deepest = std::max(deepest, depth);
        }
        return deepest;
    };
    int emails = 0;
    // Goes through every document of the bundled catalogue and keeps only those in the "emails"
    // collection whose body has text under "html".
    for (const CatalogueDocument &doc : loadCatalogue(bundledCatalogueFolder()).documents) {
        const DocValue *body = doc.body.find(u"html");
        if (doc.collection != u"emails" || !body || !body->isText())
            continue;
        const QString &html = body->toText();
        ++emails;
        const QString out = EmailHtml::prepare(html);
        // No table may be added, dropped or flattened, and the tables must nest exactly as deep as
        // in the source.
        QCOMPARE(out.count(QStringLiteral("<table"), Qt::CaseInsensitive),
            html.count(QStringLiteral("<table"), Qt::CaseInsensitive));
        QCOMPARE(tableDepth(out), tableDepth(html));
    }
    // Without this check, an empty or unreadable catalogue would let the loop pass without testing
    // anything.
    QVERIFY(emails > 100);
}

// Elements HTML closes by itself are closed in the output, and nothing else changes.
void TestEmailHtml::impliedEndsAreWrittenOut_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("well-formed") << "<div><p>a <b>b</b></p><table><tr><td>c</td></tr></table></div>"
                                 << "<div><p>a <b>b</b></p><table><tr><td>c</td></tr></table></div>";
    QTest::newRow("list items") << "<ul><li>a<li>b</ul>"
                                << "<ul><li>a</li><li>b</li></ul>";
    QTest::newRow("paragraphs") << "<p>a<p>b<div>c</div>"
                                << "<p>a</p><p>b</p><div>c</div>";
    // A new td closes the open one, a new tr closes the open cell and row, and the table end
    // closes everything still open inside it, so "d" lands after the table.
    QTest::newRow("rows and cells") << "<table><tr><td>a<td>b<tr><th>c</table>d"
                                    << "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>d";
    // The div end tag inside the cell is dropped and the cell stays open. Its text "a" and "b"
    // join, and the div closes after the table.
    QTest::newRow("an end tag stays in its cell") << "<div><table><tr><td>a</div>b</td></tr></table>c</div>"
                                                  << "<div><table><tr><td>ab</td></tr></table>c</div>";
    // End tags that close nothing are dropped, and their text runs together.
    QTest::newRow("stray end tags go") << "</b>a</td></table>b"
                                       << "ab";
    QTest::newRow("unclosed at the end") << "<div><b>a"
                                         << "<div><b>a</b></div>";
    // The inner list must close inside its cell before the outer list item can be closed by the
    // next li.
    QTest::newRow("a table nested in a list item")
        << "<ul><li><table><tr><td><ul><li>a<li>b</ul></td></tr></table><li>c</ul>"
        << "<ul><li><table><tr><td><ul><li>a</li><li>b</li></ul></td></tr></table></li><li>c</li></ul>";
}

// Compares the whole output, so even one extra character makes the row fail.
void TestEmailHtml::impliedEndsAreWrittenOut()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(EmailHtml::prepare(html), expected);
}

void TestEmailHtml::bodiesOverTheSizeLimitPrepareToNothing()
{
    // "<p>" and "</p>" take 7 bytes, so the body is exactly maxBodyBytes long in ASCII.
    const QString atLimit = QStringLiteral("<p>") + QString(EmailHtml::maxBodyBytes - 7, u'a') + QStringLiteral("</p>");
    QVERIFY(!EmailHtml::isTooLarge(atLimit));
    // A body at the limit comes back unchanged.
    QCOMPARE(EmailHtml::prepare(atLimit), atLimit);

    // One byte over the limit and prepare returns an empty string.
    QVERIFY(EmailHtml::isTooLarge(atLimit + u'a'));
    QVERIFY(EmailHtml::prepare(atLimit + u'a').isEmpty());
    // The limit is in bytes of UTF-8: a third as many "€" fit.
    QVERIFY(!EmailHtml::isTooLarge(QString(EmailHtml::maxBodyBytes / 3, QChar(0x20ac))));
    QVERIFY(EmailHtml::isTooLarge(QString(EmailHtml::maxBodyBytes / 3 + 1, QChar(0x20ac))));
}

// Fixed widths wider than the body shrink to it; narrower ones and shares stay.
void TestEmailHtml::bodiesFitTheWidth_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addColumn<QStringList>("mustNotContain");

    QTest::newRow("wide table and its cells")
        << R"(<table width="640"><tr><td width="320">a</td><td width=320px>b</td></tr></table>)"
        << QStringList { R"(<table width="100%">)", "<td>a</td>", "<td>b</td>" } << QStringList { "640", "320" };
    QTest::newRow("narrow table keeps its widths")
        << R"(<table width="200"><tr><td width="80">a</td></tr></table>)"
        << QStringList { R"(<table width="200">)", R"(<td width="80">)" } << QStringList { "100%" };
    QTest::newRow("shares are kept") << R"(<table width="100%"><tr><td width="50%">a</td></tr></table>)"
                                     << QStringList { R"(<table width="100%">)", R"(<td width="50%">)" }
                                     << QStringList {};
    // The table's 700px turns into "width:100%" and its colour stays. The div's min-width and
    // width are both removed, and with nothing left its style attribute goes.
    QTest::newRow("inline widths")
        << R"(<table style="width: 700px;color:red"><tr><td>a</td></tr></table><div style="min-width:900px;width:800px">b</div>)"
        << QStringList { R"(<table style="width:100%;color:red">)", "<div>b</div>" }
        << QStringList { "700", "800", "900" };
    // The inner table is judged against the body width, not its 300-wide cell. Its 1200 becomes
    // 100% and its cell loses the 600.
    QTest::newRow("a nested wide table inside a narrow cell")
        << R"(<table width="300"><tr><td><table width="1200"><tr><td width="600">x</td></tr></table></td></tr></table>)"
        << QStringList { R"(<table width="300">)", R"(<table width="100%">)", "<td>x</td>" }
        << QStringList { "1200", "600" };
    // Width and height are scaled by the same factor. With a width of 400 the factor is 400 / 800
    // = 0.5, so 200 becomes 100.
    QTest::newRow("wide embedded picture keeps its shape")
        << QStringLiteral(R"(<img src="%1" width="800" height="200">)").arg(tinyPng)
        << QStringList { R"(width="400" height="100")" } << QStringList { "800" };
    // Widths that are not positive numbers are not touched.
    QTest::newRow("a width that is not a number is left alone")
        << R"(<table width="wide"><tr><td width="-5">a</td></tr></table>)"
        << QStringList { R"(<table width="wide">)", R"(<td width="-5">)" } << QStringList {};
}

void TestEmailHtml::bodiesFitTheWidth()
{
    QFETCH(QString, html);
    QFETCH(QStringList, mustContain);
    QFETCH(QStringList, mustNotContain);
    EmailHtml::Options options;
    // A body width of 400 for every row.
    options.fitWidth = 400;
    const QString out = EmailHtml::prepare(html, options);
    for (const QString &part : mustContain)
        QVERIFY2(out.contains(part), qPrintable(QStringLiteral("missing %1 in %2").arg(part, out)));
    for (const QString &part : mustNotContain)
        QVERIFY2(!out.contains(part), qPrintable(QStringLiteral("kept %1 in %2").arg(part, out)));
}

// A word joiner after each hyphen of an address or domain; other hyphens may still break.
void TestEmailHtml::addressesAndDomainsStayWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString j = QString(wordJoiner);
    // Only the hyphen inside the domain gets a joiner, and the surrounding words are not changed.
    QTest::newRow("domain") << "Go to revenue-gov.example now"
                            << "Go to revenue-" + j + "gov.example now";
    // Every hyphen of the domain after "@" gets one.
    QTest::newRow("address") << "security@harbourline-bank-alerts.example.net"
                             << "security@harbourline-" + j + "bank-" + j + "alerts.example.net";
    // The local part before "@" gets one too.
    QTest::newRow("local part with a hyphen") << "it-servicedesk@example-com.test"
                                              << "it-" + j + "servicedesk@example-" + j + "com.test";
    QTest::newRow("link text") << "https://mailora-securemail.example.net/reset?u=1"
                               << "https://mailora-" + j + "securemail.example.net/reset?u=1";
    // "well-known" has no dot, and "3.5-4.0" holds only digits around its dot and hyphen, so
    // neither counts as a domain.
    QTest::newRow("ordinary hyphens and numbers") << "A well-known offer of 3.5-4.0 %"
                                                  << "A well-known offer of 3.5-4.0 %";
    QTest::newRow("no dot at all") << "up-to-date"
                                   << "up-to-date";
    // Letters outside ASCII still count as part of a domain.
    QTest::newRow("accented domain") << "www.réduc-tions.example"
                                     << "www.réduc-" + j + "tions.example";
}

void TestEmailHtml::addressesAndDomainsStayWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Checks the text function on its own before it is checked inside a body.
    QCOMPARE(keepAddressesWhole(text), expected);
    // In a body too, and markup around it is not touched.
    const QString out = EmailHtml::prepare(QStringLiteral("<p class=\"x-y.z\">%1</p>").arg(text));
    QCOMPARE(out, QStringLiteral("<p class=\"x-y.z\">%1</p>").arg(expected));
}

void TestEmailHtml::showMeMarksCluesAndLinkTargets()
{
    EmailHtml::Options options;
    options.showLinkTargets = true;
    // Each mark gives the text to find, the label shown in brackets and whether it is the current
    // one.
    options.marks = { { QStringLiteral("within 24 hours"), QStringLiteral("2"), true },
        { QStringLiteral("Verify now"), QStringLiteral("3"), false },
        { QStringLiteral("not in the body"), QStringLiteral("4"), false } };
    const QString out
        = EmailHtml::prepare(QStringLiteral("<p>Act within 24 hours or within 24 hours.</p>"
                                            "<a href=\"https://bad-site.example/x?a=1&amp;b=<2>\">Verify now</a>"
                                            "<a>no address</a>"),
            options);
    // Each mark once, where it first appears; the current one drawn stronger.
    QCOMPARE(out.count(QStringLiteral("[2]")), 1);
    // The current mark is underlined inside the bold, and the second occurrence stays plain text.
    QVERIFY2(out.contains(QStringLiteral("<b><u>[2]&nbsp;within 24 hours</u></b></span> or within 24 hours.")),
        qPrintable(out));
    // A mark inside a link is drawn in bold only and closes before the link ends.
    QVERIFY2(out.contains(QStringLiteral("<b>[3]&nbsp;Verify now</b></span></a>")), qPrintable(out));
    // A mark whose text is not in the body adds nothing.
    QVERIFY(!out.contains(QStringLiteral("[4]")));
    // The real destination follows the link, as text that cannot open markup.
    const QString target
        = QStringLiteral("https://bad-") + wordJoiner + QStringLiteral("site.example/x?a=1&amp;b=&lt;2&gt;");
    // The target comes straight after the link's end tag, in red, after an arrow and a
    // non-breaking space.
    QVERIFY2(out.contains(QStringLiteral("</a><span style=\"color:#B71C1C;\"> [&#8594;&nbsp;") + target + u']'),
        qPrintable(out));
    // Only one arrow is written, because the second link has no href and so gets no target.
    QCOMPARE(out.count(QStringLiteral("&#8594;")), 1);
    // Without the options nothing is added.
    QVERIFY(
        !EmailHtml::prepare(QStringLiteral("<a href=\"https://x.example\">x</a>")).contains(QStringLiteral("8594")));
}

// Runs the tests without creating a GUI application. QImage encoding and decoding work without
// one.
QTEST_GUILESS_MAIN(TestEmailHtml)
#include "tst_email_html.moc"
