#include "identity_toolkit_client.h"

#include "auth_error.h"

#include <qcoro/qcoronetworkreply.h>

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include <memory>

namespace hw {
namespace {

constexpr int transferTimeoutMs = 30'000;
// The service's answers are a few kilobytes; anything far larger is not one of them.
constexpr qint64 largestAnswer = 1 << 20;

AuthError unreadableAnswer()
{
    return { QStringLiteral("INVALID_RESPONSE"),
        QStringLiteral("The authentication service sent an unreadable answer.") };
}

AuthError unreachable()
{
    return { QStringLiteral("NETWORK_REQUEST_FAILED"),
        QStringLiteral("The authentication service cannot be reached. Check the connection and try again.") };
}

// The service's code with the texts the embedded accounts give for the same code, so the
// player reads the same whichever back end refused.
AuthError refusal(const QString &code, const QString &detail)
{
    if (code == u"EMAIL_EXISTS")
        return AuthError::emailExists();
    if (code == u"INVALID_LOGIN_CREDENTIALS")
        return AuthError::invalidCredentials();
    if (code == u"WEAK_PASSWORD")
        return AuthError::weakPassword();
    if (code == u"INVALID_EMAIL")
        return AuthError::invalidEmail();
    if (code == u"USER_NOT_FOUND")
        return AuthError::userNotFound();
    if (code == u"TOO_MANY_ATTEMPTS_TRY_LATER")
        return AuthError::tooManyAttempts();
    if (code == u"USER_DISABLED")
        return { code, QStringLiteral("This account has been disabled by an administrator.") };
    if (code == u"OPERATION_NOT_ALLOWED")
        return { code, QStringLiteral("The cloud project does not allow this. %1").arg(detail).trimmed() };
    return { code,
        detail.isEmpty()
            ? QStringLiteral("The authentication service refused the request (%1).").arg(code)
            : QStringLiteral("The authentication service refused the request (%1): %2").arg(code, detail) };
}

// {"error": {"code": 400, "message": "WEAK_PASSWORD : Password should be ..."}}
AuthError refusalOf(int status, const QByteArray &body)
{
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QStringLiteral("error")).toObject();
    const QString message = error.value(QStringLiteral("message")).toString();
    const qsizetype split = message.indexOf(QStringLiteral(" : "));
    const QString code = (split < 0 ? message : message.left(split)).trimmed();
    const QString detail = split < 0 ? QString() : message.mid(split + 3).trimmed();
    // A code is one word in capitals; anything else is not the service's code.
    static const QRegularExpression codeShape(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (codeShape.match(code).hasMatch())
        return refusal(code, detail.left(200));
    if (status == 401)
        return refusal(QStringLiteral("UNAUTHENTICATED"), {});
    if (status >= 500 || status == 429)
        return unreachable();
    return { QStringLiteral("HTTP_%1").arg(status),
        QStringLiteral("The authentication service answered with HTTP status %1.").arg(status) };
}

QString textOf(const QJsonValue &v)
{
    return v.isString() ? v.toString() : QString();
}

// expiresIn is a text of seconds ("3600"); a number is taken too.
qint64 secondsOf(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d > 0 && d < 1e9 ? qint64(d) : 0;
    }
    bool ok = false;
    const qint64 seconds = v.toString().toLongLong(&ok);
    return ok ? seconds : 0;
}

// GCC 12 cannot compile a QStringLiteral inside some coroutines: the texts they use are here.
const QString accountsPrefix = QStringLiteral("accounts:");
const QString keyItem = QStringLiteral("key");
const QByteArray jsonType = QByteArrayLiteral("application/json");
const QByteArray formType = QByteArrayLiteral("application/x-www-form-urlencoded");

QByteArray renewalForm(const QString &refreshToken)
{
    return QByteArrayLiteral("grant_type=refresh_token&refresh_token=") + QUrl::toPercentEncoding(refreshToken);
}

SessionGrant checked(SessionGrant grant)
{
    if (grant.userId.isEmpty() || grant.idToken.isEmpty() || grant.refreshToken.isEmpty()
        || grant.expiresInSeconds <= 0)
        throw unreadableAnswer();
    // A day at most: a clock or answer far off must not keep a token forever.
    grant.expiresInSeconds = std::min<qint64>(grant.expiresInSeconds, 24 * 3600);
    return grant;
}

// The secure-token endpoint answers in snake case.
SessionGrant renewalGrantOf(const QJsonObject &answer)
{
    return checked(SessionGrant { textOf(answer.value(QStringLiteral("user_id"))), std::nullopt,
        textOf(answer.value(QStringLiteral("id_token"))), textOf(answer.value(QStringLiteral("refresh_token"))),
        secondsOf(answer.value(QStringLiteral("expires_in"))) });
}

} // namespace

AuthEndpoints AuthEndpoints::production()
{
    return { QUrl(QStringLiteral("https://identitytoolkit.googleapis.com/v1/")),
        QUrl(QStringLiteral("https://securetoken.googleapis.com/v1/token")) };
}

AuthEndpoints AuthEndpoints::emulator(const QString &hostAndPort)
{
    const QString base = QStringLiteral("http://%1/").arg(hostAndPort.trimmed());
    return { QUrl(base + QStringLiteral("identitytoolkit.googleapis.com/v1/")),
        QUrl(base + QStringLiteral("securetoken.googleapis.com/v1/token")) };
}

AuthEndpoints AuthEndpoints::fromEnvironment()
{
    const QString host = qEnvironmentVariable(emulatorVariable).trimmed();
    return host.isEmpty() ? production() : emulator(host);
}

bool IdentityToolkitClient::isStaleToken(const QString &code)
{
    return code == u"INVALID_ID_TOKEN" || code == u"TOKEN_EXPIRED" || code == u"UNAUTHENTICATED";
}

bool IdentityToolkitClient::endsSession(const QString &code)
{
    static const QStringList final { QStringLiteral("INVALID_REFRESH_TOKEN"), QStringLiteral("TOKEN_EXPIRED"),
        QStringLiteral("USER_NOT_FOUND"), QStringLiteral("USER_DISABLED"), QStringLiteral("INVALID_GRANT_TYPE"),
        QStringLiteral("MISSING_REFRESH_TOKEN"), QStringLiteral("PROJECT_NUMBER_MISMATCH") };
    return final.contains(code);
}

IdentityToolkitClient::IdentityToolkitClient(QNetworkAccessManager &network, QString apiKey, AuthEndpoints endpoints)
    : network_(network)
    , apiKey_(std::move(apiKey))
    , endpoints_(std::move(endpoints))
{
}

QCoro::Task<QJsonObject> IdentityToolkitClient::post(QUrl url, QByteArray contentType, QByteArray body)
{
    QUrlQuery query;
    query.addQueryItem(keyItem, apiKey_);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(transferTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network_.post(request, body));
    co_await qCoro(reply.get()).waitForFinished();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        // No answer at all. The reply's own error text names the address, API key included.
        throw unreachable();
    if (reply->bytesAvailable() > largestAnswer)
        throw unreadableAnswer();
    const QByteArray answer = reply->readAll();
    if (status < 200 || status > 299)
        throw refusalOf(status, answer);
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw unreadableAnswer();
    co_return doc.object();
}

QCoro::Task<QJsonObject> IdentityToolkitClient::call(QString method, QJsonObject body)
{
    QUrl url = endpoints_.accounts;
    url.setPath(url.path() + accountsPrefix + method);
    co_return co_await post(url, jsonType, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QCoro::Task<SessionGrant> IdentityToolkitClient::renew(QString refreshToken)
{
    const QJsonObject answer = co_await post(endpoints_.token, formType, renewalForm(refreshToken));
    co_return renewalGrantOf(answer);
}

SessionGrant IdentityToolkitClient::grantOf(const QJsonObject &answer)
{
    const QString email = textOf(answer.value(QStringLiteral("email")));
    return checked(SessionGrant { textOf(answer.value(QStringLiteral("localId"))),
        email.isEmpty() ? std::nullopt : std::optional<QString>(email), textOf(answer.value(QStringLiteral("idToken"))),
        textOf(answer.value(QStringLiteral("refreshToken"))), secondsOf(answer.value(QStringLiteral("expiresIn"))) });
}

} // namespace hw
