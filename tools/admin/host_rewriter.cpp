#include "host_rewriter.h"

#include "report_text.h"

#include <QRegularExpression>

#include <algorithm>

namespace hw::admintool {
namespace {

// RFC 2606 and RFC 6761: names that never reach anyone.
const QStringList reservedSuffixes { QStringLiteral("example"), QStringLiteral("test"), QStringLiteral("invalid"),
    QStringLiteral("localhost"), QStringLiteral("example.com"), QStringLiteral("example.net"),
    QStringLiteral("example.org") };

// Top-level domains a host standing alone in a sentence is taken to end with; any other
// word.word (a file name, a CSS class) is left alone. Links and addresses need no list.
const QStringList &bareTopLevels()
{
    static const QStringList names = QStringLiteral(
        "com net org info biz io co ai app dev me tv cc ws xyz top online site shop store club live link click "
        "email support cloud services company business tech digital network center uk de fr nl be it es pt ro vi "
        "jp cn ru ua pl cz sk hu at ch se no dk fi ie gr tr eu us ca au nz br mx ar in sg hk kr tw za ng ke tk ml "
        "ga cf gq su by kz ir")
                                         .split(u' ');
    return names;
}

bool within(const QString &host, const QString &domain)
{
    return host == domain || host.endsWith(u'.' + domain);
}

} // namespace

HostRewriter::HostRewriter(QStringList allowedHosts)
    : allowed_(std::move(allowedHosts))
{
    for (QString &h : allowed_)
        h = h.trimmed().toLower();
    allowed_.removeAll(QString());
}

bool HostRewriter::isAllowed(const QString &host) const
{
    const QString h = host.toLower();
    return std::any_of(reservedSuffixes.begin(), reservedSuffixes.end(), [&](const QString &d) { return within(h, d); })
        || std::any_of(allowed_.begin(), allowed_.end(), [&](const QString &d) { return within(h, d); });
}

QString HostRewriter::host(const QString &original)
{
    const QString h = original.toLower();
    if (h.isEmpty() || isAllowed(h))
        return original;
    if (const auto it = rewritten_.constFind(h); it != rewritten_.cend())
        return *it;
    // The last label gives way to "example"; two hosts that would meet get a number, so
    // the look-alike never becomes the real one.
    const qsizetype dot = h.lastIndexOf(u'.');
    const QString stem = dot > 0 ? h.left(dot) : h;
    QString candidate = stem + QStringLiteral(".example");
    for (qsizetype n = 2; taken_.contains(candidate); ++n)
        candidate = stem + u'-' + countText(n) + QStringLiteral(".example");
    rewritten_.insert(h, candidate);
    taken_.insert(candidate, h);
    return candidate;
}

QString HostRewriter::address(const QString &address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    if (at < 0)
        return address;
    return address.left(at + 1) + host(address.mid(at + 1));
}

QString HostRewriter::text(const QString &text)
{
    // Hosts of links (scheme://host, www.host) and of addresses (local@host).
    static const QRegularExpression linkHost(
        QStringLiteral(
            R"((?:[a-z][a-z0-9+.-]*://(?:[^\s/@"'<>]*@)?|\bwww\.|@)((?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z][a-z0-9-]*[a-z0-9]))"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = linkHost.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString found = m.captured(1);
        if (m.captured(0).startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            found = QStringLiteral("www.") + found;
        (void)host(found);
    }
    // Hosts written out on their own, in lower case as people write them.
    static const QRegularExpression bareHost(QStringLiteral(
        R"((?<![a-z0-9.@/-])((?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+([a-z]{2,12}))(?![a-z0-9-]|\.[a-z0-9]))"));
    for (auto it = bareHost.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (bareTopLevels().contains(m.captured(2)))
            (void)host(m.captured(1));
    }
    if (rewritten_.isEmpty())
        return text;
    // Every host met, wherever it stands (a link, its visible text, a sentence), longest
    // first so a subdomain is not cut by its parent.
    QStringList originals = rewritten_.keys();
    std::sort(originals.begin(), originals.end(),
        [](const QString &a, const QString &b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
    QStringList alternatives;
    for (const QString &o : originals)
        alternatives << QRegularExpression::escape(o);
    const QRegularExpression anyHost(
        QStringLiteral("(?<![a-z0-9.-])(") + alternatives.join(u'|') + QStringLiteral(")(?![a-z0-9-]|\\.[a-z0-9])"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = anyHost.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart(1) - from) + rewritten_.value(m.captured(1).toLower());
        from = m.capturedEnd(1);
    }
    return out + text.mid(from);
}

} // namespace hw::admintool
