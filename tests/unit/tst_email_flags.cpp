// What "Show me" points out on an e-mail after an answer.
#include "game/email_flags.h"
#include "models/doc_json.h"

#include <QTest>

using namespace hw;

// Declared before the fixtures: moc reads the apostrophes of their JSON as character literals.
class TestEmailFlags : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an answer level (-1 for no answer) and the expected flag list in the form
    // produced by describe().
    void phishingFlagsAtEachLevel_data();
    void phishingFlagsAtEachLevel();
    void cluesPinToTheirFlags();
    void legitimateEmailsShowTheirSignsOfSafety();
    void malformedCluesDoNotCostTheEmail();
};

namespace {

using Kind = EmailFlag::Kind;

// Reference catalogue passed to emailFlags. The lookalike reason has no description, so its flag's
// description comes out empty. r-unused is not listed by the e-mail, so it gets no flag.
const std::vector<PhishingReason> reasons {
    { "r-urgent-subject", "Urgent subject", QString("Urgent subject description"), std::nullopt, "Subject" },
    { "r-lookalike-domain", "Lookalike domain", std::nullopt, std::nullopt, "Sender's information" },
    { "r-weird-link", "Weird link", QString("Weird link description"), std::nullopt, "Body" },
    { "r-urgent-body", "Urgent body", QString("Urgent body description"), std::nullopt, "Body" },
    { "r-unused", "Unused", std::nullopt, std::nullopt, "Footer" },
};
// Only t-spear is named by the e-mail, so t-clone never yields a flag.
const std::vector<PhishingType> types {
    { "t-spear", "Spear phishing", "Spear description", {} },
    { "t-clone", "Clone phishing", "Clone description", {} },
};

// A phishing e-mail as the catalogue stores it, clues included: its reasons come in
// another order than the zones, one zone has no reason, one id is unknown.
EmailModel phishingEmail()
{
    // Of the seven clues, the last three (empty text, numeric zone, non-map entry) are dropped
    // when the model is read; the duplicate stays in the model and is merged only when flags are
    // built.
    return EmailModel::fromMap(docjson::parse(R"({
        "emailId": "e1", "html": "<p>Act within 24 hours</p><a href=https://bad.example>Verify</a>",
        "problemZones": ["Body", "Subject", "Sender's information", "Attachment", "Other"],
        "reasons": ["r-weird-link", "r-urgent-subject", "r-no-such-reason", "r-lookalike-domain", "r-urgent-body"],
        "phishingTypes": ["t-spear", "t-no-such-type"],
        "attachments": [{"name": "invoice.pdf.exe"}],
        "clues": [
            {"zone": "Body", "reason": "r-urgent-body", "text": "within 24 hours"},
            {"zone": "Body", "reason": "r-weird-link", "text": "Verify"},
            {"zone": "Attachment", "text": "invoice.pdf.exe"},
            {"zone": "Body", "reason": "r-urgent-body", "text": "within 24 hours"},
            {"zone": "Body", "text": ""},
            {"zone": 3, "text": "not a zone"},
            "not a map"
        ]
    })")
                                   .toMap());
}

// The answer marks the Subject and Body zones, only the weird-link reason and the spear type. So
// which flags count as found depends on the level, which decides the questions answered.
AnswerModel answerAt(int level)
{
    AnswerModel a;
    a.emailId = QStringLiteral("e1");
    a.level = level;
    a.answer.isPhishingEmail = true;
    a.answer.problemZones = { "Subject", "Body" };
    a.answer.phishingReasons = { "r-weird-link" };
    a.answer.phishingTypes = { "t-spear" };
    return a;
}

// found is tri-state: nullopt prints "-", true prints "found", false prints "missed". Flags join
// with ", " in the order emailFlags returns them.
QString describe(const std::vector<EmailFlag> &flags)
{
    QStringList out;
    for (const EmailFlag &f : flags)
        out << f.zone + u'/' + f.title + u'='
                + (f.found ? (*f.found ? QStringLiteral("found") : QStringLiteral("missed")) : QStringLiteral("-"));
    return out.join(QStringLiteral(", "));
}

} // namespace

// Worked case at level 2: only r-weird-link was named, so Body/Weird link is found. Urgent body
// shares the Body zone but is missed. At level 1, zones alone decide, so both Body reasons and the
// Subject reason are found.
void TestEmailFlags::phishingFlagsAtEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");

    // Reader's order of zones; one flag per known reason, one for the zone without any, one
    // per known type; what was found follows the questions of the answer's level.
    QTest::newRow("no answer") << -1
                               << "Subject/Urgent subject=-, Sender's information/Lookalike domain=-, "
                                  "Body/Weird link=-, Body/Urgent body=-, Attachment/Attachment=-, "
                                  "Other/Spear phishing=-";
    // Level 0 asks only the verdict, so no flag is judged, the same as having no answer.
    QTest::newRow("level 0: the verdict only") << 0
                                               << "Subject/Urgent subject=-, Sender's information/Lookalike domain=-, "
                                                  "Body/Weird link=-, Body/Urgent body=-, Attachment/Attachment=-, "
                                                  "Other/Spear phishing=-";
    QTest::newRow("level 1: zones") << 1
                                    << "Subject/Urgent subject=found, Sender's information/Lookalike domain=missed, "
                                       "Body/Weird link=found, Body/Urgent body=found, Attachment/Attachment=missed, "
                                       "Other/Spear phishing=-";
    // The Attachment zone flag and the type flag are still unjudged or missed at this level; types
    // count only from level 3.
    QTest::newRow("level 2: reasons")
        << 2
        << "Subject/Urgent subject=missed, Sender's information/Lookalike domain=missed, "
           "Body/Weird link=found, Body/Urgent body=missed, Attachment/Attachment=missed, "
           "Other/Spear phishing=-";
    QTest::newRow("level 3: types too")
        << 3
        << "Subject/Urgent subject=missed, Sender's information/Lookalike domain=missed, "
           "Body/Weird link=found, Body/Urgent body=missed, Attachment/Attachment=missed, "
           "Other/Spear phishing=found";
}

void TestEmailFlags::phishingFlagsAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(QString, expected);
    // A negative level stands for "no answer" and becomes nullopt.
    const auto answer = level < 0 ? std::nullopt : std::optional(answerAt(level));
    const auto flags = emailFlags(phishingEmail(), reasons, types, answer);
    QCOMPARE(describe(flags), expected);
    // Names and descriptions are the knowledge base's keys; a reason without one has none.
    QCOMPARE(flags[0].description, QStringLiteral("Urgent subject description"));
    QCOMPARE(flags[1].description, QString());
    // Attachment has no reason of its own in the e-mail, so its flag is a zone flag titled after
    // the zone.
    QCOMPARE(flags[4].kind, Kind::Zone);
    QCOMPARE(flags[5].description, QStringLiteral("Spear description"));
}

void TestEmailFlags::cluesPinToTheirFlags()
{
    // Anchors come from clues alone, so they are filled even without an answer.
    const auto flags = emailFlags(phishingEmail(), reasons, types, std::nullopt);
    // Index 2 follows the reader's zone order (Subject, Sender's information, Body, ...), not the
    // e-mail's reason order, where r-weird-link comes first.
    QCOMPARE(flags[2].id, QStringLiteral("r-weird-link"));
    QCOMPARE(flags[2].anchors, QStringList { "Verify" });
    // Repeated clues once.
    QCOMPARE(flags[3].anchors, QStringList { "within 24 hours" });
    // A clue of a zone without a reason goes to that zone's flag.
    QCOMPARE(flags[4].anchors, QStringList { "invoice.pdf.exe" });
    // No clue names r-urgent-subject, so the Subject flag has no anchors.
    QCOMPARE(flags[0].anchors, QStringList {});

    // A clue in a zone with no flag yet makes one, in the zone's place.
    EmailModel email = phishingEmail();
    // Footer is not among the e-mail's problem zones. The expected list shows it placed between
    // Body and Attachment.
    email.clues.push_back({ "Footer", {}, "Unsubscribe here" });
    const auto more = emailFlags(email, reasons, types, std::nullopt);
    // Adding the Footer flag shifts the Attachment flag from index 4 to index 5.
    QCOMPARE(more.size(), flags.size() + 1);
    QCOMPARE(more[4].zone, QStringLiteral("Footer"));
    QCOMPARE(more[4].anchors, QStringList { "Unsubscribe here" });
    QCOMPARE(more[5].zone, QStringLiteral("Attachment"));
}

void TestEmailFlags::legitimateEmailsShowTheirSignsOfSafety()
{
    // Leaving isPhishingEmail unset and giving no problem zones makes every flag a safe-sign flag.
    EmailModel email;
    email.emailId = QStringLiteral("ok");
    email.html = QStringLiteral("<p>See <a href='https://shop.example'>your order</a></p>");
    email.clues = { { "Sender's information", {}, "orders@shop.example" }, { "Subject", {}, "Order 1234" } };
    // A level-3 answer is given, yet the describe() check shows every flag still unjudged: safe
    // signs are not scored.
    const auto withLinks = emailFlags(email, reasons, types, answerAt(3));
    QCOMPARE(describe(withLinks),
        QStringLiteral("Subject/show_me.safe_sign=-, Sender's information/show_me.safe_sign=-, "
                       "Body/show_me.safe_sign=-, Attachment/show_me.safe_sign=-"));
    // The description selects the safe-sign text: sender here, links because the html has an href,
    // noAttachment because attachments are empty.
    QCOMPARE(withLinks[1].description, safeSign::sender);
    QCOMPARE(withLinks[1].anchors, QStringList { "orders@shop.example" });
    QCOMPARE(withLinks[2].description, safeSign::links);
    QCOMPARE(withLinks[3].description, safeSign::noAttachment);
    for (const EmailFlag &f : withLinks)
        QCOMPARE(f.kind, Kind::Safe);

    // Resetting the html makes the plain text the body, which has no links.
    email.html.reset();
    email.text = QStringLiteral("No links here");
    email.clues.clear();
    email.attachments = std::vector<Attachment> { Attachment { QStringLiteral("agenda.pdf") } };
    const auto plain = emailFlags(email, reasons, types, std::nullopt);
    // With no clues, no links and one attachment, only two flags remain; the second carries the
    // attachment text.
    QCOMPARE(plain.size(), size_t(2));
    QCOMPARE(plain[1].description, safeSign::attachment);
}

void TestEmailFlags::malformedCluesDoNotCostTheEmail()
{
    const EmailModel email = phishingEmail();
    // Four of the seven raw clues survive parsing.
    QCOMPARE(email.clues.size(), size_t(4));
    // A clues field of the wrong kind is passed over like an unknown one.
    const EmailModel odd = EmailModel::fromMap(docjson::parse(R"({"emailId": "e2", "clues": "soon"})").toMap());
    // Fields other than clues are still read.
    QCOMPARE(odd.emailId, QStringLiteral("e2"));
    QVERIFY(odd.clues.empty());
}

// The tests need no GUI, so a core application suffices.
QTEST_GUILESS_MAIN(TestEmailFlags)
#include "tst_email_flags.moc"
