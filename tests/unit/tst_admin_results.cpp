// hookwarden-admin for organisations: the results report (CSV files and page) on a store
// of three organisations, and e-mails of their own imported from real messages.
#include "admin_tool_run.h"
#include "catalogue_fixture.h"
#include "core/number_text.h"
#include "csv_table.h"
#include "data/catalogue_import.h"
#include "data/local_firestore_db.h"
#include "game/levels.h"
#include "host_rewriter.h"
#include "results_fixture.h"
#include "results_summary.h"
#include "store_test_support.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace hw;
using namespace hw::testing;
using hw::admintool::CsvTable;

namespace {

// Runs the admin tool's report and import-eml commands from start to finish and checks what they
// write against figures worked out separately. ReportRun writes a ResultsFixture into a fresh
// SQLite store in a temporary directory and runs report on it. The test reads the CSV files back
// through parseCsv and records, a strict reader that is separate from the tool's writer, and
// compares each cell with values computed from the fixture using the game's level table and
// scoring. summarise is also checked directly on data built from the same fixture. CatalogueCopy
// gives each import test its own copy of the bundled catalogue, so the manifest and English e-mail
// files can be compared before and after each import or refusal.
const QString bundled = QStringLiteral(HOOKWARDEN_SOURCE_DIR "/content/catalogue");
// The .eml messages in this directory are the input files passed to import-eml in the import
// tests.
const QString fixtures = QStringLiteral(HOOKWARDEN_SOURCE_DIR "/tests/fixtures/eml");

using Rows = std::vector<QStringList>;

// RFC 4180 read the strict way, apart from the writer: quoted fields with doubled quotes,
// CR LF between records. Fails the test on anything else.
Rows parseCsv(const QByteArray &bytes)
{
    // The writer must start with the three-byte UTF-8 byte order mark, and the reader skips it
    // before decoding so the first header name does not carry it.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        throw std::runtime_error("no UTF-8 byte order mark");
    const QString text = QString::fromUtf8(bytes.mid(3));
    Rows rows;
    QStringList row;
    QString field;
    qsizetype i = 0;
    // quoted means the reader is inside a quoted section. wasQuoted remembers that the current
    // field opened with a quote, so a second opening quote in the same field is rejected.
    bool quoted = false;
    bool wasQuoted = false;
    while (i < text.size()) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote, so the field "a""b"
            // reads as a"b. Commas and line breaks inside quotes are kept as text.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                i += 2;
                continue;
            }
            if (c == u'"')
                quoted = false;
            else
                field += c;
            ++i;
            continue;
        }
        // A quote may only open a field at its very start. For example, ab"c throws here, and so
        // does a second quoted section in one field.
        if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                throw std::runtime_error("a quote inside an unquoted field");
            quoted = wasQuoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'\n' || c == u'\r') {
            // A bare LF or a lone CR outside quotes fails the test, so every record break must be
            // CR LF.
            throw std::runtime_error("a line break outside quotes that is not CR LF");
        } else {
            field += c;
        }
        ++i;
    }
    // Anything still pending at the end means the last record did not finish with CR LF. A file
    // holding only the byte order mark gives zero rows without an error.
    if (quoted || !field.isEmpty() || !row.isEmpty())
        throw std::runtime_error("the last record does not end with CR LF");
    return rows;
}

// The rows as maps from the header's names.
std::vector<std::map<QString, QString>> records(const Rows &rows)
{
    std::vector<std::map<QString, QString>> out;
    // Row 0 is the header and is not returned, so a file with only a header gives an empty vector.
    // Every data row must have exactly as many cells as the header.
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() != rows[0].size())
            throw std::runtime_error("a row with another number of cells than the header");
        std::map<QString, QString> m;
        for (qsizetype c = 0; c < rows[0].size(); ++c)
            m[rows[0][c]] = rows[r][c];
        out.push_back(m);
    }
    return out;
}

// Holds one report run. The members are initialised in declaration order, so dir exists before
// store and out are built from it. The constructor fills the store from fixture, and its
// LocalFirestoreDB goes out of scope before any run starts.
struct ReportRun {
    QTemporaryDir dir;
    QString store = dir.filePath("store.sqlite");
    QString out = dir.filePath("report");
    ResultsFixture fixture;

    ReportRun()
    {
        LocalFirestoreDB db(store);
        fixture.write(db);
    }
    // Adds the report command, the store and the output directory in front of the extra options.
    // Every run of one ReportRun writes into the same out directory.
    ToolOutcome run(const QStringList &extra = {}) const
    {
        return runTool(QStringList { "report", "--store", store, "--out", out } + extra);
    }
    [[nodiscard]] QByteArray file(const QString &name) const { return bytesOf(QDir(out).filePath(name)); }
};

// Formats a value to two decimals, the form the report's score cells are compared against.
QString score(double value)
{
    return numberText(value, 2);
}

// A copy of the bundled catalogue to import into.
struct CatalogueCopy {
    QTemporaryDir dir;
    QString path = dir.filePath("catalogue");

    CatalogueCopy()
    {
        // Copies only the plain files of the top level, emails and knowledge_base. Deeper
        // subdirectories are not copied.
        for (const QString &sub : { QStringLiteral("."), QStringLiteral("emails"), QStringLiteral("knowledge_base") }) {
            const QDir from(bundled + u'/' + sub);
            const QDir to(path + u'/' + sub);
            QDir().mkpath(to.path());
            for (const QString &name : from.entryList(QDir::Files))
                QFile::copy(from.filePath(name), to.filePath(name));
        }
    }
    // Joins the manifest and the English e-mails into one string used as a before-and-after
    // fingerprint. A change to any other file would not show up here.
    [[nodiscard]] QString files() const
    {
        return QString::fromUtf8(bytesOf(path + "/manifest.json") + bytesOf(path + "/emails/en.json"));
    }
    // Parses emails/en.json and scans its documents for a matching emailId. If no document
    // matches, it returns an empty map.
    [[nodiscard]] DocMap email(const QString &id) const
    {
        const DocValue file = docjson::parse(bytesOf(path + "/emails/en.json"));
        for (const DocValue &d : file.toMap().find(u"documents")->toList())
            if (d.toMap().find(u"emailId")->toText() == id)
                return d.toMap();
        return {};
    }
};

// Takes the new id from the tool's standard output, where it appears as " as en-own-<hex digits>
// ". If the phrase is missing, the result is an empty string.
QString importedId(const ToolOutcome &o)
{
    return QRegularExpression(" as (en-own-[0-9a-f]+) ").match(o.out).captured(1);
}

} // namespace

class TestAdminResults : public QObject {
    Q_OBJECT
private slots:
    // In Qt's test mode, QStandardPaths points to test locations instead of the user's real
    // directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void reportCsvReadsBackWithTheGamesFigures()
    {
        ReportRun r;
        const ToolOutcome o = r.run();
        QVERIFY2(o.status == 0, qPrintable(o.err));
        QVERIFY2(
            o.out.contains("24 players (6 counted only, as they do not share) and 306 answers"), qPrintable(o.out));

        const auto players = records(parseCsv(r.file("players.csv")));
        const auto answers = records(parseCsv(r.file("answers.csv")));
        // The tool reports 24 players, 6 of whom are counted only, so players.csv must hold 24 − 6
        // = 18 named rows. answers.csv holds one row for every fixture answer, whether or not its
        // player shares.
        QCOMPARE(qsizetype(players.size()), 18);
        QCOMPARE(qsizetype(answers.size()), qsizetype(r.fixture.answers.size()));

        // Each named player's row against the fixture, by the game's rules.
        std::map<QString, const ResultsFixture::Player *> byName;
        for (const auto &p : r.fixture.players)
            byName[CsvTable::outside(p.name)] = &p;
        for (const auto &row : players) {
            QVERIFY2(byName.count(row.at("name")), qPrintable(row.at("name")));
            const ResultsFixture::Player &p = *byName[row.at("name")];
            // Only players who share may have a row in players.csv.
            QVERIFY(p.shares());
            QCOMPARE(row.at("organisation"), p.organisation);
            QCOMPARE(row.at("level"), numberText(double(p.level), 0));
            QCOMPARE(row.at("level score"), score(p.score));
            QCOMPARE(row.at("overall value"), score(overallValue(p.level, p.score)));
            QCOMPARE(row.at("shares with community"), p.community ? "yes" : "no");
            QCOMPARE(row.at("shares with organisation"), p.organisationSharing ? "yes" : "no");
            QDateTime last;
            // For each level in levelTable, the count and average are rebuilt from the fixture's
            // answers. A level with no answers must show "0" and a blank average. last keeps the
            // latest timestamp across all levels.
            for (const Level &level : levelTable()) {
                qsizetype n = 0;
                double sum = 0;
                for (const AnswerModel &a : r.fixture.answers)
                    if (a.userId == p.uid && a.level == level.number) {
                        ++n;
                        sum += a.score;
                        last = std::max(last, a.timestamp->dateTime);
                    }
                const QString number = numberText(double(level.number), 0);
                QCOMPARE(row.at("answers at level " + number), numberText(double(n), 0));
                QCOMPARE(row.at("average score at level " + number), n ? score(sum / double(n)) : QString());
            }
            QCOMPARE(row.at("last answer"), (DocDateTime { last, 0 }.toIsoText()));
        }

        // Outside text arrives whole; what a spreadsheet would run is defused.
        QCOMPARE(byName.count("'" + ResultsFixture::hostileName), size_t(1));
        QVERIFY(byName.count("'-Minus Mia") && byName.count("'@Mention Max"));
        QVERIFY(byName.count("Line\nBreak Lars") && byName.count("Chlo\u00e9 \"Chip\" Dubois"));
        QVERIFY(std::any_of(players.begin(), players.end(),
            [](const auto &row) { return row.at("organisation") == "Harbour & Sons, Ltd."; }));

        // Players who do not share: counted in answers.csv, never named anywhere.
        const auto unnamed = std::count_if(
            answers.begin(), answers.end(), [](const auto &row) { return row.at("player") == "(not shared)"; });
        const auto hiddenAnswers
            = std::count_if(r.fixture.answers.begin(), r.fixture.answers.end(), [&](const AnswerModel &a) {
                  return std::any_of(r.fixture.players.begin(), r.fixture.players.end(),
                      [&](const auto &p) { return p.uid == a.userId && !p.shares(); });
              });
        // Rows whose player reads "(not shared)" must equal the number of answers from players who
        // do not share, so those answers are counted but never named.
        QCOMPARE(unnamed, hiddenAnswers);
        // Neither the name "Hidden Person" nor any id containing "uid-" may appear in any of the
        // three output files.
        for (const QString &file : QStringList { "players.csv", "answers.csv", "report.html" }) {
            QVERIFY2(!r.file(file).contains("Hidden Person"), qPrintable(file));
            QVERIFY2(!r.file(file).contains("uid-"), qPrintable(file));
        }
        const auto &first = answers.front();
        // The first answer row must be dated at the fixture's firstMonday, written in ISO text
        // with offset 0.
        QCOMPARE(first.at("date"), (DocDateTime { r.fixture.firstMonday, 0 }.toIsoText()));
        QVERIFY(std::any_of(answers.begin(), answers.end(), [](const auto &row) {
            return row.at("subject") == ResultsFixture::hostileSubject && row.at("e-mail is phishing") == "yes";
        }));
    }

    void reportKeepsToItsScope_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("named");
        QTest::addColumn<QString>("since");
        // The "players" column is the count printed on standard output, and "named" is the number
        // of rows in players.csv. Organisation matching ignores case and surrounding blanks, and
        // "Nobody" matches no one, so both counts are zero.
        QTest::newRow("one organisation, any case and blanks")
            << QStringList { "--organisation", " nordvane LOGISTICS " } << 8 << 6 << QString();
        // With no organisation filter, all 24 players and the 18 named ones remain, while the
        // answers are cut by date.
        QTest::newRow("since a date") << QStringList { "--since", "2026-10-05" } << 24 << 18 << "2026-10-05T00:00:00Z";
        QTest::newRow("both") << QStringList { "--organisation", "Harbour & Sons, Ltd.", "--since",
            "2026-11-02T00:00:00Z" }
                              << 8 << 6 << "2026-11-02T00:00:00Z";
        QTest::newRow("an organisation nobody is in")
            << QStringList { "--organisation", "Nobody" } << 0 << 0 << QString();
    }

    void reportKeepsToItsScope()
    {
        QFETCH(QStringList, options);
        QFETCH(int, players);
        QFETCH(int, named);
        QFETCH(QString, since);
        ReportRun r;
        const ToolOutcome o = r.run(options);
        QVERIFY2(o.status == 0, qPrintable(o.err));
        // The printed summary starts with the number of players in scope.
        QVERIFY2(o.out.startsWith(numberText(players, 0) + " players"), qPrintable(o.out));
        QCOMPARE(int(records(parseCsv(r.file("players.csv"))).size()), named);

        // Normalises the expected organisation the way the tool must, trimmed and case-folded, so
        // " nordvane LOGISTICS " becomes "nordvane logistics".
        const QString organisation = options.contains("--organisation")
            ? options[options.indexOf("--organisation") + 1].trimmed().toCaseFolded()
            : QString();
        const std::optional<DocDateTime> from = since.isEmpty() ? std::nullopt : DocDateTime::parse(since);
        // An answer is expected when its player is in the organisation, or no organisation is
        // given, and it falls at or after the since time, with the bound included.
        qsizetype expected = 0;
        for (const AnswerModel &a : r.fixture.answers)
            for (const auto &p : r.fixture.players)
                if (p.uid == a.userId && (organisation.isEmpty() || p.organisation.toCaseFolded() == organisation)
                    && (!from || a.timestamp->dateTime >= from->dateTime))
                    ++expected;
        const auto answers = records(parseCsv(r.file("answers.csv")));
        QCOMPARE(qsizetype(answers.size()), expected);
        // When since is given, every answer row's date must also be at or after it.
        if (from)
            for (const auto &row : answers)
                QVERIFY(DocDateTime::parse(row.at("date"))->dateTime >= from->dateTime);
    }

    void reportRefusesWhatItCannotUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // Usage errors exit with status 2. Here the message names the missing --out rather than
        // the store x.sqlite, which does not exist.
        QTest::newRow("no --out") << QStringList { "report", "--store", "x.sqlite" } << 2 << "--out DIR";
        QTest::newRow("a date that is not one")
            << QStringList { "report", "--out", "r", "--since", "last week" } << 2 << "--since needs an ISO 8601 date";
        QTest::newRow("unknown language")
            << QStringList { "report", "--out", "r", "--language", "xx" } << 2 << "--language must be one of";
        // A store file that does not exist exits with status 1 and names the path.
        QTest::newRow("no store") << QStringList { "report", "--out", "r", "--store", "/no/such/store.sqlite" } << 1
                                  << "There is no store at /no/such/store.sqlite";
    }

    void reportRefusesWhatItCannotUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        // The arguments go to the tool exactly as listed, with no store or output directory added.
        const ToolOutcome o = runTool(arguments);
        QCOMPARE(o.status, status);
        QVERIFY2(o.err.contains(says), qPrintable(o.err));
    }

    void summaryCountsByTheGamesQuestions()
    {
        // Builds ResultsData in memory instead of reading a store. Each UserModel copies only uid,
        // name, level and communitySharing from the fixture player.
        const ResultsFixture f;
        admintool::ResultsData data;
        for (const auto &p : f.players) {
            UserModel u;
            u.uid = p.uid;
            u.name = p.name;
            u.level = p.level;
            u.communitySharing = p.community;
            data.players.push_back(u);
        }
        data.answers = f.answers;
        for (const auto &m : f.emails) {
            EmailModel e;
            e.emailId = m.id;
            e.subject = m.subject;
            e.problemZones = m.zones;
            e.reasons = m.reasons;
            e.phishingTypes = m.types;
            data.emails.push_back(e);
        }
        // Adds one reason with a label, so the missed tally for r-urgent can carry "Pressure to
        // act now".
        data.reasons.push_back(PhishingReason { "r-urgent", "Pressure to act now", {}, {}, "Body" });
        const admintool::ResultsSummary s = admintool::summarise(data, {}, "en");

        // Independently: distinct players who called each phishing e-mail legitimate;
        // reasons left out at the levels that ask for them.
        std::map<QString, QSet<QString>> fooled;
        std::map<QString, qsizetype> missed;
        // Independent recount: an e-mail with no problem zones counts as legitimate and is
        // skipped. fooled uses a set, so a player counts once per e-mail however often they
        // answered it. missed counts answers at level 2 or above that left out each of the
        // e-mail's reasons.
        for (const AnswerModel &a : f.answers) {
            const auto &m
                = *std::find_if(f.emails.begin(), f.emails.end(), [&](const auto &e) { return e.id == a.emailId; });
            if (m.zones.isEmpty())
                continue;
            if (a.answer.isPhishingEmail == false)
                fooled[m.id].insert(a.userId);
            if (a.level >= 2)
                for (const QString &reason : m.reasons)
                    missed[reason] += a.answer.phishingReasons.contains(reason) ? 0 : 1;
        }
        QVERIFY(!s.foolingEmails.empty());
        for (const admintool::Tally &t : s.foolingEmails)
            QCOMPARE(t.count, qsizetype(fooled[t.id].size()));
        // foolingEmails must be sorted by count from highest to lowest, list exactly the e-mails
        // found in the recount, and hold at least four entries.
        for (size_t i = 1; i < s.foolingEmails.size(); ++i)
            QVERIFY(s.foolingEmails[i - 1].count >= s.foolingEmails[i].count);
        QCOMPARE(s.foolingEmails.size(), fooled.size());
        QVERIFY(fooled.size() >= 4);
        QVERIFY(!s.missedReasons.empty());
        for (const admintool::Tally &t : s.missedReasons)
            QCOMPARE(t.count, missed[t.id]);
        const auto urgent = std::find_if(
            s.missedReasons.begin(), s.missedReasons.end(), [](const auto &t) { return t.id == "r-urgent"; });
        QVERIFY(urgent != s.missedReasons.end());
        QCOMPARE(urgent->label, QStringLiteral("Pressure to act now"));
        // Every type misjudged at level 3 only.
        for (const admintool::Tally &t : s.misjudgedTypes)
            QVERIFY(t.count > 0 && t.count <= t.outOf);

        qsizetype inBins = 0;
        for (const qsizetype n : s.scoreBins)
            inBins += n;
        // The score bins together must hold as many answers as the fixture, no more and no fewer.
        QCOMPARE(inBins, qsizetype(f.answers.size()));
        // Answers per week come in twelve weekly buckets, and the first one starts on the Monday
        // checked below.
        QCOMPARE(s.answersPerWeek.size(), size_t(12));
        QCOMPARE(s.answersPerWeek.front().monday, QDate(2026, 9, 7));
    }

    void reportPageIsSelfContainedAndEscaped()
    {
        ReportRun r;
        QCOMPARE(r.run().status, 0);
        const QString page = QString::fromUtf8(r.file("report.html"));
        // The page must hold six inline charts, more than thirty bars and no script at all.
        QCOMPARE(page.count("<svg"), 6);
        QVERIFY(page.count("class=\"bar\"") > 30);
        QVERIFY(!page.contains("<script", Qt::CaseInsensitive));
        // Nothing that loads: no tag with a source or a link, no url(), and a policy that forbids
        // them. (Escaped text may say "src=": it is text, not a tag.)
        static const QRegularExpression loads(R"((<[^>]*\b(src|href|xlink:href|action|srcset)\s*=|url\s*\(|@import))",
            QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!loads.match(page).hasMatch(), qPrintable(loads.match(page).captured(0)));
        // A meta content-security policy must forbid every source and allow only inline style.
        QVERIFY(page.contains("content=\"default-src 'none'; style-src 'unsafe-inline'\""));
        // Outside text is escaped; names from the knowledge base are shown.
        QVERIFY(!page.contains("<b>Urgent</b>") && !page.contains("<img src=x"));
        // Markup in a subject and in a name must show up entity-escaped, and never as live tags.
        QVERIFY(page.contains("&lt;b&gt;Urgent&lt;/b&gt; &amp; &quot;act now&quot;, please"));
        QVERIFY(page.contains("&lt;img src=x onerror=alert(1)&gt;Eve"));
        QVERIFY(page.contains("Pressure to act now"));
        QVERIFY(page.contains("Invoice fraud") || page.contains("Account scare"));
        QVERIFY(page.contains("counted only (they do not share)"));
    }

    void hostsAreRewrittenAlikeWithinAMessage()
    {
        // Hosts under the listed domain are kept as they are, and every other host is rewritten.
        admintool::HostRewriter h({ "quellmark-demo.org" });
        // Rewriting lower-cases the host and replaces only its last label with "example", so a
        // host in any mix of cases gets the same result.
        QCOMPARE(h.host("paypa1-secure.com"), QStringLiteral("paypa1-secure.example"));
        QCOMPARE(h.host("PAYPA1-secure.com"), QStringLiteral("paypa1-secure.example"));
        // Two hosts that would meet stay apart.
        QCOMPARE(h.host("paypa1-secure.net"), QStringLiteral("paypa1-secure-2.example"));
        // A subdomain of the allowed domain, a host already under example.com and a .test host all
        // stay unchanged.
        QCOMPARE(h.host("intranet.quellmark-demo.org"), QStringLiteral("intranet.quellmark-demo.org"));
        QCOMPARE(h.host("shop.example.com"), QStringLiteral("shop.example.com"));
        QCOMPARE(h.host("login.test"), QStringLiteral("login.test"));
        // In an address the local part is kept and the domain is rewritten like a host: Bank.co.uk
        // becomes bank.co.example, with only the final label changed.
        QCOMPARE(h.address("Ann@Bank.co.uk"), QStringLiteral("Ann@bank.co.example"));
        // Within one text, every occurrence of a host, whether in an href, link text, an address
        // or bare, gets the same replacement. A longer host that merely contains another one is
        // treated as its own host, and only its last label changes.
        const QString message = QStringLiteral("<a href=\"https://www.login-check.io/x?u=1\">www.login-check.io</a>, "
                                               "mail evil@login-check.io or visit login-check.io; "
                                               "paypa1-secure.com.evil.ru stays itself");
        const QString expected
            = QStringLiteral("<a href=\"https://www.login-check.example/x?u=1\">www.login-check.example</a>, "
                             "mail evil@login-check.example or visit login-check.example; "
                             "paypa1-secure.com.evil.example stays itself");
        QCOMPARE(h.text(message), expected);
    }

    void importEmlTurnsTheFixturesIntoCatalogueEmails()
    {
        CatalogueCopy catalogue;
        const QString before = catalogue.files();

        // The two --reasons options add up, so 2 + 1 = 3 reasons are stored. --allow-host keeps
        // the organisation's own domain readable in this import only.
        const ToolOutcome invoice
            = runTool({ "import-eml", fixtures + "/invoice-bank-change.eml", "--language", "en", "--phishing",
                "--zones", "Sender's information,Body", "--reasons", "reason-lookalike-sender-domain,reason-weird-link",
                "--reasons", "reason-weird-request", "--types", "type-the-billing-problem", "--difficulty", "2",
                "--allow-host", "quellmark-demo.org", "--out", catalogue.path });
        QVERIFY2(invoice.status == 0, qPrintable(invoice.err));
        const DocMap a = catalogue.email(importedId(invoice));
        const QString aJson = QString::fromUtf8(docjson::serialize(DocValue(a)));
        QCOMPARE(a.find(u"subject")->toText(),
            QStringLiteral("Updated bank details for invoice NV-20417 \u2013 action required"));
        QCOMPARE(a.find(u"date")->toText(), QStringLiteral("Thu, 03 Dec 2026 09:15:44 +0100"));
        QCOMPARE(a.find(u"from")->toList().at(0).toMap().find(u"email")->toText(),
            QStringLiteral("billing@nordvane-supplies.example"));
        QCOMPARE(a.find(u"from")->toList().at(0).toMap().find(u"name")->toText(),
            QStringLiteral("Nordvane Supplies - Accounts"));
        QCOMPARE(a.find(u"to")->toList().at(0).toMap().find(u"email")->toText(),
            QStringLiteral("mara.lindqvist@quellmark-demo.org"));
        QCOMPARE(a.find(u"cc")->toList().size(), size_t(1));
        QCOMPARE(a.find(u"difficulty")->toInt(), 2);
        QCOMPARE(a.find(u"reasons")->toList().size(), size_t(3));
        const QString html = a.find(u"html")->toText();
        // The logo referenced inline becomes an embedded data URI, so no "cid:" reference remains
        // and it is not listed as an attachment.
        QVERIFY(html.contains("<img src=\"data:image/png;base64,iVBORw0KGgo"));
        QVERIFY(html.contains("href=\"https://nordvane-billing.example/vendor/update?ref=NV-20417\""));
        QVERIFY(html.contains("https://www.nordvane-supplies.example/"));
        // The stored JSON may not contain "cid:", ".net" or the sender's original .com host.
        QVERIFY(!aJson.contains("cid:") && !aJson.contains(".net") && !aJson.contains("nordvane-supplies.com"));
        QVERIFY(!a.find(u"text")->toText().contains('\r'));
        QCOMPARE(a.find(u"attachments")->toList().size(), size_t(0)); // the logo is shown, not attached

        // This run passes no --allow-host, so the organisation's own address in the body is
        // rewritten to .example as well. A host with extra labels keeps them all, and only the
        // last label changes.
        const ToolOutcome shared
            = runTool({ "import-eml", fixtures + "/shared-document-attachment.eml", "--language", "en", "--phishing",
                "--zones", "Body,Attachment", "--reasons", "reason-weird-link,reason-unexpected-attachment", "--types",
                "type-the-friend-tactic", "--out", catalogue.path });
        QVERIFY2(shared.status == 0, qPrintable(shared.err));
        const DocMap b = catalogue.email(importedId(shared));
        const DocMap attachment = b.find(u"attachments")->toList().at(0).toMap();
        QCOMPARE(attachment.find(u"name")->toText(), QStringLiteral("Q4 salary review.pdf"));
        QCOMPARE(attachment.find(u"contentType")->toText(), QStringLiteral("application/pdf"));
        QVERIFY(b.find(u"html")->toText().contains("http://docuvault-files.com.login-check.example/open?doc=8812"));
        QVERIFY(b.find(u"html")->toText().contains("henrik.aalto@quellmark-demo.example"));
        QCOMPARE(b.find(u"from")->toList().at(0).toMap().find(u"email")->toText(),
            QStringLiteral("no-reply@docuvault-files.example"));

        // --keep-addresses leaves the sender's address as written. With --legitimate and no
        // --zones, problemZones stays empty, and the plain-text body is escaped when it is turned
        // into html.
        const ToolOutcome lunch = runTool({ "import-eml", fixtures + "/team-lunch-plain.eml", "--language", "en",
            "--legitimate", "--keep-addresses", "--out", catalogue.path });
        QVERIFY2(lunch.status == 0, qPrintable(lunch.err));
        const DocMap c = catalogue.email(importedId(lunch));
        QCOMPARE(c.find(u"from")->toList().at(0).toMap().find(u"name")->toText(), QStringLiteral("Zo\u00eb Martens"));
        QCOMPARE(c.find(u"from")->toList().at(0).toMap().find(u"email")->toText(),
            QStringLiteral("zoe.martens@quellmark-demo.org"));
        QVERIFY(c.find(u"html")->toText().contains("tell me &lt;before&gt; Tuesday &amp; I'll"));
        QVERIFY(c.find(u"html")->toText().contains("caf\u00e9 on the square"));
        QVERIFY(c.find(u"problemZones")->toList().empty());

        // The catalogue is still valid, its version went up once per e-mail, and a store
        // that imports it lists the new e-mails for the game.
        const ToolOutcome valid = runTool({ "catalogue", "validate", catalogue.path });
        QVERIFY2(valid.status == 0, qPrintable(valid.out + valid.err));
        // Falls back to -1 if the bundled version cannot be read. Three imports should raise the
        // version by one each, to the bundled version + 3.
        const qint64 bundledVersion = readCatalogueVersion(bundled).value_or(-1);
        QVERIFY2(valid.out.contains(QStringLiteral("valid catalogue version %1").arg(bundledVersion + 3)),
            qPrintable(valid.out));
        QTemporaryDir storeDir;
        const QString store = storeDir.filePath("store.sqlite");
        // Imports the edited catalogue into a fresh store, subscribes to the English e-mails and
        // waits for the first delivery. The latest list delivered must contain all three imported
        // ids.
        const ToolOutcome imported = runTool({ "catalogue", "import", catalogue.path, "--store", store });
        QVERIFY2(imported.status == 0, qPrintable(imported.err));
        LocalFirestoreDB db(store);
        Deliveries<std::vector<EmailModel>> mailbox;
        Subscription s = db.emailsStream("en", mailbox.handlers());
        QVERIFY(mailbox.waitFor(1));
        QStringList ids;
        for (const EmailModel &e : mailbox.values.back())
            ids << e.emailId;
        for (const ToolOutcome *o : { &invoice, &shared, &lunch })
            QVERIFY2(ids.contains(importedId(*o)), qPrintable(importedId(*o)));
        QVERIFY(before != catalogue.files());
    }

    void importEmlRefusesAndLeavesTheCatalogueAlone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // Each row reaches the tool after "import-eml" and before "--out" with the catalogue copy.
        // Usage mistakes exit with 2, and problems with the message or the catalogue exit with 1.
        const QString invoice = fixtures + "/invoice-bank-change.eml";
        QTest::newRow("malformed message") << QStringList { fixtures + "/malformed-truncated.eml", "--language", "en",
            "--legitimate" } << 1 << "the message is damaged: the message is cut short. Nothing was imported.";
        QTest::newRow("not a message") << QStringList { QStringLiteral(HOOKWARDEN_SOURCE_DIR "/README.md"),
            "--language", "en", "--legitimate" }
                                       << 1 << "Nothing was imported.";
        QTest::newRow("no such file") << QStringList { fixtures + "/none.eml", "--language", "en", "--legitimate" } << 1
                                      << "Cannot read";
        QTest::newRow("neither phishing nor legitimate")
            << QStringList { invoice, "--language", "en" } << 2 << "--phishing or --legitimate";
        QTest::newRow("phishing without types") << QStringList { invoice, "--language", "en", "--phishing", "--zones",
            "Body", "--reasons", "reason-weird-link" }
                                                << 2 << "needs --zones, --reasons and --types";
        // Zone names must match exactly. "Attachments" is refused here, while "Attachment" is
        // accepted in the import test above.
        QTest::newRow("unknown zone") << QStringList { invoice, "--language", "en", "--phishing", "--zones",
            "Attachments", "--reasons", "reason-weird-link", "--types", "type-the-billing-problem" }
                                      << 2 << "Not a problem zone: Attachments";
        QTest::newRow("unknown reason") << QStringList { invoice, "--language", "en", "--phishing", "--zones", "Body",
            "--reasons", "reason-made-up", "--types", "type-the-billing-problem" }
                                        << 1 << "Not a phishing reason of";
        QTest::newRow("difficulty out of range") << QStringList { invoice, "--language", "en", "--legitimate",
            "--difficulty", "4" } << 2 << "--difficulty must be 1, 2 or 3";
        QTest::newRow("unknown language")
            << QStringList { invoice, "--language", "xx", "--legitimate" } << 2 << "--language must be one of";
    }

    void importEmlRefusesAndLeavesTheCatalogueAlone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        // Each row gets a fresh catalogue copy, and after the refusal its manifest and English
        // e-mails must be exactly as they were.
        CatalogueCopy catalogue;
        const QString before = catalogue.files();
        const ToolOutcome o
            = runTool(QStringList { "import-eml" } + arguments + QStringList { "--out", catalogue.path });
        QCOMPARE(o.status, status);
        QVERIFY2(o.err.contains(says), qPrintable(o.err));
        QCOMPARE(catalogue.files(), before);
    }

    void importEmlNoticesAMessageImportedBefore()
    {
        CatalogueCopy catalogue;
        const QStringList arguments { "import-eml", fixtures + "/team-lunch-plain.eml", "--language", "en",
            "--legitimate", "--out", catalogue.path };
        // The first import must succeed. Running the same arguments again must exit with 1, name
        // the existing en-own- id, and leave the files as the first import left them.
        QCOMPARE(runTool(arguments).status, 0);
        const QString once = catalogue.files();
        const ToolOutcome again = runTool(arguments);
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains("is already in the catalogue as en-own-"), qPrintable(again.err));
        QCOMPARE(catalogue.files(), once);
    }
};

// Runs the test class without a GUI. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAdminResults)
#include "tst_admin_results.moc"
