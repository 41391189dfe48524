// The checks of the account forms: what each accepts and the message it gives otherwise.
#include "controllers/validator.h"
#include "i18n/catalogue_translator.h"
#include "i18n/localization.h"

#include <QCoreApplication>
#include <QTest>

using namespace hw;

namespace {

// Adds one data row tagged "check: tag", for example "email: empty". The check name also travels
// as a column so that checks() can call the validator method of that name.
void row(const char *check, const char *tag, const QString &text, bool accepted)
{
    QTest::addRow("%s: %s", check, tag) << QString::fromLatin1(check) << text << accepted;
}

} // namespace

class TestValidator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The catalogue translator must be set to English and installed before any message is
        // compared, because the expected texts in the tests below are the English ones.
        translator_.setLocale(QLocale(QStringLiteral("en")));
        QCoreApplication::installTranslator(&translator_);
    }

    // Each row gives a validator method by name, the text typed and whether it passes. A check
    // passes when it returns an empty message.
    void checks_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        // The email rows fix the edges: blanks around the address are ignored. A last label of two
        // letters (io) or three (com) passes, while one or six letters fails.
        row("email", "dots and hyphens, three labels", QStringLiteral("anna.lee-smith@mail.example.com"), true);
        row("email", "underscore and digits", QStringLiteral("a_1@x.io"), true);
        row("email", "blanks around", QStringLiteral("  anna@example.com \t"), true);
        row("email", "plus sign", QStringLiteral("anna+news@example.com"), false);
        row("email", "comma is no dot", QStringLiteral("anna,lee@example.com"), false);
        row("email", "last label of six", QStringLiteral("anna@example.museum"), false);
        row("email", "last label of one", QStringLiteral("anna@example.c"), false);
        row("email", "domain without a dot", QStringLiteral("anna@localhost"), false);
        row("email", "no at sign", QStringLiteral("anna.example.com"), false);
        row("email", "letter outside ASCII", QString::fromUtf8("jos\u00e9@example.com"), false);
        row("email", "empty", QStringLiteral(""), false);

        // Blanks around a password are trimmed before its length is counted. So "  Abcde1  " is
        // ten characters as typed but only seven once trimmed, and it is refused.
        row("password", "upper, six lower, digit", QStringLiteral("Abcdefg1"), true);
        row("password", "blanks around", QStringLiteral("  Abcdefg1  "), true);
        row("password", "no special character needed", QStringLiteral("Zz345678"), true);
        row("password", "without upper case", QStringLiteral("abcdefg1"), false);
        row("password", "without lower case", QStringLiteral("ABCDEFG1"), false);
        row("password", "without digit", QStringLiteral("Abcdefgh"), false);
        row("password", "seven characters", QStringLiteral("Abcdef1"), false);
        row("password", "blanks do not count", QStringLiteral("  Abcde1  "), false);

        // A name's first character decides it. A letter passes, but a hyphen, an exclamation mark
        // or a letter outside ASCII fails; later characters such as "!" are allowed.
        row("name", "hyphenated first name", QStringLiteral("Anne-Marie"), true);
        row("name", "followed by an exclamation mark", QStringLiteral("Bob!"), true);
        row("name", "first and last name", QStringLiteral("Ada Lovelace"), true);
        row("name", "empty", QStringLiteral(""), false);
        row("name", "blanks only", QStringLiteral("   "), false);
        row("name", "lone hyphen", QStringLiteral("-"), false);
        row("name", "starts with an exclamation mark", QStringLiteral("!Bob"), false);
        row("name", "starts outside ASCII", QString::fromUtf8("\u00c9lodie"), false);

        // notEmpty trims the outer blanks but refuses a blank inside the text.
        row("notEmpty", "one word", QStringLiteral("secret"), true);
        row("notEmpty", "blanks around", QStringLiteral("  secret  "), true);
        row("notEmpty", "blank between two words", QStringLiteral("open sesame"), false);
        row("notEmpty", "empty", QStringLiteral(""), false);
        row("notEmpty", "tab only", QStringLiteral("\t"), false);
    }

    void checks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, accepted);

        // The method is looked up by name on validator_ at run time. A misspelt check name makes
        // invokeMethod return false, so the row fails instead of passing silently.
        QString message;
        QVERIFY(QMetaObject::invokeMethod(
            &validator_, check.toLatin1().constData(), Q_RETURN_ARG(QString, message), Q_ARG(QString, text)));
        // An accepted text must give an empty message.
        if (accepted)
            QCOMPARE(message, QString());
        else
            QVERIFY2(!message.isEmpty(), qPrintable(check + QStringLiteral(" accepted ") + text));
    }

    void messagesAreTheTranslatedTexts()
    {
        // These texts come out in English only because initTestCase installed the translator with
        // the "en" locale.
        QCOMPARE(Validator::email(QStringLiteral("x")), QStringLiteral("Please enter a valid email address."));
        QCOMPARE(Validator::notEmpty(QString()), QStringLiteral("This is a required field."));
        // The password message names exactly the rule the check applies: no special character.
        QCOMPARE(Validator::password(QStringLiteral("x")),
            QStringLiteral("Password must be at least 8 characters long and contain an uppercase letter, a lowercase "
                           "letter and a digit"));
    }

    void nameMessageQuotesTheTextAsTyped()
    {
        // The typed text "  -  " is refused. The message appends it untrimmed, with its blanks
        // kept.
        const QString typed = QStringLiteral("  -  ");
        QCOMPARE(Validator::name(typed),
            hw::tr(QStringLiteral("validator.name")) + QStringLiteral(" - Enter value: ") + typed);
        // This proves the key resolved to catalogue text, rather than the message merely echoing
        // whatever tr returned.
        QVERIFY(hw::tr(QStringLiteral("validator.name")).startsWith(QStringLiteral("A name must")));
    }

private:
    // The translator is a member so it outlives every test after being installed.
    CatalogueTranslator translator_ { Localization::instance() };
    Validator validator_;
};

// This provides the QCoreApplication that installTranslator and invokeMethod need.
QTEST_GUILESS_MAIN(TestValidator)
#include "tst_validator.moc"
