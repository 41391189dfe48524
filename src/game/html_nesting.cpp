#include "html_nesting.h"

#include "email_html.h"

#include <QHash>
#include <QStringList>

namespace hw {
namespace {

using namespace Qt::StringLiterals;
using Names = HtmlNesting::Names;

// The kept elements that nest, numbered for the sets below.
const QStringList &elementNames()
{
    static const QStringList list
        = u"html head title body div span p a b strong i em u s strike del ins small big sub sup tt code kbd samp var "
          u"cite dfn pre blockquote address center font h1 h2 h3 h4 h5 h6 ul ol li dl dt dd table thead tbody tfoot "
          u"tr td th caption nobr"_s.split(u' ');
    Q_ASSERT(list.size() <= int(Names().size()));
    return list;
}

int elementOf(const QString &name)
{
    static const QHash<QString, int> numbers = [] {
        QHash<QString, int> out;
        for (int i = 0; i < int(elementNames().size()); ++i)
            out.insert(elementNames()[i], i);
        return out;
    }();
    return numbers.value(name, -1);
}

Names names(QStringView spaceSeparated)
{
    Names out;
    for (QStringView name : spaceSeparated.split(u' ', Qt::SkipEmptyParts))
        out.set(size_t(elementOf(name.toString())));
    return out;
}

const int table = elementOf(u"table"_s);
const int row = elementOf(u"tr"_s);
const Names tableParts = names(u"thead tbody tfoot tr td th caption");

// Where HTML closes an open element without its end tag, when another element starts: the
// elements it closes, and those it never closes across.
struct ImpliedEnd {
    Names closes;
    Names stopsAt;
};

const ImpliedEnd *impliedEnd(int starting)
{
    static const ImpliedEnd listItem { names(u"li"), names(u"ul ol table td th") };
    static const ImpliedEnd definition { names(u"dt dd"), names(u"dl table td th") };
    static const ImpliedEnd tableRow { names(u"tr"), names(u"table thead tbody tfoot") };
    static const ImpliedEnd cell { names(u"td th"), names(u"tr table") };
    static const ImpliedEnd section { names(u"thead tbody tfoot"), names(u"table") };
    static const ImpliedEnd paragraph { names(u"p"), names(u"html table td th caption") };
    static const Names blocks = names(u"p div address blockquote center dl ol ul pre h1 h2 h3 h4 h5 h6");
    static const Names definitions = names(u"dt dd");
    static const Names cells = names(u"td th");
    static const Names sections = names(u"thead tbody tfoot");
    static const Names listItems = names(u"li");
    const size_t at = size_t(starting);
    if (listItems.test(at))
        return &listItem;
    if (definitions.test(at))
        return &definition;
    if (starting == row)
        return &tableRow;
    if (cells.test(at))
        return &cell;
    if (sections.test(at))
        return &section;
    if (blocks.test(at))
        return &paragraph;
    return nullptr;
}

// Bounds the searches on bodies that only open elements.
constexpr qsizetype maxOpen = 2 * EmailHtml::maxNesting;

qsizetype tablePartCount(QStringView html)
{
    qsizetype count = 0;
    for (qsizetype at = html.indexOf(u"<t"_s, 0, Qt::CaseInsensitive); at >= 0 && at + 3 < html.size();
         at = html.indexOf(u"<t"_s, at + 2, Qt::CaseInsensitive)) {
        const QChar kind = html[at + 2].toLower();
        const QChar after = html[at + 3];
        count += (kind == u'r' || kind == u'd' || kind == u'h') && (after.isSpace() || after == u'>' || after == u'/');
    }
    return count;
}

} // namespace

// Tables are laid out cell by cell several times over: a body with more rows and cells than
// maxTableParts has all its tables flattened, so that none is left half drawn.
HtmlNesting::HtmlNesting(QString &out, QStringView html, int tableLimit)
    : out_(out)
    , tableLimit_(tablePartCount(html) > EmailHtml::maxTableParts ? 0 : tableLimit)
{
}

bool HtmlNesting::start(const QString &name)
{
    const int element = elementOf(name);
    Q_ASSERT(element >= 0);
    if (const ImpliedEnd *implied = impliedEnd(element))
        if (const qsizetype at = find(implied->closes, implied->stopsAt); at >= 0)
            closeFrom(at);
    if (qsizetype(open_.size()) >= maxOpen) {
        ++untracked_; // so deep that only its end tag is still expected
        return false;
    }
    bool written = written_ < EmailHtml::maxNesting && elements_ < EmailHtml::maxElements;
    if (element == table) {
        // With room for its section, row and cell within the nesting limit.
        written = written && tables_ < tableLimit_ && written_ + 4 <= EmailHtml::maxNesting;
    } else if (tableParts.test(size_t(element))) {
        // A written table keeps all its parts; a flattened one keeps its rows and cells apart.
        written = insideWrittenTable();
        if (!written)
            out_ += element == row ? u"<br />"_s : u" "_s;
    }
    open_.push_back({ element, written });
    if (written) {
        ++written_;
        ++elements_;
        tables_ += element == table ? 1 : 0;
    }
    return written;
}

void HtmlNesting::end(const QString &name)
{
    if (untracked_ > 0) {
        --untracked_;
        return;
    }
    // An end tag does not reach out of the table or cell it stands in, unless it ends it.
    static const Names cellScope = names(u"table td th caption");
    static const Names tableScope = names(u"table");
    const int element = elementOf(name);
    Names wanted;
    wanted.set(size_t(element));
    const Names stopsAt = element == table ? Names() : tableParts.test(size_t(element)) ? tableScope : cellScope;
    if (const qsizetype at = find(wanted, stopsAt); at >= 0)
        closeFrom(at);
}

void HtmlNesting::finish()
{
    closeFrom(0);
}

// The innermost open element that is wanted, not looking past one in stopsAt.
qsizetype HtmlNesting::find(const Names &wanted, const Names &stopsAt) const
{
    for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0; --i) {
        const size_t element = size_t(open_[size_t(i)].element);
        if (wanted.test(element))
            return i;
        if (stopsAt.test(element))
            return -1;
    }
    return -1;
}

bool HtmlNesting::insideWrittenTable() const
{
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (it->element == table)
            return it->written;
    return true; // parts outside any table are the renderer's to place
}

void HtmlNesting::closeFrom(qsizetype at)
{
    while (qsizetype(open_.size()) > at) {
        const Open &last = open_.back();
        if (last.written) {
            out_ += u"</"_s + elementNames()[last.element] + u'>';
            --written_;
            tables_ -= last.element == table ? 1 : 0;
        }
        open_.pop_back();
    }
}

} // namespace hw
