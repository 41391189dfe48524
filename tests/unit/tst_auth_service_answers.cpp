// What the cloud accounts make of the service's answers that the emulator never gives: a
// locked account, refusals without a body, dropped connections, unreadable answers, and an
// identity token refused in the middle of a call.
#include "auth/auth_error.h"
#include "auth/desktop_fire_auth.h"
#include "auth/persist_token_store.h"
#include "controllers/auth_controller.h"
#include "core/debug_log.h"
#include "core/local_store.h"
#include "store_test_support.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

using namespace hw;

namespace {

// Every DesktopFireAuth made here is given this key, and signInRefusals checks that no captured
// log line contains it.
const QString apiKey = QStringLiteral("api-key-that-stays-out-of-logs");

// Answers each request with the next canned answer, in order; records what was asked.
class CannedService : public QObject {
public:
    // One scripted reply. answers_ is shared by every socket, so replies go out in enqueue order
    // whichever connection a request came on.
    struct Answer {
        int status = 200; // 0 drops the connection without a word
        QByteArray body;
    };
    // What serve recorded of one complete request: its path with the query string cut off, and
    // exactly Content-Length bytes of body.
    struct Request {
        QString path;
        QByteArray body;
    };

    // Port 0 lets the system pick a free port, which host() then reads back from the server.
    CannedService()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, &CannedService::accept);
    }

    // Only address and port, with no scheme; makeAuth passes it to AuthEndpoints::emulator.
    [[nodiscard]] QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    // A reply must be queued before the request it answers completes, because serve takes the
    // front answer at that moment.
    void enqueue(int status, const QByteArray &body) { answers_.push_back({ status, body }); }

    // Kept in the order the requests completed, so tests can index them by the order of the
    // client's calls.
    std::vector<Request> requests;

private:
    // Takes every pending connection in a loop, since one newConnection signal can stand for
    // several. Parenting each socket to this deletes it with the service.
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    }

    // Runs on each readyRead, so a request can arrive in pieces. Until the headers and the whole
    // body are buffered, it keeps the bytes and returns.
    void serve(QTcpSocket *socket)
    {
        // operator[] inserts an empty buffer the first time a socket is seen. The reference keeps
        // partial bytes between calls.
        QByteArray &buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        // Matches the header name in any case. With no Content-Length, the capture is empty,
        // toLongLong gives 0, and the body is taken as empty; "Content-Length: 23" gives 23.
        const auto length = QRegularExpression(QStringLiteral("(?i)content-length:\\s*(\\d+)"))
                                .match(QString::fromLatin1(head))
                                .captured(1)
                                .toLongLong();
        // For example, headers ending at offset 100 with length 23 need 127 bytes: 100, plus 4 for
        // the blank line, plus 23.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        // The second space-separated word of the request line is the target, for example
        // "/v1/accounts:delete?key=...".
        const QByteArray path = head.split(' ').value(1);
        // Cutting at '?' drops the query string, which carries the API key, so the recorded paths
        // compare without it.
        requests.push_back({ QString::fromLatin1(path.left(path.indexOf('?'))), buffer.mid(headerEnd + 4, length) });
        // Keeps any bytes beyond this request for the next request on the same keep-alive
        // connection.
        buffer = buffer.mid(headerEnd + 4 + length);
        // When no answer is queued, the request gets a 500 with an empty body.
        const Answer answer = answers_.empty() ? Answer { 500, {} } : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        // Aborting resets the connection without any reply. The client sees a network failure,
        // which the "connection dropped" row expects as NETWORK_REQUEST_FAILED.
        if (answer.status == 0) {
            socket->abort();
            return;
        }
        // Content-Length is set from the body's size so the client can tell where the answer ends
        // on a connection that stays open.
        socket->write(QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(answer.status) + " Canned\r\n"
            + "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(answer.body.size())
            + "\r\nConnection: keep-alive\r\n\r\n" + answer.body);
    }

    QTcpServer server_;
    std::deque<Answer> answers_;
    QHash<QTcpSocket *, QByteArray> buffers_;
};

// Builds the service's error shape, {"error":{"code":400,"message":...}}. The inner code is always
// 400, whatever status the answer is sent with.
QByteArray refusalBody(const QString &message)
{
    return QJsonDocument(
        QJsonObject { { QStringLiteral("error"),
            QJsonObject { { QStringLiteral("code"), 400 }, { QStringLiteral("message"), message } } } })
        .toJson();
}

// A successful sign-in answer for a fixed uid and e-mail. expiresIn is sent as a string.
QByteArray grantBody(const QString &idToken, const QString &refreshToken)
{
    return QJsonDocument(
        QJsonObject { { QStringLiteral("localId"), QStringLiteral("uid-1") },
            { QStringLiteral("email"), QStringLiteral("pat@example.com") }, { QStringLiteral("idToken"), idToken },
            { QStringLiteral("refreshToken"), refreshToken }, { QStringLiteral("expiresIn"), QStringLiteral("3600") } })
        .toJson();
}

} // namespace

// init gives each test function a fresh token folder, service and network manager, so the canned
// answers and recorded requests never carry over between tests.
class TestAuthServiceAnswers : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<CannedService> service_;
    std::unique_ptr<QNetworkAccessManager> network_;

    // Keeps the token file inside the test's temporary folder. If the restore does not finish
    // within qWaitFor's default timeout, it only warns and still returns the auth.
    std::unique_ptr<DesktopFireAuth> makeAuth()
    {
        auto tokens = std::make_unique<PersistTokenStore>(nullptr, dir_->filePath(QStringLiteral("auth-token.key")));
        auto auth = std::make_unique<DesktopFireAuth>(*network_, apiKey, AuthEndpoints::emulator(service_->host()),
            std::move(tokens), DesktopFireAuth::Options {});
        if (!QTest::qWaitFor([&] { return auth->isRestored(); }))
            qWarning("the kept session was not read in time");
        return auth;
    }

private slots:
    // Test mode points QStandardPaths at test locations rather than the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Removes any kept session before each test, so makeAuth starts signed out; cleanup
        // removes it again afterwards.
        localstore::remove(PersistTokenStore::storeKey);
        dir_ = std::make_unique<QTemporaryDir>();
        service_ = std::make_unique<CannedService>();
        network_ = std::make_unique<QNetworkAccessManager>();
    }

    void cleanup() { localstore::remove(PersistTokenStore::storeKey); }

    // Each row gives the status and body of the one answer the service sends, then the error code
    // and text the sign-in is expected to throw.
    void signInRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");

        QTest::newRow("account locked") << 400
                                        << refusalBody("TOO_MANY_ATTEMPTS_TRY_LATER : Access to this account has been "
                                                       "temporarily disabled due to many failed login attempts.")
                                        << "TOO_MANY_ATTEMPTS_TRY_LATER" << AuthError::tooManyAttempts().text();
        QTest::newRow("enumeration protection on")
            << 400 << refusalBody("INVALID_LOGIN_CREDENTIALS") << "INVALID_LOGIN_CREDENTIALS"
            << AuthError::invalidCredentials().text();
        QTest::newRow("account disabled")
            << 400 << refusalBody("USER_DISABLED : The user account has been disabled.") << "USER_DISABLED"
            << "This account has been disabled by an administrator.";
        // A 503 with no body and a dropped connection both end in the same code and text.
        QTest::newRow("service unavailable, no body")
            << 503 << QByteArray() << "NETWORK_REQUEST_FAILED"
            << "The authentication service cannot be reached. Check the connection and try again.";
        QTest::newRow("connection dropped")
            << 0 << QByteArray() << "NETWORK_REQUEST_FAILED"
            << "The authentication service cannot be reached. Check the connection and try again.";
        // A 200 answer without tokens, or one that is not JSON at all, is reported as
        // INVALID_RESPONSE.
        QTest::newRow("answer without tokens") << 200 << QByteArray(R"({"localId": "uid-1"})") << "INVALID_RESPONSE"
                                               << "The authentication service sent an unreadable answer.";
        QTest::newRow("answer not JSON") << 200 << QByteArray("<html>captive portal</html>") << "INVALID_RESPONSE"
                                         << "The authentication service sent an unreadable answer.";
        // A refusal whose body is not the service's error JSON gets a code built from its status:
        // 404 gives HTTP_404.
        QTest::newRow("refusal not from the service") << 404 << QByteArray("<html>not here</html>") << "HTTP_404"
                                                      << "The authentication service answered with HTTP status 404.";
    }

    void signInRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, text);
        // Only one answer is queued, so any further request would get the default 500.
        service_->enqueue(status, body);
        auto auth = makeAuth();
        LogCapture log;
        try {
            hw::testing::await(auth->signInWithEmailAndPasswordAbstract("pat@example.com", "Correct-Horse-7"));
            QFAIL("the sign-in succeeded");
        } catch (const AuthError &e) {
            QCOMPARE(e.code(), code);
            QCOMPARE(e.text(), text);
            // A locked account is told to try later, as on the embedded accounts.
            if (code == u"TOO_MANY_ATTEMPTS_TRY_LATER")
                QCOMPARE(AuthController::lockedMessage(e.retryAfterMs()), QStringLiteral("auth.accountLockedLater"));
        }
        // The auth category must hold exactly two lines: the failure heading, then the error's
        // text.
        QCOMPARE(log.lines(QStringLiteral("auth")), (QStringList { QStringLiteral("ERROR: Failed to sign in"), text }));
        QVERIFY(!auth->isSignedIn());
        // The request's address holds the API key: no error text may name it.
        QVERIFY(!log.lines().join(u'\n').contains(apiKey));
    }

    // Queues four answers: the sign-in grant, a delete refused with INVALID_ID_TOKEN, a token
    // refresh, and a delete that succeeds. Four recorded requests prove that the refused delete is
    // renewed and retried only once.
    void refusedIdTokenIsRenewedOnce()
    {
        service_->enqueue(200, grantBody("id-first", "refresh-first"));
        service_->enqueue(400, refusalBody("INVALID_ID_TOKEN"));
        // The refresh answer uses snake_case field names, unlike the sign-in grant.
        service_->enqueue(200,
            R"({"id_token": "id-second", "refresh_token": "refresh-second", "expires_in": "3600", "user_id": "uid-1"})");
        service_->enqueue(200, "{}");
        auto auth = makeAuth();
        const auto user = hw::testing::await(auth->signInWithEmailAndPasswordAbstract("pat@example.com", "pw-123456"));
        QVERIFY(user);
        hw::testing::await(auth->deleteUserAbstract(user->uid));

        QStringList paths;
        for (const auto &r : service_->requests)
            paths << r.path;
        QCOMPARE(paths,
            (QStringList { "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword",
                "/identitytoolkit.googleapis.com/v1/accounts:delete", "/securetoken.googleapis.com/v1/token",
                "/identitytoolkit.googleapis.com/v1/accounts:delete" }));
        QCOMPARE(service_->requests.at(1).body, QByteArray(R"({"idToken":"id-first"})"));
        // The form-encoded refresh request must carry the refresh token from the sign-in.
        QCOMPARE(service_->requests.at(2).body, QByteArray("grant_type=refresh_token&refresh_token=refresh-first"));
        // The retried delete must carry the renewed id token, not the refused one.
        QCOMPARE(service_->requests.at(3).body, QByteArray(R"({"idToken":"id-second"})"));
        QVERIFY(!auth->isSignedIn());
    }
};

QTEST_GUILESS_MAIN(TestAuthServiceAnswers)
#include "tst_auth_service_answers.moc"
