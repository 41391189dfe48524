#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace hw {

// Turns the HTML body of a simulated e-mail, which comes from outside, into HTML that Qt's
// rich-text renderer can draw without fetching anything: the renderer loads pictures and
// style sheets through the QML engine's network access, and a mail that phones home tells
// its sender that the address is read. Markup is rebuilt from what was recognised, so
// nothing the renderer might read differently survives.
class EmailHtml {
public:
    // The drawable HTML: only known elements and plain attributes; pictures that are not
    // embedded in the mail become a visible placeholder with their alternative text; style
    // sheets and declarations that could load something, scripts, frames, objects, links to
    // other documents, <meta> and <base> are removed. Links keep their address so that they
    // are drawn (the reader never opens them). Character references are left to the
    // renderer: decoding them first would turn an escaped "&lt;script&gt;" into markup.
    //
    // What reaches the renderer is bounded, because its layout time grows with text, blocks
    // and cells, and roughly doubles with each level of tables the text is in, and the layout
    // recurses once per level (see HtmlNesting): elements are closed where HTML closes them
    // implicitly; elements deeper than maxNesting, tables deeper than maxTableNesting, every
    // table of a body with more than maxTableParts rows and cells, and elements past the
    // first maxElements lose their tags and keep their content. When the text and blocks,
    // weighed by the tables around them, pass maxLayoutWeight, the tables nest less deep,
    // down to none. Embedded pictures past maxPicturePixels in all become placeholders, and
    // a body over maxBodyBytes prepares to nothing.
    //
    // Bodies are fitted to the width they are shown in: a fixed width wider than it (tables,
    // blocks, pictures) shrinks to it and the cells of such a table lose theirs; addresses
    // and domains in the text are kept from breaking (keepAddressesWhole).
    struct Options {
        // The width the body is shown in, in pixels.
        int fitWidth = 320;
        // Each link's address drawn after its text ("Show me").
        bool showLinkTargets = false;
        // Texts to mark where they first appear, each led by its label; the current one
        // is drawn stronger.
        struct Mark {
            QString text;
            QString label;
            bool current = false;
        };
        std::vector<Mark> marks;
    };
    static QString prepare(const QString &html, const Options &options);
    static QString prepare(const QString &html) { return prepare(html, Options {}); }

    // The largest body, in bytes of UTF-8, that the game draws and the catalogue accepts.
    static constexpr qsizetype maxBodyBytes = 32 * 1024;
    static constexpr int maxNesting = 32;
    static constexpr int maxTableNesting = 4;
    static constexpr int maxTableParts = 200; // rows and cells of all tables together
    static constexpr int maxElements = 1000;
    // A character of text weighs 1 outside tables and twice as much in each table around
    // it; an element weighs as much as elementWeight characters.
    static constexpr qint64 maxLayoutWeight = 32 * 1024;
    static constexpr qint64 elementWeight = 16;
    static constexpr qint64 maxPicturePixels = 512 * 1024;
    static bool isTooLarge(const QString &html);

    // What stands in for a picture that is not loaded.
    static QString placeholder(const QString &alt);
    static inline const QString placeholderText = QStringLiteral("[image not loaded]");

    // A picture carried inside the mail itself, as a "data:" address whose bytes are a PNG,
    // JPEG, GIF or WebP picture whatever its label says, decoded as the format its bytes
    // show and written again as PNG, so the renderer's own format detection never sees the
    // sender's bytes (an SVG document labelled as PNG could make it read local files). None
    // for anything else, or for a picture of more pixels than pixelsLeft, which a picture
    // shown uses up.
    static std::optional<QString> embeddedPicture(const QString &src, qint64 &pixelsLeft);

    // A style sheet or inline declarations that could make the renderer fetch a resource.
    static bool styleCanLoad(const QString &css);
};

} // namespace hw
