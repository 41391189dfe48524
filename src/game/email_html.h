#pragma once

#include <QString>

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
    static QString prepare(const QString &html);

    // What stands in for a picture that is not loaded.
    static QString placeholder(const QString &alt);
    static inline const QString placeholderText = QStringLiteral("[image not loaded]");

    // A picture carried inside the mail itself, in a raster format.
    static bool isEmbeddedImage(const QString &src);

    // A style sheet or inline declarations that could make the renderer fetch a resource.
    static bool styleCanLoad(const QString &css);
};

} // namespace hw
