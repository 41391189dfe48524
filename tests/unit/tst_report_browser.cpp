// The results page in a real browser: headless Chromium from Debian opens report.html,
// draws its charts, and asks the network for nothing.
#include "admin_tool_run.h"
#include "data/local_firestore_db.h"
#include "results_fixture.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace hw;
using namespace hw::testing;

namespace {

struct BrowserRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Chromium as it runs here: headless, as root (no sandbox), with a profile of its own and
// none of its background traffic; every host name fails to resolve, so a request that
// slipped through could not reach anyone, and the net log shows what was asked.
BrowserRun chromium(const QString &browser, const QString &profile, const QStringList &arguments)
{
    QProcess p;
    p.start(browser,
        QStringList { "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile, "--host-resolver-rules=MAP * ~NOTFOUND" }
            + arguments);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return { p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError() };
}

// The URLs of the requests a page made, from Chromium's net log. The browser's own traffic
// (its clock, updates, accounts, which the flags do not all silence) starts with no
// initiator, logged as "not an origin"; a request of a document names the document's
// origin ("null" for a file).
QStringList pageRequests(const QByteArray &netLog)
{
    // Chromium may leave the log's closing brackets out when it exits at once.
    QByteArray text = netLog.trimmed();
    QJsonParseError error {};
    QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (doc.isNull()) {
        if (text.endsWith(','))
            text.chop(1);
        doc = QJsonDocument::fromJson(text + "]}", &error);
    }
    if (doc.isNull())
        throw std::runtime_error("the net log is not JSON: " + error.errorString().toStdString());
    const QJsonValue startJob
        = doc.object().value("constants").toObject().value("logEventTypes").toObject().value("URL_REQUEST_START_JOB");
    if (startJob.isUndefined())
        throw std::runtime_error("the net log names no URL_REQUEST_START_JOB event");
    QStringList urls;
    const QJsonArray events = doc.object().value("events").toArray();
    for (const auto &event : events) {
        const QJsonObject e = event.toObject();
        const QJsonObject params = e.value("params").toObject();
        if (e.value("type") == startJob && params.contains("url")
            && params.value("initiator").toString() != "not an origin")
            urls << params.value("url").toString();
    }
    return urls;
}

} // namespace

class TestReportBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void chromiumRendersTheChartsAndRequestsNothing()
    {
        const QString browser = QStandardPaths::findExecutable("chromium");
        QVERIFY2(!browser.isEmpty(), "chromium is not installed (scripts/install-deps.sh installs it)");

        QTemporaryDir dir;
        // HOOKWARDEN_KEEP_REPORT=1 keeps the page and its picture, to look at them.
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("HOOKWARDEN_KEEP_REPORT"));
        const QString store = dir.filePath("store.sqlite");
        {
            LocalFirestoreDB db(store);
            ResultsFixture().write(db);
        }
        const QString out = dir.filePath("report");
        const ToolOutcome report = runTool({ "report", "--store", store, "--out", out });
        QVERIFY2(report.status == 0, qPrintable(report.err));
        const QString page = QUrl::fromLocalFile(QDir(out).filePath("report.html")).toString();

        const QString netLog = dir.filePath("net-log.json");
        const BrowserRun dom = chromium(browser, dir.filePath("profile-dom"),
            { "--log-net-log=" + netLog, "--net-log-capture-mode=Everything", "--dump-dom", page });
        QVERIFY2(dom.status == 0, dom.err.constData());
        const QString rendered = QString::fromUtf8(dom.out);
        // The DOM as the browser built it: six charts, each with its bars.
        QCOMPARE(rendered.count("<svg"), 6);
        static const QRegularExpression bar(
            QStringLiteral("<rect class=\"bar\"[^>]*width=\"([\\d.]+)\"[^>]*height=\"([\\d.]+)\""));
        qsizetype drawn = 0;
        for (auto it = bar.globalMatch(rendered); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(1).toDouble() > 0 && m.captured(2).toDouble() > 0)
                ++drawn;
        }
        QVERIFY2(drawn > 30, qPrintable(QString::number(drawn)));
        QVERIFY(rendered.contains("Hookwarden results"));

        QVERIFY2(pageRequests(bytesOf(netLog)).isEmpty(), qPrintable(pageRequests(bytesOf(netLog)).join(", ")));
        // A blocked load would be a policy violation on the console.
        QVERIFY2(!dom.err.contains("Content Security Policy"), dom.err.constData());

        const QString picture = dir.filePath("report.png");
        const BrowserRun shot = chromium(browser, dir.filePath("profile-shot"),
            { "--hide-scrollbars", "--window-size=820,2600", "--screenshot=" + picture, page });
        QVERIFY2(shot.status == 0, shot.err.constData());
        const QImage image(picture);
        QVERIFY2(!image.isNull(), "no screenshot");
        // A page that drew: many colours, among them the charts' bars.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
        QVERIFY(colours.contains(QColor("#d9534f").rgb()) && colours.contains(QColor("#3b6fb6").rgb()));
        // The check sees what a page asks for: a page with a remote picture and style is caught.
        const QString control = dir.filePath("control.html");
        {
            QFile f(control);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<!DOCTYPE html><html><body style=\"background:url(http://style.hookwarden-probe.invalid/b.png)\">"
                    "<img src=\"http://pixel.hookwarden-probe.invalid/p.png\"></body></html>");
        }
        const QString controlLog = dir.filePath("control-net-log.json");
        const BrowserRun probe = chromium(browser, dir.filePath("profile-control"),
            { "--log-net-log=" + controlLog, "--dump-dom", QUrl::fromLocalFile(control).toString() });
        QCOMPARE(probe.status, 0);
        const QStringList caught = pageRequests(bytesOf(controlLog));
        QVERIFY2(caught.contains("http://pixel.hookwarden-probe.invalid/p.png"), qPrintable(caught.join(", ")));

        if (!dir.autoRemove())
            qInfo("kept %s", qPrintable(dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestReportBrowser)
#include "tst_report_browser.moc"
