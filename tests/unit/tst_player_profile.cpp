// The player-profile substitution: an e-mail shown as if it had been sent to the player.
#include "core/debug_log.h"
#include "game/player_profile.h"

#include <QTest>

using namespace hw;

namespace {

// The recipient appears in five forms: the name as written, the address, and the address's local
// part, the name with a dot and the name with a space in capitals and in lower case. Every
// registered-profile row measures its result against these forms.
const QString storedText = QStringLiteral("Dear Alex Morgan, we wrote to alex.morgan@example.com. "
                                          "User ALEX.MORGAN, ALEX MORGAN, alex morgan.");

From recipient(std::optional<QString> email, std::optional<QString> name)
{
    return From { std::move(email), std::move(name) };
}

// Only the id and the recipient list are set; nothing else in the e-mail affects the substitution.
EmailModel emailTo(std::vector<From> to)
{
    EmailModel e;
    e.emailId = QStringLiteral("e1");
    e.to = std::move(to);
    return e;
}

// Every row is played by the same registered identity. Only the chosen profile, and in some rows
// the custom identity, name or address, differ.
UserModel player(const QString &profile)
{
    UserModel u;
    u.uid = QStringLiteral("u1");
    u.name = QStringLiteral("Sam Lee");
    u.email = QStringLiteral("sam.lee@corp.example");
    u.playerProfile = profile;
    return u;
}

} // namespace

// QTest columns and QFETCH can carry these types only once they are declared as metatypes.
Q_DECLARE_METATYPE(hw::EmailModel)
Q_DECLARE_METATYPE(hw::UserModel)

class TestPlayerProfile : public QObject {
    Q_OBJECT
private slots:
    void apply_data()
    {
        QTest::addColumn<EmailModel>("email");
        QTest::addColumn<UserModel>("user");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const EmailModel alex = emailTo({ recipient("alex.morgan@example.com", "Alex Morgan") });
        const QString addressedToSam = QStringLiteral("Dear Sam Lee, we wrote to sam.lee@corp.example. "
                                                      "User SAM.LEE, SAM LEE, sam lee.");

        QTest::newRow("template shows the e-mail as stored")
            << alex << player(PlayerProfile::emailTemplate) << storedText << storedText;
        QTest::newRow("an unknown profile shows it as stored")
            << alex << player("something_else") << storedText << storedText;
        QTest::newRow("registered: name, address and user name in every case form")
            << alex << player(PlayerProfile::registeredEmail) << storedText << addressedToSam;

        UserModel custom = player(PlayerProfile::customProfile);
        custom.customProfile = CustomProfile { QStringLiteral("Robin Vale"), QStringLiteral("robin@made-up.example") };
        // The custom identity's own local part, "robin", takes the place of the stored local part
        // "alex.morgan".
        QTest::newRow("custom profile uses the made-up identity")
            << alex << custom << QStringLiteral("Hi Alex Morgan (alex.morgan@example.com), alex.morgan")
            << QStringLiteral("Hi Robin Vale (robin@made-up.example), robin");
        QTest::newRow("custom profile never filled in: shown as stored")
            << alex << player(PlayerProfile::customProfile) << storedText << storedText;

        // Without a usable first-recipient address nothing is replaced, not even a recipient name
        // that is present.
        QTest::newRow("no recipients: nothing replaced")
            << emailTo({}) << player(PlayerProfile::registeredEmail) << storedText << storedText;
        QTest::newRow("first recipient without an address: nothing replaced")
            << emailTo({ recipient(std::nullopt, "Alex Morgan") }) << player(PlayerProfile::registeredEmail)
            << storedText << storedText;
        QTest::newRow("first recipient with an empty address: nothing replaced")
            << emailTo({ recipient(QString(), "Alex Morgan") }) << player(PlayerProfile::registeredEmail) << storedText
            << storedText;
        // With no name, "Dear Alex Morgan" stays as it is; only the address and its local part are
        // swapped.
        QTest::newRow("recipient without a name: address and user name only")
            << emailTo({ recipient("alex.morgan@example.com", std::nullopt) }) << player(PlayerProfile::registeredEmail)
            << QStringLiteral("Dear Alex Morgan, alex.morgan@example.com, alex.morgan")
            << QStringLiteral("Dear Alex Morgan, sam.lee@corp.example, sam.lee");
        // An empty name gives an empty pattern, and replaceAll replaces nothing for that, so
        // "Alex" survives.
        QTest::newRow("recipient with an empty name: the name is not replaced")
            << emailTo({ recipient("alex.morgan@example.com", QString()) }) << player(PlayerProfile::registeredEmail)
            << QStringLiteral("Dear Alex, alex.morgan@example.com")
            << QStringLiteral("Dear Alex, sam.lee@corp.example");
        // Kim's name and address stay, because only the first recipient is the player.
        QTest::newRow("only the first recipient is the player")
            << emailTo({ recipient("alex.morgan@example.com", "Alex Morgan"), recipient("kim@example.com", "Kim") })
            << player(PlayerProfile::registeredEmail) << QStringLiteral("Alex Morgan and Kim (kim@example.com)")
            << QStringLiteral("Sam Lee and Kim (kim@example.com)");

        // The player's own address starts with the stored user name: it must not be rewritten
        // again by the user-name step.
        UserModel alexSmith = player(PlayerProfile::registeredEmail);
        alexSmith.name = QStringLiteral("alex smith");
        alexSmith.email = QStringLiteral("alex.smith@corp.example");
        // Name, address local part and user name here are all "alex". The expected text shows that
        // each occurrence is rewritten once: "login alex" becomes "alex smith", never "alex smith"
        // turned into "alex.smith smith".
        QTest::newRow("a replacement is never replaced again")
            << emailTo({ recipient("alex@example.com", "alex") }) << alexSmith
            << QStringLiteral("Hello alex, alex@example.com, login alex")
            << QStringLiteral("Hello alex smith, alex.smith@corp.example, login alex smith");
    }

    void apply()
    {
        QFETCH(EmailModel, email);
        QFETCH(UserModel, user);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Without a target argument, apply produces plain text, as the second check in
        // htmlReplacementsAreEscaped shows.
        QCOMPARE(PlayerProfile::apply(text, email, user), expected);
    }

    void htmlReplacementsAreEscaped()
    {
        UserModel user = player(PlayerProfile::registeredEmail);
        user.name = QStringLiteral("Lee <IT> & Co");
        const EmailModel email = emailTo({ recipient("alex.morgan@example.com", "Alex Morgan") });
        // With the Html target the inserted name is escaped, while the markup already in the
        // stored body is left untouched.
        QCOMPARE(
            PlayerProfile::apply(QStringLiteral("<p>Dear Alex Morgan,</p>"), email, user, PlayerProfile::Target::Html),
            QStringLiteral("<p>Dear Lee &lt;IT&gt; &amp; Co,</p>"));
        QCOMPARE(PlayerProfile::apply(QStringLiteral("Dear Alex Morgan"), email, user),
            QStringLiteral("Dear Lee <IT> & Co"));
    }

    void customProfileWritesItsLogLine()
    {
        // The capture collects log lines from its creation on, so each check sees only what apply
        // wrote.
        LogCapture log;
        UserModel user = player(PlayerProfile::customProfile);
        user.customProfile = CustomProfile { QStringLiteral("Robin Vale"), QStringLiteral("robin@made-up.example") };
        PlayerProfile::apply(storedText, emailTo({ recipient("alex.morgan@example.com", "Alex Morgan") }), user);
        // The custom profile logs the address, name and user name it substitutes.
        QVERIFY(log.contains(QStringLiteral("robin@made-up.example, Robin Vale, robin")));

        log.clear();
        PlayerProfile::apply(storedText, emailTo({ recipient("alex.morgan@example.com", "Alex Morgan") }),
            player(PlayerProfile::registeredEmail));
        // The registered profile writes no log line.
        QVERIFY(log.lines().isEmpty());
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        // Traced: "Jo" as written becomes "Kim", all-caps "JO" becomes "KIM", lower "jo" becomes
        // "kim", and mixed "jO" matches none of the three forms and stays.
        QTest::newRow("as written, upper and lower case") << "Jo JO jo jO"
                                                          << "Jo"
                                                          << "Kim"
                                                          << "Kim KIM kim jO";
        QTest::newRow("empty pattern replaces nothing") << "abc"
                                                        << ""
                                                        << "X"
                                                        << "abc";
        // Traced: "ab" becomes "abab" and "AB" becomes "ABAB". The inserted text is not searched
        // again, so the result does not keep growing.
        QTest::newRow("a replacement holding the pattern") << "ab AB"
                                                           << "ab"
                                                           << "abab"
                                                           << "abab ABAB";
        // The first pass gives "alex morgan". The lower-case pass must not find the "alex" inside
        // that result, or it would give "alex morgan morgan".
        QTest::newRow("lower-case replacement is not replaced again") << "alex"
                                                                      << "alex"
                                                                      << "alex morgan"
                                                                      << "alex morgan";
    }

    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        QCOMPARE(PlayerProfile::replaceAll(text, from, to), expected);
    }

    void localPart()
    {
        // The local part is everything before the first '@'. A string without '@' comes back
        // whole, and "a@b@c" is cut at the first '@'.
        QCOMPARE(PlayerProfile::localPart(QStringLiteral("alex.morgan@example.com")), QStringLiteral("alex.morgan"));
        QCOMPARE(PlayerProfile::localPart(QStringLiteral("postmaster")), QStringLiteral("postmaster"));
        QCOMPARE(PlayerProfile::localPart(QStringLiteral("a@b@c")), QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(TestPlayerProfile)
#include "tst_player_profile.moc"
