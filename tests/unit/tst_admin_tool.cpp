// hookwarden-admin as the people who run the game use it: validate, stats, import and
// reset-password, in-process and through the built executable.
#include "admin_tool_run.h"
#include "auth/auth_error.h"
#include "auth/local_fire_auth.h"
#include "catalogue_fixture.h"
#include "commands.h"
#include "core/local_store.h"
#include "data/catalogue_import.h"
#include "data/local_firestore_db.h"
#include "game/email_html.h"
#include "store_test_support.h"
#include "tool_io.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;
using namespace hw::testing;

namespace {

const QString bundled = QStringLiteral(HOOKWARDEN_SOURCE_DIR "/content/catalogue");
const QString oldPassword = QStringLiteral("Correct-Horse-7");
const QString newPassword = QStringLiteral("Another-Pass-9");

using Outcome = ToolOutcome;

// The built executable, in a home of its own so it never reaches this machine's game.
Outcome runExecutable(const QStringList &arguments, const QByteArray &input = {})
{
    // The temporary home is deleted when this function returns, which is only after the child has
    // finished or timed out. HOME and both XDG variables point inside it, so standard paths
    // resolved by the child land there instead of in the user's own folders.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess p;
    p.setProcessEnvironment(env);
    // HOOKWARDEN_ADMIN_TOOL is a macro that expands to the path of the built executable. The
    // arguments are passed as a list, so no shell splits or expands them.
    p.start(QStringLiteral(HOOKWARDEN_ADMIN_TOOL), arguments);
    // The input is written and the write channel is then closed, so the child reads end-of-file
    // after it. A child waiting for a password line would otherwise block until the 60-second
    // timeout. With empty input, the child sees end-of-file at once.
    p.write(input);
    p.closeWriteChannel();
    // A timeout or a crash returns a default-constructed Outcome. The caller's checks on status
    // and output then fail, so the test does not hang.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return { p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()) };
}

// Builds the smallest e-mail document the tests start from. A phishing e-mail gets one zone
// (Subject), one reason and one type. A legitimate one (phishing = false) gets empty lists for all
// three. The subject is "About <id>", and the clue rows of the validation data rely on that text
// being in the Subject zone.
DocMap email(const QString &id, const QString &language, bool phishing = true)
{
    DocMap m { { "emailId", id }, { "language", language }, { "isVerified", true },
        { "lastUpdated", "2026-01-01T00:00:00.000Z" }, { "subject", "About " + id } };
    m.insert("problemZones", phishing ? DocList { "Subject" } : DocList {});
    m.insert("reasons", phishing ? DocList { "reason-urgent-subject" } : DocList {});
    m.insert("phishingTypes", phishing ? DocList { "type-banking-scams" } : DocList {});
    return m;
}

// Returns the "documents" array of a knowledge-base file in the bundled catalogue. If the file
// cannot be opened, it returns an empty list. Tests use this to build fixtures and to compare
// counts against the shipped content.
DocList bundledDocuments(const QString &file)
{
    QFile f(bundled + "/knowledge_base/" + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return docjson::parse(f.readAll()).toMap().find(u"documents")->toList();
}

// The e-mails of every language of the bundled catalogue, so the expected count follows the
// catalogue as it grows.
qsizetype bundledEmailCount()
{
    // Adds up the documents of every *.json file in the bundled emails folder. A file that cannot
    // be opened adds nothing.
    qsizetype count = 0;
    const QDir emails(bundled + "/emails");
    for (const QString &name : emails.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        QFile f(emails.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            count += qsizetype(docjson::parse(f.readAll()).toMap().find(u"documents")->toList().size());
    }
    return count;
}

// The first document of a bundled knowledge-base file, changed by change.
void writeChangedReasons(const CatalogueFolder &f, const std::function<void(DocMap &)> &change)
{
    // Only the first reason is altered. The rest of the bundled list is written back as it was, so
    // a validation row sees exactly one broken document. The first document is taken out as a map,
    // changed, and put back in its place before the whole list is written under the kind
    // "phishingReasons".
    DocList reasons = bundledDocuments("phishing_reasons.json");
    DocMap first = reasons.front().toMap();
    change(first);
    reasons.front() = first;
    f.writeKind("knowledge_base/phishing_reasons.json", "phishingReasons", reasons);
}

// A small catalogue that meets every rule: the bundled knowledge base, two English
// e-mails (one phishing, one legitimate) and one French.
void writeValid(const CatalogueFolder &f)
{
    // Version 1 is what the import test later expects to read back in "Imported catalogue version
    // 1".
    f.setVersion(1);
    f.writeKind("knowledge_base/phishing_types.json", "phishingTypes", bundledDocuments("phishing_types.json"));
    f.writeKind("knowledge_base/phishing_reasons.json", "phishingReasons", bundledDocuments("phishing_reasons.json"));
    f.writeKind("emails/en.json", "emails", { email("en-1", "en"), email("en-2", "en", false) });
    f.writeKind("emails/fr.json", "emails", { email("fr-1", "fr") });
}

using Break = std::function<void(const CatalogueFolder &)>;

// Returns a Break that replaces emails/en.json, and with it the two English e-mails writeValid
// wrote. The list is captured by value, so it outlives the data function that built the row.
Break writeEnglish(const DocList &documents)
{
    return [documents](const CatalogueFolder &f) { f.writeKind("emails/en.json", "emails", documents); };
}

// Two English e-mails, with raw JSON text added at the end of the second.
Break writeEnglishWithText(const DocMap &first, const DocMap &second, const QByteArray &extra)
{
    // chopped(1) drops the closing brace of the second document's JSON. `extra` is then spliced in
    // before a brace is put back. For example, with extra `, "emailId": "en-3"`, the second object
    // ends `..."subject":"About en-2", "emailId": "en-3"}`. This lets a file hold text that no
    // DocMap could produce, such as a repeated key, an out-of-range number or bytes that are not
    // UTF-8.
    const QByteArray text = "{\"kind\": \"emails\", \"documents\": [" + docjson::serialize(DocValue(first)) + ", "
        + docjson::serialize(DocValue(second)).chopped(1) + extra + "}]}";
    return [text](const CatalogueFolder &f) { f.writeRaw("emails/en.json", text); };
}

// Takes the document by value and returns the changed copy. Shared rows such as en1 and en2 stay
// untouched for the rows that follow.
DocMap with(DocMap doc, const QString &key, const DocValue &value)
{
    doc.insert(key, value);
    return doc;
}

// Like with, this returns a copy, here lacking `key`, so the caller's document is unchanged.
DocMap without(DocMap doc, const QString &key)
{
    doc.remove(key);
    return doc;
}

// Every row of every collection, and the store's notes: equal only when nothing changed.
QString snapshot(const QString &storePath)
{
    // Joins each document row in id order as collection/key#version followed by the body, then
    // appends each meta key=value pair. Adding, removing or rewriting a document, or changing any
    // stored note, gives a different string.
    LocalFirestoreDB db(storePath);
    return db.connection().scalar("SELECT group_concat(collection || '/' || key || '#' || version || body, char(10)) "
                                  "FROM (SELECT * FROM documents ORDER BY id)")
        + db.connection().scalar("SELECT group_concat(key || '=' || value) FROM meta");
}

// A store with one account, and a reset code for it in the outbox.
class AccountFixture {
public:
    // Creates the account with oldPassword and asks for a password reset, which writes a message
    // to the outbox file. The reset code is then taken from that file's "Code: " line. If no such
    // line is found, code stays empty.
    AccountFixture()
    {
        LocalFirestoreDB db(store);
        LocalFireAuth auth(db.connection(), { outbox(), {} });
        await(auth.createUserWithEmailAndPasswordAbstract(address, oldPassword));
        await(auth.sendPasswordResetEmailAbstract(address));
        code = QRegularExpression("Code: (\\S+)").match(QString::fromUtf8(bytesOf(outbox()))).captured(1);
    }

    // Opens a fresh database and auth object on each call, so it sees what the tool has written
    // since. An AuthError from a refused sign-in is reported as false, not thrown.
    [[nodiscard]] bool signsInWith(const QString &password) const
    {
        LocalFirestoreDB db(store);
        LocalFireAuth auth(db.connection(), { outbox(), {} });
        try {
            return bool(await(auth.signInWithEmailAndPasswordAbstract(address, password)));
        } catch (const AuthError &) {
            return false;
        }
    }

    // The new password goes in as standard input and never on the command line. The command-line
    // test shows that a third positional argument is refused.
    [[nodiscard]] Outcome reset(const QString &withCode, const QByteArray &input) const
    {
        return runTool({ "reset-password", address, withCode, "--store", store }, input);
    }

    // dir must stay declared before store. Members are initialised in declaration order, and
    // store's initialiser calls dir.filePath.
    QTemporaryDir dir;
    const QString store = dir.filePath("store.sqlite");
    const QString address = QStringLiteral("alex@example.com");
    QString code;

private:
    // The outbox sits in the same temporary folder as the store, so both are removed together with
    // the fixture.
    [[nodiscard]] QString outbox() const { return dir.filePath("outbox.txt"); }
};

} // namespace

// Registers the std::function type with Qt's meta-type system, so Break can be a QTest data
// column.
Q_DECLARE_METATYPE(Break)

class TestAdminTool : public QObject {
    Q_OBJECT
private slots:
    // Test mode makes QStandardPaths return test-specific folders. Anything this process keeps
    // through standard paths then stays out of the user's real data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test function. It clears the remembered uid so that a value set by one
    // test, such as resetPasswordSetsTheNewPasswordOnce, cannot leak into the next.
    void init() { localstore::remove("signedInUid"); }

    // Rows give the arguments, the expected exit status (0 for help, 2 for a command-line error),
    // the start of standard output and a piece of standard error.
    void everyCommandHasHelpAndRefusesABadCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outStarts");
        QTest::addColumn<QString>("errSays");

        // Each command name is split on its space, so "catalogue validate" becomes two arguments
        // before "--help". The expected usage line names the full command.
        for (const char *command : { "catalogue validate", "catalogue import", "catalogue stats", "reset-password" })
            QTest::addRow("%s --help", command)
                << QString::fromLatin1(command).split(' ') + QStringList { "--help" } << 0
                << QStringLiteral("Usage: hookwarden-admin %1 [options]").arg(command) << QString();
        QTest::newRow("--help") << QStringList { "--help" } << 0 << "Usage: hookwarden-admin COMMAND" << QString();
        QTest::newRow("catalogue --help")
            << QStringList { "catalogue", "--help" } << 0 << "Usage: hookwarden-admin catalogue COMMAND" << QString();
        QTest::newRow("help catalogue import") << QStringList { "help", "catalogue", "import" } << 0
                                               << "Usage: hookwarden-admin catalogue import" << QString();
        // With no command at all, the error lists the usage of the commands, including
        // "reset-password EMAIL CODE".
        QTest::newRow("no command") << QStringList {} << 2 << QString() << "reset-password EMAIL CODE";
        QTest::newRow("no catalogue command")
            << QStringList { "catalogue" } << 2 << QString() << "catalogue stats PATH";
        QTest::newRow("unknown command") << QStringList { "publish" } << 2 << QString()
                                         << "Unknown command \"publish\"";
        // A catalogue subcommand given without "catalogue" is refused, and the error suggests the
        // full form.
        QTest::newRow("a command of the catalogue alone")
            << QStringList { "import", "x" } << 2 << QString() << "Did you mean \"hookwarden-admin catalogue import\"?";
        QTest::newRow("unknown catalogue command")
            << QStringList { "catalogue", "publish" } << 2 << QString() << "Unknown command \"publish\"";
        QTest::newRow("no path") << QStringList { "catalogue", "validate" } << 2 << QString()
                                 << "Expected 1 argument(s), found 0";
        QTest::newRow("two paths") << QStringList { "catalogue", "stats", "a", "b" } << 2 << QString()
                                   << "Run \"hookwarden-admin catalogue stats --help\"";
        // reset-password takes exactly two positionals, EMAIL and CODE. A password typed as a
        // third argument is refused, not used.
        QTest::newRow("password as an argument") << QStringList { "reset-password", "alex@example.com", "CODE",
            "Secret-Pass-1" } << 2 << QString() << "Expected 2 argument(s), found 3";
        // The misspelt option is only expected to be named somewhere in the error.
        QTest::newRow("unknown option") << QStringList { "catalogue", "import", "--dryrun", "x" } << 2 << QString()
                                        << "dryrun";
    }

    void everyCommandHasHelpAndRefusesABadCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, outStarts);
        QFETCH(QString, errSays);

        // In the help rows errSays is empty, and in the error rows outStarts is empty. An empty
        // string is always a prefix and is always contained, so each row checks only the stream it
        // sets.
        const Outcome o = runTool(arguments);
        QCOMPARE(o.status, status);
        QVERIFY2(o.out.startsWith(outStarts), qPrintable(o.out));
        QVERIFY2(o.err.contains(errSays), qPrintable(o.err));
        // Only the import help rows reach this check: "catalogue import --help" and "help
        // catalogue import". Their text must list all three options. The row "import x" fails with
        // status 2 and is skipped.
        if (arguments.contains("import") && status == 0)
            QVERIFY(o.out.contains("--dry-run") && o.out.contains("--force") && o.out.contains("--store <FILE>"));
    }

    void validatePassesOnTheBundledCatalogue()
    {
        // Runs the real executable on the shipped catalogue. The expected line is built from the
        // catalogue's own version and e-mail count, so it follows the content as it grows.
        const Outcome o = runExecutable({ "catalogue", "validate", bundled });
        QVERIFY2(o.status == 0, qPrintable(o.err));
        // Guards against a count of zero from an unreadable folder. Such a count could match a
        // tool that also read nothing.
        QVERIFY(bundledEmailCount() > 0);
        // If the bundled version cannot be read, value_or(-1) puts -1 in the expected text, and
        // the check fails.
        QVERIFY2(o.out.contains(QStringLiteral(": valid catalogue version %1: %2 e-mails in 10 languages")
                                    .arg(readCatalogueVersion(bundled).value_or(-1))
                                    .arg(bundledEmailCount())),
            qPrintable(o.out));

        // The small fixture also has to pass, so that every break row below starts from a
        // catalogue that is valid.
        CatalogueFolder fixture;
        writeValid(fixture);
        const Outcome small = runTool({ "catalogue", "validate", fixture.path() });
        QVERIFY2(small.status == 0, qPrintable(small.err));
    }

    // Each row breaks one thing in the writeValid catalogue. It gives the file the error must
    // name, the JSON path inside it and a piece of the message.
    void validateNamesTheFileThePathAndTheProblem_data()
    {
        QTest::addColumn<Break>("breakIt");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("jsonPath");
        QTest::addColumn<QString>("says");

        // en1 is the phishing e-mail and en2 the legitimate one. Their reason and type lists
        // decide which references the rows below can break.
        const DocMap en1 = email("en-1", "en");
        const DocMap en2 = email("en-2", "en", false);

        // The file sits in the emails folder but declares another kind.
        QTest::newRow("wrong kind") << Break([](const CatalogueFolder &f) {
            f.writeKind("emails/en.json", "phishingTypes", {});
        }) << "emails/en.json"
                                    << "$.kind"
                                    << "must name what the folder holds, found \"phishingTypes\"";
        // "Subjet" is the second zone, so the path ends in problemZones[1].
        QTest::newRow("unknown zone") << writeEnglish({ with(en1, "problemZones", DocList { "Subject", "Subjet" }),
            en2 }) << "emails/en.json"
                                      << "$.documents[0].problemZones[1]"
                                      << "\"Subjet\" is not one of the eight problem zones";
        QTest::newRow("unknown reason") << writeEnglish({ en1, with(en2, "reasons", DocList { "reason-gone" }) })
                                        << "emails/en.json"
                                        << "$.documents[1].reasons[0]"
                                        << "\"reason-gone\" is not a phishing reason of the knowledge base";
        QTest::newRow("unknown type") << writeEnglish(
            { with(en1, "phishingTypes", DocList { "type-banking-scams", "type-x" }), en2 })
                                      << "emails/en.json"
                                      << "$.documents[0].phishingTypes[1]"
                                      << "\"type-x\" is not a phishing type of the knowledge base";
        // fr.json's second document reuses the id en-2. The error belongs to fr.json and names
        // en.json as the file that already uses it.
        QTest::newRow("duplicate id across files") << Break([](const CatalogueFolder &f) {
            f.writeKind("emails/fr.json", "emails", { email("fr-1", "fr"), with(email("x", "fr"), "emailId", "en-2") });
        }) << "emails/fr.json"
                                                   << "$.documents[1]"
                                                   << "\"en-2\" is already used in emails/en.json";
        QTest::newRow("missing lastUpdated") << writeEnglish({ en1, without(en2, "lastUpdated") }) << "emails/en.json"
                                             << "$.documents[1].lastUpdated"
                                             << "is missing";
        QTest::newRow("missing isVerified") << writeEnglish({ without(en1, "isVerified"), en2 }) << "emails/en.json"
                                            << "$.documents[0].isVerified"
                                            << "is missing";
        // tooLarge is maxBodyBytes + 1 single-byte characters. Wrapped in "<p>" and "</p>" (3 + 4
        // bytes), the html body is maxBodyBytes + 8 bytes, and the message must give that exact
        // figure.
        const QString tooLarge = QString(EmailHtml::maxBodyBytes + 1, u'a');
        QTest::newRow("HTML body too large")
            << writeEnglish({ en1, with(en2, "html", "<p>" + tooLarge + "</p>") }) << "emails/en.json"
            << "$.documents[1].html"
            << QStringLiteral("is %1 bytes long; the game shows bodies of up to %2 bytes")
                   .arg(EmailHtml::maxBodyBytes + 8)
                   .arg(EmailHtml::maxBodyBytes);
        // The plain-text body gets the same over-long string unwrapped, so only the limit text is
        // checked.
        QTest::newRow("plain body too large") << writeEnglish({ with(en1, "text", tooLarge), en2 }) << "emails/en.json"
                                              << "$.documents[0].text"
                                              << "the game shows bodies of up to";
        QTest::newRow("lastUpdated not a date")
            << writeEnglish({ with(en1, "lastUpdated", "last week"), en2 }) << "emails/en.json"
            << "$.documents[0].lastUpdated"
            << "ISO-8601";
        // A file named after a code outside the ten languages. The message lists all ten.
        QTest::newRow("bad language")
            << Break([](const CatalogueFolder &f) { f.writeKind("emails/xx.json", "emails", { email("xx-1", "xx") }); })
            << "emails/xx.json"
            << "$.documents[0].language"
            << "\"xx\" is not one of the game's languages (en, fr, vi, es, de, ro, pt, it, ja, nl)";
        // A German e-mail inside en.json breaks the rule that each e-mail matches its file's
        // language.
        QTest::newRow("e-mail in another file's language")
            << writeEnglish({ en1, email("de-1", "de") }) << "emails/en.json"
            << "$.documents[1].language"
            << "is not in the file's language \"en\"";
        // Builds one clue. An empty DocValue as reason stands for a clue tied to no particular
        // reason.
        const auto clue = [](const char *zone, const DocValue &reason, const char *text) {
            return DocMap { { "zone", zone }, { "reason", reason }, { "text", text } };
        };
        QTest::newRow("clues not a list") << writeEnglish({ with(en1, "clues", "soon"), en2 }) << "emails/en.json"
                                          << "$.documents[0].clues"
                                          << "must be a list of {zone, reason, text} when given";
        // The second clue's text is a single space, and it is reported as empty, so whitespace
        // alone does not count as text.
        QTest::newRow("clue without text") << writeEnglish(
            { with(en1, "clues", DocList { clue("Subject", {}, "About en-1"), clue("Subject", {}, " ") }), en2 })
                                           << "emails/en.json"
                                           << "$.documents[0].clues[1]"
                                           << "must be an object with a zone and a text that is not empty";
        QTest::newRow("clue in an unknown zone")
            << writeEnglish({ with(en1, "clues", DocList { clue("Subjet", {}, "About") }), en2 }) << "emails/en.json"
            << "$.documents[0].clues[0]"
            << "\"Subjet\" is not one of the eight problem zones";
        // en1 names only reason-urgent-subject, so a clue tied to any other reason is refused.
        QTest::newRow("clue of a reason the e-mail does not name")
            << writeEnglish({ with(en1, "clues", DocList { clue("Subject", "reason-weird-link", "About") }), en2 })
            << "emails/en.json"
            << "$.documents[0].clues[0]"
            << "\"reason-weird-link\" is not one of the e-mail's reasons";
        // The first clue is valid because en2's subject is "About en-2". The same text claimed for
        // Body fails, since the e-mail has no body holding it.
        QTest::newRow("clue text not in its zone") << writeEnglish(
            { en1, with(en2, "clues", DocList { clue("Subject", {}, "About en-2"), clue("Body", {}, "About en-2") }) })
                                                   << "emails/en.json"
                                                   << "$.documents[1].clues[1]"
                                                   << "\"About en-2\" does not appear in the e-mail's Body";
        // Four rows share this message: 4 is above the range, 0 is below it, "hard" is not a
        // number and 2.5 is not whole.
        const QString difficultyRule = QStringLiteral("must be a whole number from 1 (easy) to 3 (hard) when given");
        QTest::newRow("difficulty too high") << writeEnglish({ en1, with(en2, "difficulty", 4) }) << "emails/en.json"
                                             << "$.documents[1].difficulty" << difficultyRule;
        QTest::newRow("difficulty zero") << writeEnglish({ with(en1, "difficulty", 0), en2 }) << "emails/en.json"
                                         << "$.documents[0].difficulty" << difficultyRule;
        QTest::newRow("difficulty as a word")
            << writeEnglish({ with(en1, "difficulty", "hard"), en2 }) << "emails/en.json"
            << "$.documents[0].difficulty" << difficultyRule;
        QTest::newRow("difficulty not whole") << writeEnglish({ with(en1, "difficulty", 2.5), en2 }) << "emails/en.json"
                                              << "$.documents[0].difficulty" << difficultyRule;
        // subject given as the number 7, not as text.
        QTest::newRow("value of the wrong kind") << writeEnglish({ with(en1, "subject", 7), en2 }) << "emails/en.json"
                                                 << "$.documents[0].subject"
                                                 << "must be text";
        // The second document is a bare string, not an object.
        QTest::newRow("document not an object") << writeEnglish({ en1, "en-2" }) << "emails/en.json"
                                                << "$.documents[1]"
                                                << "must be an object";
        // Truncated JSON is reported against the whole file, at path "$".
        QTest::newRow("not JSON") << Break([](const CatalogueFolder &f) {
            f.writeRaw("emails/fr.json", "{\"kind\": \"emails\",");
        }) << "emails/fr.json"
                                  << "$"
                                  << "JSON";
        // Text the reader would change rather than keep: it names the value.
        QTest::newRow("key given twice") << writeEnglishWithText(en1, en2, R"(, "emailId": "en-3")") << "emails/en.json"
                                         << "$.documents[1].emailId"
                                         << "the key \"emailId\" appears twice in the object";
        // 1e400 is beyond the largest double, about 1.8e308. The path points at the array element
        // that holds it.
        QTest::newRow("number beyond a double")
            << writeEnglishWithText(en1, en2, R"(, "weight": [1, 1e400])") << "emails/en.json"
            << "$.documents[1].weight[1]"
            << "the number is beyond the range of a double";
        // The raw byte after "caf" makes the file's text not UTF-8. The path names the key whose
        // value holds it.
        QTest::newRow("text not UTF-8") << writeEnglishWithText(en1, en2, ", \"note\": \"caf\xe9\"") << "emails/en.json"
                                        << "$.documents[1].note"
                                        << "the text is not UTF-8";
        // Overwrites the manifest that setVersion wrote with one that has no version.
        QTest::newRow("manifest without version")
            << Break([](const CatalogueFolder &f) { f.writeRaw("manifest.json", R"({"kind": "catalogue"})"); })
            << "manifest.json"
            << "$.version"
            << "must be a whole number";
        // Knowledge-base fields must hold translation keys, not display text. Each row below
        // changes only the first reason.
        QTest::newRow("name not a translation key") << Break([](const CatalogueFolder &f) {
            writeChangedReasons(f, [](DocMap &r) { r.insert("name", "Odd subject"); });
        }) << "knowledge_base/phishing_reasons.json"
                                                    << "$.documents[0].name"
                                                    << "\"Odd subject\" is not a translation key of the game";
        QTest::newRow("description not a translation key") << Break([](const CatalogueFolder &f) {
            writeChangedReasons(f, [](DocMap &r) { r.insert("description", "Typed in by hand"); });
        }) << "knowledge_base/phishing_reasons.json"
                                                           << "$.documents[0].description"
                                                           << "is not a translation key";
        QTest::newRow("scope not a zone") << Break([](const CatalogueFolder &f) {
            writeChangedReasons(f, [](DocMap &r) { r.insert("scope", "Header"); });
        }) << "knowledge_base/phishing_reasons.json"
                                          << "$.documents[0].scope"
                                          << "\"Header\" is not one of the eight problem zones";
        // scope is required on a reason, so removing it is reported like a missing e-mail field.
        QTest::newRow("reason without scope")
            << Break([](const CatalogueFolder &f) { writeChangedReasons(f, [](DocMap &r) { r.remove(u"scope"); }); })
            << "knowledge_base/phishing_reasons.json"
            << "$.documents[0].scope"
            << "is missing";
        // The e-mails' references to the reasons are not checked against a knowledge base
        // that could not be read: every one would fail for that one cause.
        QTest::newRow("knowledge base unreadable")
            << Break([](const CatalogueFolder &f) { f.writeRaw("knowledge_base/phishing_reasons.json", "{oops"); })
            << "knowledge_base/phishing_reasons.json"
            << "$"
            << "JSON";
    }

    void validateNamesTheFileThePathAndTheProblem()
    {
        QFETCH(Break, breakIt);
        QFETCH(QString, file);
        QFETCH(QString, jsonPath);
        QFETCH(QString, says);

        // The catalogue is first made valid, then the row's one break is applied before
        // validation.
        CatalogueFolder folder;
        writeValid(folder);
        breakIt(folder);
        const Outcome o = runTool({ "catalogue", "validate", folder.path() });
        QCOMPARE(o.status, 1);
        // The word "valid" must not appear on standard output. The "not valid." verdict goes to
        // standard error.
        QVERIFY(!o.out.contains("valid"));
        // One problem, in its file, and none of its consequences in other files.
        const QStringList inFiles
            = o.err.split(u'\n', Qt::SkipEmptyParts)
                  .filter(QRegularExpression("^" + QRegularExpression::escape(folder.path()) + "/.*\\.json: "));
        const QString located = folder.path() + u'/' + file + ": " + jsonPath + ": ";
        QVERIFY2(inFiles.size() == 1 && inFiles[0].startsWith(located) && inFiles[0].contains(says), qPrintable(o.err));
        // The last line of standard error is the verdict, ending "; not valid.".
        QVERIFY2(o.err.trimmed().endsWith("; not valid."), qPrintable(o.err));
    }

    // Rows name one file to validate on its own, against the catalogue built into the tool. An
    // empty problem means the file is expected to pass.
    void validateChecksOneFileWithTheBuiltInCatalogue_data()
    {
        QTest::addColumn<Break>("writeIt");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("problem"); // empty: valid

        const Break none = [](const CatalogueFolder &) {};
        // A shipped e-mail file on its own must validate.
        QTest::newRow("bundled e-mails") << none << bundled + "/emails/ja.json" << QString();
        // Alone, a knowledge-base file has no e-mails beside it; that is not its fault.
        QTest::newRow("bundled phishing types") << none << bundled + "/knowledge_base/phishing_types.json" << QString();
        // With no knowledge base beside it, an e-mail file's reasons are checked against the
        // built-in one, and an unknown reason is still caught.
        QTest::newRow("e-mails with an unknown reason")
            << writeEnglish({ with(email("en-1", "en"), "reasons", DocList { "reason-gone" }) }) << "emails/en.json"
            << "$.documents[0].reasons[0]: \"reason-gone\" is not a phishing reason";
        // The file's language is taken from its base name. "english" is none of the game's
        // languages, so the e-mail cannot match it.
        QTest::newRow("e-mails in a file named after no language")
            << Break([](const CatalogueFolder &f) { f.writeKind("english.json", "emails", { email("en-1", "en") }); })
            << "english.json"
            << "$.documents[0].language: \"en-1\" is not in the file's language \"english\"";
    }

    void validateChecksOneFileWithTheBuiltInCatalogue()
    {
        QFETCH(Break, writeIt);
        QFETCH(QString, file);
        QFETCH(QString, problem);

        CatalogueFolder folder;
        writeIt(folder);
        // QDir::filePath returns an absolute path unchanged. Bundled rows keep their own path, and
        // the other rows are placed inside the temporary folder.
        const QString path = QDir(folder.path()).filePath(file);
        const Outcome o = runTool({ "catalogue", "validate", path });
        if (problem.isEmpty()) {
            QVERIFY2(o.status == 0, qPrintable(o.err));
            QCOMPARE(o.out.trimmed(), path + ": valid.");
        } else {
            QCOMPARE(o.status, 1);
            // The error must start with the file path and the row's problem, and the one-problem
            // verdict must follow.
            QVERIFY2(o.err.startsWith(path + ": " + problem), qPrintable(o.err));
            QVERIFY2(o.err.contains(path + ": 1 problem; not valid."), qPrintable(o.err));
        }
    }

    void validateReportsAMissingPath()
    {
        // A path that does not exist fails with status 1 and a single line naming it.
        const Outcome o = runTool({ "catalogue", "validate", "/no/such/catalogue" });
        QCOMPARE(o.status, 1);
        QCOMPARE(o.err.trimmed(), QStringLiteral("/no/such/catalogue: no such file or folder"));
    }

    void statsOnTheBundledCatalogueMeetTheCounts()
    {
        // Runs the real executable so the figures come from the shipped catalogue.
        const Outcome o = runExecutable({ "catalogue", "stats", bundled });
        QVERIFY2(o.status == 0, qPrintable(o.err));

        // "en  English   42   26   16   61.9 %"
        static const QRegularExpression languageRow(
            R"(^([a-z]{2})  \w+ +(\d+) +(\d+) +(\d+) +([\d.]+) %$)", QRegularExpression::MultilineOption);
        QMap<QString, int> emails;
        for (auto it = languageRow.globalMatch(o.out); it.hasNext();) {
            const auto m = it.next();
            emails.insert(m.captured(1), m.captured(2).toInt());
            // Phishing and legitimate counts must add up to the language's total.
            QCOMPARE(m.captured(3).toInt() + m.captured(4).toInt(), m.captured(2).toInt());
        }
        // One row for each of the ten languages. English must have at least 40 e-mails and each
        // language at least 15.
        QCOMPARE(emails.size(), 10);
        QVERIFY(emails.value("en") >= 40);
        for (const QString &language : emails.keys())
            QVERIFY2(emails.value(language) >= 15, qPrintable(language));

        // "All languages" starts with capitals, so it is matched on its own. Its phishing share
        // must lie between 55 % and 65 %.
        const auto total = QRegularExpression(
            R"(^All languages +(\d+) +(\d+) +(\d+) +([\d.]+) %$)", QRegularExpression::MultilineOption)
                               .match(o.out);
        QVERIFY2(total.hasMatch(), qPrintable(o.out));
        QVERIFY(total.captured(4).toDouble() >= 55.0 && total.captured(4).toDouble() <= 65.0);

        // All 13 types, 8 zones and 37 reasons must be covered, and no type may be flagged "(too
        // few)".
        QVERIFY2(o.out.contains("Phishing types: 13 of 13 shown by at least 2 English e-mails"), qPrintable(o.out));
        QVERIFY(!o.out.contains("(too few)"));
        QVERIFY2(o.out.contains("Problem zones: 8 of 8 used"), qPrintable(o.out));
        QVERIFY(o.out.contains("Phishing reasons: 37 of 37 used"));

        // Every language on its own shows each type at least 4 times and each reason twice.
        static const QRegularExpression coverageRow(
            R"(^([a-z]{2})  \w+ +(\d+) of (\d+) +(\d+) of (\d+)$)", QRegularExpression::MultilineOption);
        int languages = 0;
        for (auto it = coverageRow.globalMatch(o.out); it.hasNext(); ++languages) {
            const auto m = it.next();
            QCOMPARE(m.captured(2), m.captured(3));
            QCOMPARE(m.captured(4), m.captured(5));
        }
        QCOMPARE(languages, 10);
    }

    void statsCountASmallCatalogueExactly()
    {
        CatalogueFolder folder;
        writeValid(folder);
        // Listing a zone twice does not make it count twice.
        folder.writeKind("emails/fr.json", "emails",
            { with(with(email("fr-1", "fr"), "problemZones", DocList { "Subject", "Subject" }), "difficulty", 3) });
        folder.writeKind("emails/en.json", "emails",
            { with(email("en-1", "en"), "difficulty", 2), with(email("en-2", "en", false), "difficulty", 1) });
        const Outcome o = runTool({ "catalogue", "stats", folder.path() });
        QVERIFY2(o.status == 0, qPrintable(o.err));
        const QStringList lines = o.out.split(u'\n');
        // Finds the first line starting with `start` and collapses its runs of spaces, so column
        // widths do not matter. If there is no such line, it returns an empty string.
        auto line = [&](const QString &start) {
            const QStringList found = lines.filter(QRegularExpression("^" + QRegularExpression::escape(start)));
            return found.isEmpty() ? QString() : found.first().simplified();
        };
        // English has 2 e-mails, 1 phishing and 1 legitimate, so 50.0 %. German has no e-mails and
        // shows "-" in place of a share. In total, 2 of 3 are phishing: 66.7 %.
        QCOMPARE(line("en  English"), QStringLiteral("en English 2 1 1 50.0 %"));
        QCOMPARE(line("fr  French"), QStringLiteral("fr French 1 1 0 100.0 %"));
        QCOMPARE(line("de  German"), QStringLiteral("de German 0 0 0 -"));
        QCOMPARE(line("All languages"), QStringLiteral("All languages 3 2 1 66.7 %"));
        // Difficulty: easy, medium, hard, not given.
        const qsizetype difficulty = lines.indexOf(lines.filter(QRegularExpression("^Difficulty ")).value(0));
        QVERIFY2(difficulty > 0, qPrintable(o.out));
        const QStringList table = lines.mid(difficulty);
        auto difficultyLine = [&](const QString &start) {
            return table.filter(QRegularExpression("^" + QRegularExpression::escape(start))).value(0).simplified();
        };
        // English: en-2 easy and en-1 medium. French: fr-1 hard. None lacks a difficulty, so "Not
        // given" is 0 everywhere.
        QCOMPARE(difficultyLine("Difficulty"), QStringLiteral("Difficulty 1 easy 2 medium 3 hard Not given"));
        QCOMPARE(difficultyLine("en  English"), QStringLiteral("en English 1 1 0 0"));
        QCOMPARE(difficultyLine("fr  French"), QStringLiteral("fr French 0 0 1 0"));
        QCOMPARE(difficultyLine("de  German"), QStringLiteral("de German 0 0 0 0"));
        QCOMPARE(difficultyLine("All languages"), QStringLiteral("All languages 1 1 1 0"));
        // type-banking-scams is in en-1 (en-2 is legitimate) and fr-1: one English e-mail and two
        // in all. That is below the two English e-mails required, so it is flagged and no type
        // meets the bar.
        QCOMPARE(
            line("  type-banking-scams"), QStringLiteral("type-banking-scams 1 English e-mail, 2 in all (too few)"));
        QCOMPARE(
            line("Phishing types:"), QStringLiteral("Phishing types: 0 of 13 shown by at least 2 English e-mails"));
        // Only reason-urgent-subject is used.
        QCOMPARE(line("Phishing reasons:"), QStringLiteral("Phishing reasons: 1 of 37 used"));
        // Subject counts en-1 and fr-1 once each, although fr-1 lists it twice.
        QCOMPARE(line("  Subject"), QStringLiteral("Subject 2 e-mails"));
        QCOMPARE(line("Problem zones:"), QStringLiteral("Problem zones: 1 of 8 used"));
        // Takes the coverage section from its header onward. English has one phishing e-mail,
        // which is not enough for any type or reason to reach the per-language bar.
        const QStringList coverage = lines.mid(lines.indexOf(lines.filter(QRegularExpression("^Coverage ")).value(0)));
        QCOMPARE(coverage.filter(QRegularExpression("^en  English")).value(0).simplified(),
            QStringLiteral("en English 0 of 13 0 of 37"));
        // French gets a gap line naming the type and how many of its e-mails show it.
        QVERIFY2(coverage.contains(QStringLiteral("  fr  type type-banking-scams 1 e-mail")), qPrintable(o.out));
        QVERIFY2(!coverage.join(u'\n').contains(QStringLiteral("  de  ")), qPrintable(o.out)); // no e-mails, no gaps
    }

    void statsOfABrokenCatalogueSayTheyAreIncomplete()
    {
        // One e-mail file is unreadable. stats still prints the table from what it could read,
        // exits with 1 and warns on standard error.
        CatalogueFolder folder;
        writeValid(folder);
        folder.writeRaw("emails/fr.json", "{oops");
        const Outcome o = runTool({ "catalogue", "stats", folder.path() });
        QCOMPARE(o.status, 1);
        QVERIFY(o.out.contains("All languages"));
        QVERIFY2(o.err.contains("these counts leave out what could not be read"), qPrintable(o.err));
        QVERIFY2(o.err.contains("Run \"hookwarden-admin catalogue validate "), qPrintable(o.err));
    }

    void importDryRunChangesNothingThenImportLeavesPlayersAlone()
    {
        // The store is seeded with a player, an answer and a stale e-mail old-1 that the catalogue
        // does not hold. The block closes the database before the snapshot is taken.
        CatalogueFolder folder;
        writeValid(folder);
        QTemporaryDir dir;
        const QString store = dir.filePath("store.sqlite");
        {
            LocalFirestoreDB db(store);
            db.put("users", "p1", userDoc("p1", 2, 80.0));
            QVERIFY(db.submitAnAnswer(answer("a1", "p1", 2)));
            db.put("emails", "old-1", email("old-1", "en"));
        }
        const QString before = snapshot(store);

        // A dry run must report the differences and leave the store byte-for-byte the same in
        // content: the snapshot taken before still matches.
        const Outcome dry = runTool({ "catalogue", "import", folder.path(), "--dry-run", "--store", store });
        QVERIFY2(dry.status == 0, qPrintable(dry.err));
        QVERIFY2(dry.out.contains("Nothing was written."), qPrintable(dry.out));
        // The three catalogue e-mails are new, and old-1 is to be removed because the catalogue
        // does not hold it.
        QVERIFY(dry.out.contains("E-mails: 3 to add, 0 to change, 1 to remove, 0 unchanged"));
        QVERIFY(dry.out.contains("  to add: en-1, en-2, fr-1\n"));
        QVERIFY(dry.out.contains("  to remove: old-1\n"));
        QVERIFY(dry.out.contains("Phishing types: 13 to add"));
        QCOMPARE(snapshot(store), before);

        const Outcome real = runTool({ "catalogue", "import", folder.path(), "--store", store });
        QVERIFY2(real.status == 0, qPrintable(real.err));
        // The store held e-mails but no catalogue version, so the report calls it a store that
        // held no catalogue.
        QVERIFY2(real.out.contains("Imported catalogue version 1 into " + store + ", which held no catalogue."),
            qPrintable(real.out));
        QVERIFY(real.out.contains("  removed: old-1\n"));
        {
            LocalFirestoreDB db(store);
            // E-mails now match the catalogue exactly, and the reasons match the bundled file. The
            // player and the answer are unchanged, so the import replaces only catalogue
            // collections.
            QCOMPARE(db.documents("emails").size(), 3);
            QVERIFY(!db.document("emails", "old-1"));
            QCOMPARE(db.documents("phishingReasons").size(), bundledDocuments("phishing_reasons.json").size());
            QCOMPARE(db.document("users", "p1"), std::optional<DocMap>(userDoc("p1", 2, 80.0)));
            QCOMPARE(db.document("answers", "a1"), std::optional<DocMap>(answer("a1", "p1", 2).toMap()));
        }

        // The same version again: nothing to do, and said so.
        const QString imported = snapshot(store);
        // Importing the same version again is skipped with status 0. The message points to
        // --force, and the snapshot shows nothing was written.
        const Outcome again = runTool({ "catalogue", "import", folder.path(), "--store", store });
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains("already holds catalogue version 1") && again.out.contains("--force"),
            qPrintable(again.out));
        QCOMPARE(snapshot(store), imported);
    }

    void importRefusesAndChangesNothing_data()
    {
        QTest::addColumn<Break>("breakIt");
        QTest::addColumn<QString>("path"); // relative to the catalogue folder
        QTest::addColumn<QString>("storeHolds"); // "store", "text" (not a store) or "newer" (a newer game's)
        QTest::addColumn<QString>("says");

        const Break none = [](const CatalogueFolder &) {};
        // Each row makes import refuse. It gives the break, a path inside the folder (empty means
        // the folder itself), what the store file holds beforehand and a piece of the error.
        QTest::newRow("invalid catalogue")
            << writeEnglish({ with(email("en-1", "en"), "problemZones", DocList { "Subjet" }) }) << QString() << "store"
            << "$.documents[0].problemZones[0]: \"Subjet\" is not one of the eight problem zones";
        // The second value of a key once replaced the first: one e-mail deleted, another added.
        QTest::newRow("identifier given twice")
            << writeEnglishWithText(email("en-1", "en"), email("en-2", "en"), R"(, "emailId": "kept-1")") << QString()
            << "store"
            << "$.documents[1].emailId: invalid JSON at byte";
        // Single-byte characters with no wrapping, so the body is exactly maxBodyBytes + 1 bytes.
        QTest::newRow("e-mail body too large")
            << writeEnglish({ with(email("en-1", "en"), "html", QString(EmailHtml::maxBodyBytes + 1, u'x')) })
            << QString() << "store"
            << "$.documents[0].html: is " + QString::number(EmailHtml::maxBodyBytes + 1) + " bytes long";
        // A path to one e-mail file, where import needs a whole catalogue folder.
        QTest::newRow("one file, not a catalogue") << none << "emails/en.json"
                                                   << "store"
                                                   << "not a catalogue folder";
        // The store path holds plain text. The tool must leave it as it is, not replace it.
        QTest::newRow("store file that is no store") << none << QString() << "text"
                                                     << "it was left as it is";
        // The store's user_version is raised to 99. The row expects the tool to treat that as a
        // store of a newer game and refuse it.
        QTest::newRow("store of a newer game") << none << QString() << "newer"
                                               << "newer version of the game";
    }

    void importRefusesAndChangesNothing()
    {
        QFETCH(Break, breakIt);
        QFETCH(QString, path);
        QFETCH(QString, storeHolds);
        QFETCH(QString, says);

        CatalogueFolder folder;
        writeValid(folder);
        breakIt(folder);
        QTemporaryDir dir;
        const QString store = dir.filePath("store.sqlite");
        if (storeHolds == u"text") {
            // Writes plain text where the store should be.
            QFile f(store);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("notes of the organisation\n");
        } else {
            {
                // The inner block closes the database before user_version is changed and before
                // the file's bytes are read.
                LocalFirestoreDB db(store);
                db.put("emails", "kept-1", email("kept-1", "en"));
            }
            if (storeHolds == u"newer")
                SqliteConnection(store).exec("PRAGMA user_version = 99");
        }
        // The raw bytes are compared, not a snapshot. Opening the file as a store to read it could
        // itself change it.
        const QByteArray before = bytesOf(store);

        const Outcome o = runTool({ "catalogue", "import", QDir(folder.path()).filePath(path), "--store", store });
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(says), qPrintable(o.err));
        QVERIFY2(o.err.contains("Nothing was imported."), qPrintable(o.err));
        QCOMPARE(bytesOf(store), before);
        // Nothing was set aside or made beside it either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QRegularExpression("^store\\.sqlite(\\.unusable.*)?$")),
            QStringList { "store.sqlite" });
    }

    void withoutAStoreNothingIsMade()
    {
        CatalogueFolder folder;
        writeValid(folder);
        QTemporaryDir dir;
        const QString store = dir.filePath("store.sqlite");

        // A dry run against a missing store says an import would create one, and still lists the
        // changes.
        const Outcome dry = runTool({ "catalogue", "import", folder.path(), "--dry-run", "--store", store });
        QVERIFY2(dry.status == 0, qPrintable(dry.err));
        QVERIFY(dry.out.contains("There is no store at " + store + " yet; an import would make one."));
        QVERIFY(dry.out.contains("  to add: en-1, en-2, fr-1\n"));

        // reset-password needs an existing store and must fail without creating one.
        const Outcome reset
            = runTool({ "reset-password", "alex@example.com", "CODE", "--store", store }, "Another-Pass-9\n");
        QCOMPARE(reset.status, 1);
        QVERIFY(reset.err.contains("There is no store at " + store));

        // The folder holds no files at all, hidden ones included. Neither command created the
        // store or anything beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {});
    }

    // The same import runs once with standard error presented as a terminal and once as a pipe or
    // file.
    void progressShowsOnATerminalOnly_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("terminal") << true;
        QTest::newRow("pipe or log file") << false;
    }

    void progressShowsOnATerminalOnly()
    {
        QFETCH(bool, terminal);
        CatalogueFolder folder;
        writeValid(folder);
        QTemporaryDir dir;
        const Outcome o
            = runTool({ "catalogue", "import", folder.path(), "--store", dir.filePath("store.sqlite") }, {}, terminal);
        QVERIFY2(o.status == 0, qPrintable(o.err));
        if (terminal) {
            // On a terminal the progress bar is redrawn after a carriage return. It must end with
            // a newline so that later output starts on a fresh line.
            QVERIFY2(o.err.contains("\rImporting [##############################] 100 %"), qPrintable(o.err));
            QVERIFY(o.err.endsWith(u'\n'));
        } else {
            // Without a terminal, a successful import writes nothing to standard error.
            QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        }
    }

    void resetPasswordRefusals_data()
    {
        QTest::addColumn<bool>("rightCode");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("says");

        // The tool rejects a wrong code and a weak password. It treats no input at all
        // (end-of-file) and an empty line alike, as no password given.
        QTest::newRow("wrong code") << false << QByteArray("Another-Pass-9\n") << "The code is wrong or has expired";
        QTest::newRow("too weak") << true << QByteArray("abc12\n") << "too weak";
        QTest::newRow("no password") << true << QByteArray() << "No new password was given";
        QTest::newRow("empty line") << true << QByteArray("\n") << "No new password was given";
    }

    void resetPasswordRefusals()
    {
        QFETCH(bool, rightCode);
        QFETCH(QByteArray, input);
        QFETCH(QString, says);

        const AccountFixture account;
        // WRONGCODE123 is simply a code the fixture never issued.
        const Outcome o = account.reset(rightCode ? account.code : QStringLiteral("WRONGCODE123"), input);
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(says) && o.err.contains("not changed"), qPrintable(o.err));
        // Whatever password was typed must never be echoed on either stream.
        const QString typed = QString::fromUtf8(input).trimmed();
        if (!typed.isEmpty())
            QVERIFY(!o.out.contains(typed) && !o.err.contains(typed));
        QVERIFY(account.signsInWith(oldPassword));
        // A refusal does not use up the code.
        QCOMPARE(account.reset(account.code, newPassword.toUtf8() + '\n').status, 0);
    }

    void resetPasswordSetsTheNewPasswordOnce()
    {
        const AccountFixture account;
        // The game on this machine remembers a player of another store.
        localstore::setValue("signedInUid", "uid-of-another-store");

        // The line ends in "\r\n". Signing in with newPassword below shows the carriage return did
        // not become part of the password.
        const Outcome o = account.reset(account.code, newPassword.toUtf8() + "\r\n");
        QVERIFY2(o.status == 0, qPrintable(o.err));
        QCOMPARE(o.out.trimmed(), "The password of alex@example.com has been changed; the code cannot be used again.");
        QVERIFY(!o.out.contains(newPassword) && !o.err.contains(newPassword));
        QCOMPARE(localstore::value("signedInUid").toString(), QStringLiteral("uid-of-another-store"));

        QVERIFY(account.signsInWith(newPassword));
        QVERIFY(!account.signsInWith(oldPassword));
        // Once used, the code is refused, and the password stays the one it set.
        const Outcome again = account.reset(account.code, "Third-Pass-9\n");
        QCOMPARE(again.status, 1);
        QVERIFY(account.signsInWith(newPassword));
    }

    void resetPasswordReadsStandardInputOfTheExecutable()
    {
        const AccountFixture account;
        // The same reset through the real executable, with the password fed on its standard input.
        const Outcome o = runExecutable(
            { "reset-password", account.address, account.code, "--store", account.store }, newPassword.toUtf8() + '\n');
        QVERIFY2(o.status == 0, qPrintable(o.err));
        QVERIFY(!o.out.contains(newPassword) && !o.err.contains(newPassword));
        QVERIFY(account.signsInWith(newPassword));
    }
};

// Runs the tests with a non-GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(TestAdminTool)
#include "tst_admin_tool.moc"
