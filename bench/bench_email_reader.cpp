// Opening an e-mail: the player-profile substitution and the preparation of the HTML body
// that the reader does each time a page shows an e-mail, over the whole bundled catalogue;
// then the layout of what the preparation hands the renderer, for the catalogue and for
// bodies written to make the layout slow or deep, which the preparation must bound. The run
// ends with the worst hostile layout time beside the catalogue's median.
#include "data/catalogue_import.h"
#include "game/email_html.h"
#include "game/player_profile.h"
#include "models/email_model.h"
#include "models/user_model.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace hw;

namespace {

std::vector<EmailModel> catalogueEmails()
{
    std::vector<EmailModel> emails;
    const Catalogue catalogue = loadCatalogue(bundledCatalogueFolder());
    for (const CatalogueDocument &doc : catalogue.documents)
        if (doc.collection == QLatin1String("emails"))
            emails.push_back(EmailModel::fromMap(doc.body));
    return emails;
}

UserModel player()
{
    UserModel u;
    u.uid = QStringLiteral("bench");
    u.name = QStringLiteral("Robin Example-Smith");
    u.email = QStringLiteral("robin.smith@example.org");
    u.playerProfile = PlayerProfile::registeredEmail;
    return u;
}

void openEveryEmail(benchmark::State &state)
{
    const std::vector<EmailModel> emails = catalogueEmails();
    const UserModel user = player();
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const EmailModel &email : emails) {
            const QString html = email.html.value_or(QString());
            const QString body
                = EmailHtml::prepare(PlayerProfile::apply(html, email, user, PlayerProfile::Target::Html));
            benchmark::DoNotOptimize(body.size());
            bytes += html.size() * qint64(sizeof(QChar));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(emails.size()));
    state.SetBytesProcessed(bytes);
    state.counters["emails"] = double(emails.size());
}
BENCHMARK(openEveryEmail)->Unit(benchmark::kMillisecond);

// What the reader's rich text does with a prepared body: parse it and lay it out at the
// width of a phone's reader page.
void layOut(const QString &prepared)
{
    QTextDocument document;
    QFont font;
    font.setPixelSize(14);
    document.setDefaultFont(font);
    document.setHtml(prepared);
    document.setTextWidth(385);
    benchmark::DoNotOptimize(document.size());
}

struct Timing {
    double prepare = 1e300; // milliseconds
    double layout = 1e300;
    qsizetype prepared = 0; // characters handed to the layout; none for a body refused
    [[nodiscard]] double total() const { return prepare + layout; }
};

// Preparing and laying out one body, the best of a few runs of each.
Timing timed(const QString &html, int runs = 3)
{
    Timing best;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QString prepared = EmailHtml::prepare(html);
        best.prepared = prepared.size();
        best.prepare = std::min(best.prepare, double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        layOut(prepared);
        best.layout = std::min(best.layout, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// Repeats unit between head and tail until the body is as large as the game accepts.
QString filled(const QString &unit, const QString &head = {}, const QString &tail = {})
{
    const qsizetype room
        = (EmailHtml::maxBodyBytes - head.toUtf8().size() - tail.toUtf8().size()) / unit.toUtf8().size();
    return head + unit.repeated(std::max<qsizetype>(room, 1)) + tail;
}

QString nested(const QString &open, const QString &inner, const QString &close, int depth)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

// As many rows and cells as a body may have, in tables as deep as they may nest, with the
// rest of the body as text in the deepest cells.
QString tablesWithText(const QString &words)
{
    const QString open = QStringLiteral("<table><tr><td>").repeated(EmailHtml::maxTableNesting);
    const QString close = QStringLiteral("</td></tr></table>").repeated(EmailHtml::maxTableNesting);
    const int units = EmailHtml::maxTableParts / (2 * EmailHtml::maxTableNesting);
    const qsizetype text = EmailHtml::maxBodyBytes / units - open.size() - close.size();
    return (open + words.repeated(text / words.size()) + close).repeated(units);
}

// Distinct plain pictures, each as large as all may be together, as many as the body holds.
QString pictures()
{
    QString body;
    for (int i = 0;; ++i) {
        QImage picture(1024, int(EmailHtml::maxPicturePixels / 1024), QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(QRgb(0x10101 * i)));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "png");
        const QString img
            = QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
        if (body.size() + img.size() > EmailHtml::maxBodyBytes)
            return body;
        body += img;
    }
}

struct Hostile {
    const char *name;
    QString html;
};

std::vector<Hostile> hostileBodies()
{
    const QString cellOpen = QStringLiteral("<table><tr><td>");
    const QString cellClose = QStringLiteral("</td></tr></table>");
    const QString words = QStringLiteral("Your account needs attention; confirm your details today. ");
    return {
        { "18 nested closed tables", nested(cellOpen, QStringLiteral("x"), cellClose, 18) },
        { "20 nested closed tables", nested(cellOpen, QStringLiteral("x"), cellClose, 20) },
        { "3000 unclosed tables", cellOpen.repeated(3000) },
        { "20000 nested divs", nested(QStringLiteral("<div>x"), {}, QStringLiteral("</div>"), 20000) },
        { "5 MB of paragraphs",
            (QStringLiteral("<p>") + words + QStringLiteral("</p>")).repeated(5 * 1024 * 1024 / 65) },
        // The worst the game accepts: bodies at the size limit built of what costs most.
        { "largest body of paragraphs", filled(QStringLiteral("<p>") + words + QStringLiteral("</p>")) },
        { "largest body of one paragraph", filled(words) },
        { "largest body of deepest tables",
            filled(nested(cellOpen, QStringLiteral("x"), cellClose, EmailHtml::maxTableNesting)) },
        { "largest body of tables too deep",
            filled(nested(cellOpen, QStringLiteral("x"), cellClose, EmailHtml::maxTableNesting + 2)) },
        { "largest body of one wide table",
            filled(QStringLiteral("<td>x</td>"), QStringLiteral("<table><tr>"), QStringLiteral("</tr></table>")) },
        { "largest body of one long table",
            QStringLiteral("<table>") + filled(QStringLiteral("<tr><td>x</td><td>y</td></tr>"))
                + QStringLiteral("</table>") },
        { "largest body of deepest divs",
            filled(nested(QStringLiteral("<div>x"), {}, QStringLiteral("</div>"), EmailHtml::maxNesting)) },
        { "largest body of unclosed lists", filled(QStringLiteral("<ul><li>x")) },
        // As many rows and cells as a body may have, each as deep as tables may nest, and
        // the rest of the body as text in them.
        { "largest body of tables kept", tablesWithText(words) },
        { "largest body of pictures", pictures() },
    };
}

void layOutCatalogue(benchmark::State &state)
{
    std::vector<QString> bodies;
    for (const EmailModel &email : catalogueEmails())
        bodies.push_back(EmailHtml::prepare(email.html.value_or(QString())));
    for (auto _ : state)
        for (const QString &body : bodies)
            layOut(body);
    state.SetItemsProcessed(state.iterations() * qint64(bodies.size()));
}
BENCHMARK(layOutCatalogue)->Unit(benchmark::kMillisecond);

void layOutHostile(benchmark::State &state, const QString &html)
{
    for (auto _ : state)
        layOut(EmailHtml::prepare(html));
}

// The figure to watch: the worst hostile body against a typical catalogue e-mail.
void printWorstBesideMedian(const std::vector<Hostile> &hostile)
{
    std::vector<double> layouts;
    std::vector<double> totals;
    for (const EmailModel &email : catalogueEmails()) {
        const Timing t = timed(email.html.value_or(QString()));
        layouts.push_back(t.layout);
        totals.push_back(t.total());
    }
    const auto median = [](std::vector<double> &v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    std::printf("%-34s %10s %10s %10s %10s\n", "body", "bytes", "prepared", "prepare", "layout");
    const Hostile *slowestLayout = nullptr;
    const Hostile *slowestTotal = nullptr;
    Timing worst { 0, 0 };
    for (const Hostile &h : hostile) {
        const Timing t = timed(h.html);
        std::printf("%-34s %10lld %10lld %7.2f ms %7.2f ms\n", h.name, static_cast<long long>(h.html.toUtf8().size()),
            static_cast<long long>(t.prepared), t.prepare, t.layout);
        if (t.layout >= worst.layout) {
            worst.layout = t.layout;
            slowestLayout = &h;
        }
        if (t.total() >= worst.prepare) {
            worst.prepare = t.total(); // the slowest opening, preparation and layout
            slowestTotal = &h;
        }
    }
    std::printf("\nworst hostile layout: %.2f ms (%s); bundled catalogue median: %.3f ms over %zu e-mails\n",
        worst.layout, slowestLayout ? slowestLayout->name : "-", median(layouts), layouts.size());
    std::printf("worst hostile preparation and layout: %.2f ms (%s); bundled catalogue median: %.3f ms\n",
        worst.prepare, slowestTotal ? slowestTotal->name : "-", median(totals));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text layout needs fonts
    const std::vector<Hostile> hostile = hostileBodies();
    for (const Hostile &h : hostile)
        benchmark::RegisterBenchmark((std::string("layOutHostile/") + h.name).c_str(), layOutHostile, h.html)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    printWorstBesideMedian(hostile);
    return 0;
}
