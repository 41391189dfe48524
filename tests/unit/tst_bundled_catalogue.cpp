// The catalogue the game ships keeps the promises its README makes: enough e-mails per
// language for a year of practice, every type and reason shown in every language, about
// six in ten e-mails phishing, a difficulty on each, and only addresses that can never
// reach a real mailbox or site.
#include "data/catalogue_import.h"
#include "i18n/languages.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace hw;

namespace {

// Gathers the text items of the list under key. A missing key, a value that is not a list, and
// items that are not text all add nothing, so an e-mail without "phishingTypes" yields an empty
// list and counts as not phishing.
QStringList texts(const DocMap &body, QStringView key)
{
    QStringList out;
    if (const DocValue *v = body.find(key); v && v->isList())
        for (const DocValue &item : v->toList())
            if (item.isText())
                out << item.toText();
    return out;
}

// Every host an e-mail names: in its addresses and anywhere in its bodies.
QStringList hostsOf(const DocMap &body)
{
    static const QRegularExpression host(
        QStringLiteral(R"((?:[a-z][a-z0-9+.-]*://|@)([A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+))"));
    // Top-level text fields and the text fields of maps inside lists are joined with newlines. A
    // newline is outside the host pattern, so no match runs from one field into the next. Texts
    // held directly in a list, and anything nested deeper, are not searched.
    QString all;
    for (const auto &[key, value] : body.entries()) {
        if (value.isText())
            all += value.toText() + u'\n';
        else if (value.isList())
            for (const DocValue &item : value.toList())
                if (item.isMap())
                    for (const auto &[k, v] : item.toMap().entries())
                        if (v.isText())
                            all += v.toText() + u'\n';
    }
    QStringList out;
    for (auto it = host.globalMatch(all); it.hasNext();)
        out << it.next().captured(1).toLower();
    return out;
}

bool isReservedHost(const QString &host)
{
    static const QRegularExpression reserved(
        QStringLiteral(R"((^|\.)(example|test|invalid|localhost)$|(^|\.)example\.(com|net|org)$)"
                       // the addresses set aside for documentation
                       R"(|^(192\.0\.2|198\.51\.100|203\.0\.113)\.\d+$)"));
    return reserved.match(host).hasMatch();
}

} // namespace

class TestBundledCatalogue : public QObject {
    Q_OBJECT

    Catalogue catalogue_;
    // Every type and reason identifier in the whole catalogue. Each language is measured against
    // all of them, so a type used in only one language fails the others.
    QSet<QString> typeIds_;
    QSet<QString> reasonIds_;

private slots:
    void initTestCase()
    {
        // The load errors are printed before the validity check, so a failing run shows which file
        // broke and why.
        catalogue_ = loadCatalogue(bundledCatalogueFolder());
        for (const CatalogueFileError &e : catalogue_.errors)
            qWarning("%s: %s", qPrintable(e.file), qPrintable(e.message));
        QVERIFY(catalogue_.isValid());
        for (const CatalogueDocument &d : catalogue_.documents) {
            if (d.collection == u"phishingTypes")
                typeIds_.insert(d.key);
            else if (d.collection == u"phishingReasons")
                reasonIds_.insert(d.key);
        }
        QVERIFY(!typeIds_.isEmpty());
        QVERIFY(!reasonIds_.isEmpty());
    }

    void eachLanguageHasEnoughToPractiseFor_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("atLeast");
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code << (code == u"en" ? 100 : 40);
    }

    void eachLanguageHasEnoughToPractiseFor()
    {
        QFETCH(QString, language);
        QFETCH(int, atLeast);
        int count = 0;
        int phishing = 0;
        QHash<QString, int> perType;
        QHash<QString, int> perReason;
        for (const CatalogueDocument &d : catalogue_.documents) {
            // An e-mail belongs to a language by its key prefix. For "en", "en-12" counts, but
            // "enx-1" and "fr-1" do not.
            if (d.collection != u"emails" || !d.key.startsWith(language + u'-'))
                continue;
            ++count;
            const QStringList types = texts(d.body, u"phishingTypes");
            // An e-mail counts as phishing when it names at least one type.
            if (!types.isEmpty())
                ++phishing;
            for (const QString &t : types)
                ++perType[t];
            for (const QString &r : texts(d.body, u"reasons"))
                ++perReason[r];
        }
        QVERIFY2(count >= atLeast, qPrintable(QStringLiteral("%1 e-mails").arg(count)));
        // A failed QVERIFY2 returns at once, so here count is at least atLeast and never zero. For
        // example, 30 phishing out of 50 gives 0.6, which lies inside 0.5 to 0.7.
        const double share = double(phishing) / count;
        QVERIFY2(share >= 0.5 && share <= 0.7, qPrintable(QStringLiteral("phishing share %1").arg(share)));
        // value() reads 0 for a type the language never uses. Each type must appear in at least
        // four of the language's e-mails, and each reason in at least two.
        for (const QString &t : typeIds_)
            QVERIFY2(
                perType.value(t) >= 4, qPrintable(QStringLiteral("%1 in %2 e-mails").arg(t).arg(perType.value(t))));
        for (const QString &r : reasonIds_)
            QVERIFY2(
                perReason.value(r) >= 2, qPrintable(QStringLiteral("%1 in %2 e-mails").arg(r).arg(perReason.value(r))));
    }

    void everyEmailIsRatedAndNamesOnlyReservedHosts()
    {
        // Faults are collected rather than asserted one by one, so a single run lists every bad
        // e-mail at once.
        QStringList faults;
        for (const CatalogueDocument &d : catalogue_.documents) {
            if (d.collection != u"emails")
                continue;
            const DocValue *difficulty = d.body.find(u"difficulty");
            // The difficulty must be an integer from 1 to 3. A missing field, a text value and 0
            // are all reported.
            if (!difficulty || !difficulty->isInt() || difficulty->toInt() < 1 || difficulty->toInt() > 3)
                faults << d.key + QStringLiteral(": no difficulty from 1 to 3");
            for (const QString &host : hostsOf(d.body))
                if (!isReservedHost(host))
                    faults << d.key + QStringLiteral(": names the host ") + host;
            const bool phishing = !texts(d.body, u"phishingTypes").isEmpty();
            // A phishing e-mail must give reasons and a genuine one must give none. Equal booleans
            // mean exactly one of the two lists is set.
            if (phishing == texts(d.body, u"reasons").isEmpty())
                faults << d.key + QStringLiteral(": types and reasons disagree on whether it is phishing");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // "Show me" points at the main clue of each phishing e-mail, not only at its zone.
    void everyPhishingEmailMarksAClue()
    {
        QStringList faults;
        for (const CatalogueDocument &d : catalogue_.documents) {
            // Here an e-mail counts as phishing by its problem zones, not by its types.
            if (d.collection != u"emails" || texts(d.body, u"problemZones").isEmpty())
                continue;
            const DocValue *clues = d.body.find(u"clues");
            if (!clues || !clues->isList() || clues->toList().empty())
                faults << d.key + QStringLiteral(": no clue marked");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestBundledCatalogue)
#include "tst_bundled_catalogue.moc"
