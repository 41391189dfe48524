// The route table: which page a location leads to, with which parameters.
#include "services/app_routes.h"

#include <QTest>

using namespace hw;

// Each row pairs a location with the page and the parameter map AppRoutes::match must return;
// parameter values are compared as strings, so a budget is "42", not 42.
class TestRoutes : public QObject {
    Q_OBJECT
private slots:
    void match_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QVariantMap>("params");

        // Both "/" and "/home" lead to the dashboard.
        QTest::newRow("root") << "/"
                              << "DashboardPage" << QVariantMap {};
        QTest::newRow("home") << "/home"
                              << "DashboardPage" << QVariantMap {};
        QTest::newRow("mailbox") << "/emails"
                                 << "EmailListPage" << QVariantMap {};
        QTest::newRow("an e-mail") << "/emails/en-007"
                                   << "EmailPage" << QVariantMap { { "emailId", "en-007" } };
        // Path segments are percent-decoded, so a%20b becomes "a b".
        QTest::newRow("encoded id") << "/emails/a%20b"
                                    << "EmailPage" << QVariantMap { { "emailId", "a b" } };
        // The answer page takes its time budget from the query key duration, alongside the id from
        // the path.
        QTest::newRow("answer with budget")
            << "/answers/en-007?duration=42"
            << "AnswerPage" << QVariantMap { { "emailId", "en-007" }, { "duration", "42" } };
        QTest::newRow("result") << "/results/en-007"
                                << "ResultPage" << QVariantMap { { "emailId", "en-007" } };
        QTest::newRow("show me") << "/show-me/en-007"
                                 << "ShowMePage" << QVariantMap { { "emailId", "en-007" } };
        QTest::newRow("next level") << "/next-level/2"
                                    << "NextLevelPage" << QVariantMap { { "level", "2" } };
        QTest::newRow("error with message") << "/error?message=Boom"
                                            << "ErrorPage" << QVariantMap { { "message", "Boom" } };
        QTest::newRow("error without message") << "/error"
                                               << "ErrorPage" << QVariantMap {};
        // A location that no route matches gives UnknownPage with no parameters.
        QTest::newRow("not in the table") << "/nowhere"
                                          << "UnknownPage" << QVariantMap {};
        // An empty id after the slash falls back to the mailbox list, while an extra segment
        // matches no route at all.
        QTest::newRow("an e-mail needs an id") << "/emails/"
                                               << "EmailListPage" << QVariantMap {};
        QTest::newRow("too deep") << "/emails/a/b"
                                  << "UnknownPage" << QVariantMap {};
        // Malformed parameters lead to the error page rather than a page that cannot work.
        QTest::newRow("budget not a number") << "/answers/x?duration=abc"
                                             << "ErrorPage" << QVariantMap { { "message", "answer_page.email_null" } };
        // A missing or negative budget counts as malformed, just like a non-number: all three lead
        // to the error page with the answer_page.email_null key.
        QTest::newRow("budget missing") << "/answers/x"
                                        << "ErrorPage" << QVariantMap { { "message", "answer_page.email_null" } };
        QTest::newRow("negative budget") << "/answers/x?duration=-5"
                                         << "ErrorPage" << QVariantMap { { "message", "answer_page.email_null" } };
        // A location's query cannot change what its path says, nor hand a page what it never reads.
        QTest::newRow("query cannot replace the e-mail") << "/emails/en-001?emailId=en-002"
                                                         << "EmailPage" << QVariantMap { { "emailId", "en-001" } };
        // An empty query value cannot override the path's id either.
        QTest::newRow("query cannot empty the e-mail") << "/emails/en-001?emailId="
                                                       << "EmailPage" << QVariantMap { { "emailId", "en-001" } };
        QTest::newRow("query cannot replace the level") << "/next-level/1?level=3"
                                                        << "NextLevelPage" << QVariantMap { { "level", "1" } };
        // Only the path's id and the duration reach the answer page; debug and the query's emailId
        // are dropped.
        QTest::newRow("answer keeps its id and budget")
            << "/answers/en-007?emailId=en-008&duration=42&debug=1"
            << "AnswerPage" << QVariantMap { { "emailId", "en-007" }, { "duration", "42" } };
        // When duration repeats, the first value is taken and the later malformed one is ignored.
        QTest::newRow("a repeated budget counts once")
            << "/answers/en-007?duration=42&duration=abc"
            << "AnswerPage" << QVariantMap { { "emailId", "en-007" }, { "duration", "42" } };
        // The mailbox list reads no parameters, so every query key is dropped.
        QTest::newRow("unknown query ignored") << "/emails?emailId=en-002&x=1"
                                               << "EmailListPage" << QVariantMap {};
        QTest::newRow("error takes only its message") << "/error?message=Boom&emailId=x"
                                                      << "ErrorPage" << QVariantMap { { "message", "Boom" } };
        // An unmatched location drops its query along with everything else.
        QTest::newRow("not in the table, query dropped") << "/nowhere?message=Boom"
                                                         << "UnknownPage" << QVariantMap {};
        // A level above 3 is out of range and leads to the error page with the general message
        // key.
        QTest::newRow("level beyond 3") << "/next-level/9"
                                        << "ErrorPage" << QVariantMap { { "message", "error_page.general_message" } };
    }

    void match()
    {
        QFETCH(QString, location);
        QFETCH(QString, page);
        QFETCH(QVariantMap, params);
        // match is static and needs no router instance.
        const RouteMatch m = AppRoutes::match(location);
        QCOMPARE(m.page, page);
        QCOMPARE(m.params, params);
    }
};

QTEST_GUILESS_MAIN(TestRoutes)
#include "tst_routes.moc"
