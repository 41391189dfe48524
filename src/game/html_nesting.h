#pragma once

#include <QString>
#include <QStringView>

#include <bitset>
#include <vector>

namespace hw {

// The element structure of a prepared e-mail body, kept within EmailHtml's limits. The
// renderer's layout time grows with blocks and cells and steeply with nested tables, and
// it recurses once per level, so an element past a limit is "flattened": open here, so
// that its end tag finds it, but not written, so that its content joins its parent's.
// Elements that HTML closes by itself are closed in the output, so that the nesting
// counted here is the one laid out, and whatever is open at the end is closed.
class HtmlNesting {
public:
    // out receives the end tags and separators; html is the whole body, for the count of
    // its table rows and cells; tables nest at most tableLimit deep.
    HtmlNesting(QString &out, QStringView html, int tableLimit);

    // A kept element that is not void starts: true when its start tag is to be written.
    [[nodiscard]] bool start(const QString &name);
    void end(const QString &name);
    void finish();
    // The written tables open now.
    [[nodiscard]] int tableDepth() const { return tables_; }

    using Names = std::bitset<64>;

private:
    struct Open {
        int element;
        bool written;
    };

    [[nodiscard]] qsizetype find(const Names &wanted, const Names &stopsAt) const;
    [[nodiscard]] bool insideWrittenTable() const;
    void closeFrom(qsizetype at);

    QString &out_;
    const int tableLimit_;
    std::vector<Open> open_;
    int elements_ = 0; // written so far
    int written_ = 0; // written and open now
    int tables_ = 0; // written and open now
    int untracked_ = 0; // opened past the deepest level tracked
};

} // namespace hw
