/*
 * Runs a Firebase Authentication emulator as a child process for tests and talks to it over local
 * HTTP. start writes a firebase.json naming three free local ports, launches the CLI in its own
 * process group inside a temporary folder, then polls it until it answers; on any failure why_
 * holds the reason. request is the blocking HTTP helper under clearAccounts, oobCodes and call,
 * which all address the instance's random project id. stop, also run by the destructor, ends the
 * whole process group.
 */
#include "auth_emulator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace hw::test {
namespace {

// A port nobody listens on now; the emulator takes it a moment later.
int freePort()
{
    // Port 0 lets the system pick an unused port. The probe closes when it goes out of scope,
    // which frees the port, and 0 tells start that none was found.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Keeps only the last 3000 bytes of the merged output, so an error message shows the end of the
// log.
QString tail(const QByteArray &output)
{
    return QString::fromUtf8(output.right(3000));
}

} // namespace

// The suffix is zero-padded to eight digits, so a draw of 4711 gives "demo-hookwarden-00004711".
AuthEmulator::AuthEmulator()
    : projectId_(QStringLiteral("demo-hookwarden-%1")
                     .arg(QRandomGenerator::global()->bounded(100000000), 8, 10, QLatin1Char('0')))
{
}

AuthEmulator::~AuthEmulator()
{
    stop();
}

QString AuthEmulator::firebaseCommand()
{
    return QDir(QStringLiteral(HOOKWARDEN_EMULATORS_DIR)).filePath(QStringLiteral("node_modules/.bin/firebase"));
}

QString AuthEmulator::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

bool AuthEmulator::start(int timeoutMs)
{
    const QString command = firebaseCommand();
    if (!QFileInfo(command).isExecutable()) {
        why_ = QStringLiteral("The Firebase Authentication emulator is not installed (%1 is missing). "
                              "Run `bash scripts/install-emulators.sh` (npm ci in tests/emulators; needs node and "
                              "npm, which scripts/install-deps.sh installs).")
                   .arg(command);
        return false;
    }
    // Three separate ports for the auth, hub and logging services. A 0 from any of them, or an
    // invalid temporary folder, stops start before anything is written or launched.
    port_ = freePort();
    const int hubPort = freePort();
    const int loggingPort = freePort();
    if (!dir_.isValid() || !port_ || !hubPort || !loggingPort) {
        why_ = QStringLiteral("No free port or temporary folder for the Authentication emulator");
        return false;
    }
    const QJsonObject local { { QStringLiteral("host"), QStringLiteral("127.0.0.1") } };
    auto at = [&](int port) {
        QJsonObject o = local;
        o.insert(QStringLiteral("port"), port);
        return o;
    };
    const QJsonObject config { { QStringLiteral("emulators"),
        QJsonObject { { QStringLiteral("auth"), at(port_) }, { QStringLiteral("hub"), at(hubPort) },
            { QStringLiteral("logging"), at(loggingPort) },
            { QStringLiteral("ui"), QJsonObject { { QStringLiteral("enabled"), false } } } } } };
    const QString configPath = dir_.filePath(QStringLiteral("firebase.json"));
    QFile configFile(configPath);
    if (!configFile.open(QIODevice::WriteOnly) || configFile.write(QJsonDocument(config).toJson()) < 0) {
        why_ = QStringLiteral("Cannot write %1").arg(configPath);
        return false;
    }
    configFile.close();

    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nothing to ask a person, no update check, and the CLI's own files in the temporary
    // folder rather than in the home folder.
    env.insert(QStringLiteral("CI"), QStringLiteral("true"));
    env.insert(QStringLiteral("NO_UPDATE_NOTIFIER"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST"));
    process_->setProcessEnvironment(env);
    // Its own process group, so that stopping it stops whatever it started.
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
    process_->start(command,
        { QStringLiteral("emulators:start"), QStringLiteral("--only"), QStringLiteral("auth"),
            QStringLiteral("--project"), projectId_, QStringLiteral("--config"), configPath,
            QStringLiteral("--non-interactive") });
    // This only confirms that the command was launched; whether the emulator is ready is polled
    // below.
    if (!process_->waitForStarted(30'000)) {
        why_ = QStringLiteral("The Authentication emulator did not start: %1").arg(process_->errorString());
        return false;
    }

    QElapsedTimer clock;
    clock.start();
    // A refused or timed-out request leaves status at 0, so polling goes on until a 200, the
    // process exiting, or timeoutMs running out. Between tries a local event loop waits 250 ms, so
    // a 60000 ms timeout allows about 240 tries.
    while (clock.elapsed() < timeoutMs) {
        int status = 0;
        request("GET", QStringLiteral("/"), {}, &status);
        if (status == 200)
            return true;
        if (process_->state() == QProcess::NotRunning) {
            why_ = QStringLiteral("The Authentication emulator stopped before it answered:\n%1")
                       .arg(tail(process_->readAll()));
            return false;
        }
        QEventLoop wait;
        QTimer::singleShot(250, &wait, &QEventLoop::quit);
        wait.exec();
    }
    why_ = QStringLiteral("The Authentication emulator did not answer within %1 s:\n%2")
               .arg(timeoutMs / 1000)
               .arg(tail(process_->readAll()));
    // Only the timeout path stops the process here; after the earlier failures the destructor's
    // stop ends it.
    stop();
    return false;
}

void AuthEmulator::stop()
{
    if (!process_ || process_->state() == QProcess::NotRunning)
        return;
    // Because of setpgid(0, 0), the child's pid is also its group id, and the negative pid signals
    // every process in that group. SIGTERM is sent first, and SIGKILL follows only if the group
    // has not ended within 10 s.
    const auto group = static_cast<pid_t>(process_->processId());
    ::kill(-group, SIGTERM);
    if (!process_->waitForFinished(10'000)) {
        ::kill(-group, SIGKILL);
        process_->waitForFinished(5'000);
    }
}

QByteArray AuthEmulator::request(const QByteArray &verb, const QString &path, const QByteArray &body, int *status)
{
    QNetworkAccessManager network;
    QNetworkRequest req(QUrl(QStringLiteral("http://%1%2").arg(host(), path)));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    req.setTransferTimeout(10'000);
    // The reply is declared after network, so it is deleted before the manager that made it.
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(req, verb, body));
    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // A reply that has already finished would never emit finished again, and waiting for it would
    // hang. When no HTTP answer arrives at all, the status attribute converts to 0.
    if (!reply->isFinished())
        wait.exec();
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->readAll();
}

bool AuthEmulator::clearAccounts()
{
    int status = 0;
    request("DELETE", QStringLiteral("/emulator/v1/projects/%1/accounts").arg(projectId_), {}, &status);
    return status == 200;
}

QJsonArray AuthEmulator::oobCodes()
{
    int status = 0;
    const QByteArray answer
        = request("GET", QStringLiteral("/emulator/v1/projects/%1/oobCodes").arg(projectId_), {}, &status);
    // An unreadable answer, or one without "oobCodes", gives an empty array.
    return QJsonDocument::fromJson(answer).object().value(QStringLiteral("oobCodes")).toArray();
}

QJsonObject AuthEmulator::call(const QString &method, const QJsonObject &body)
{
    int status = 0;
    // method completes the endpoint, so "signUp" posts to …/accounts:signUp?key=emulator. The
    // status is ignored: an error answer comes back as its parsed body, and unparseable output
    // comes back as an empty object.
    return QJsonDocument::fromJson(
        request("POST", QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:%1?key=emulator").arg(method),
            QJsonDocument(body).toJson(QJsonDocument::Compact), &status))
        .object();
}

} // namespace hw::test
