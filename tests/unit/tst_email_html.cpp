// The HTML body of an e-mail made safe for the rich-text renderer.
#include "game/email_html.h"

#include <QTest>

using namespace hw;

namespace {

const QString tinyPng
    = QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8"
                     "z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

} // namespace

class TestEmailHtml : public QObject {
    Q_OBJECT
private slots:
    void prepare_data();
    void prepare();
    void placeholderKeepsTheAltTextAsText();
};

// Each input must come out without anything the renderer could fetch (mustNotContain)
// and with what the player should still see (mustContain).
void TestEmailHtml::prepare_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addColumn<QStringList>("mustNotContain");

    const QString placeholder = EmailHtml::placeholderText;
    QTest::newRow("remote image") << R"(<p>Hi<img src="https://track.example/p.gif" alt="Bank logo"></p>)"
                                  << QStringList { "<p>Hi", placeholder + " Bank logo", "</p>" }
                                  << QStringList { "<img", "track.example" };
    QTest::newRow("protocol-relative image") << R"(<img src="//cdn.example/logo.png">)" << QStringList { placeholder }
                                             << QStringList { "<img", "cdn.example" };
    QTest::newRow("local file image") << R"(<img src="file:///etc/hostname" alt=x>)" << QStringList { placeholder }
                                      << QStringList { "<img", "file:" };
    QTest::newRow("image named by a character reference")
        << R"(<img src="&#104;ttps://track.example/p.gif">)" << QStringList { placeholder }
        << QStringList { "<img", "track.example" };
    QTest::newRow("embedded picture is kept")
        << QStringLiteral("<img src=\"%1\" alt=\"dot\">").arg(tinyPng)
        << QStringList { "<img src=\"" + tinyPng + "\" alt=\"dot\"" } << QStringList { placeholder };
    QTest::newRow("embedded SVG is not a picture we draw")
        << R"(<img src="data:image/svg+xml;base64,PHN2Zz4=">)" << QStringList { placeholder } << QStringList { "<img" };
    QTest::newRow("mixed-case tags and attributes")
        << R"(<IMG SRC="HTTP://track.example/p.gif"><P>Text</P>)" << QStringList { placeholder, "<p>Text</p>" }
        << QStringList { "<img", "track.example" };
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
    QTest::newRow("harmless style sheet is kept")
        << "<style>p { color: red }</style>" << QStringList { "<style>p { color: red }</style>" } << QStringList {};
    QTest::newRow("background attribute and inline background image")
        << R"(<table background="https://bg.example/t.png"><tr><td style="color:#222;background:url('https://bg.example/c.png');padding:4px">x</td></tr></table>)"
        << QStringList { "<table>", R"(<td style="color:#222;padding:4px">)" } << QStringList { "bg.example" };
    QTest::newRow("escaped url() in an inline style")
        << R"(<p style="background:u\72l(https://bg.example/a.png);color:red">x</p>)"
        << QStringList { R"(<p style="color:red">)" } << QStringList { "bg.example" };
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
    QTest::newRow("a lone angle bracket cannot open a tag")
        << "1 < 2 and < img src=https://x.example/a.png>" << QStringList { "1 &lt; 2 and &lt; img" }
        << QStringList { "<img", "< img" };
    QTest::newRow("quotes cannot carry markup out of an attribute")
        << R"(<a title='"><img src=https://x.example/a.png>' href="https://shop.example">Shop</a>)"
        << QStringList { R"(<a title="&quot;&gt;&lt;img src=https://x.example/a.png&gt;" href="https://shop.example">)" }
        << QStringList { "<img" };
    QTest::newRow("comments and an unfinished tag go")
        << "<p>a<!-- <img src=https://x.example/c.png> -->b</p><img src=\"https://x.example/u.png"
        << QStringList { "<p>ab</p>" } << QStringList { "x.example", "<img", "<!--" };
    QTest::newRow("full-height blocks lose their height")
        << R"(<div style="height: 100%;color:red"><table style="height:100%">x</table></div>)"
        << QStringList { R"(<div style="color:red">)", "<table>" } << QStringList { "100%" };
}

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
    const QString out = EmailHtml::prepare(R"(<img src="https://x.example/a.png" alt="<b>Bank</b>">)");
    QVERIFY(out.contains(QStringLiteral("&lt;b&gt;Bank&lt;/b&gt;")));
    QVERIFY(!out.contains(QStringLiteral("<b>")));
}

QTEST_GUILESS_MAIN(TestEmailHtml)
#include "tst_email_html.moc"
