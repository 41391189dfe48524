#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace hw::test {

// The Firebase Authentication emulator (firebase-tools, installed by npm into
// tests/emulators), started on 127.0.0.1 on free ports for a demo project, so it needs
// neither network nor credentials. Stopped, with everything it started, when destroyed.
class AuthEmulator {
public:
    AuthEmulator();
    ~AuthEmulator();
    AuthEmulator(const AuthEmulator &) = delete;
    AuthEmulator &operator=(const AuthEmulator &) = delete;

    // Starts it and waits until it answers. False when it could not, and why() says what
    // to do about it.
    bool start(int timeoutMs = 180'000);
    void stop();
    [[nodiscard]] const QString &why() const { return why_; }
    // host:port, as FIREBASE_AUTH_EMULATOR_HOST takes it.
    [[nodiscard]] QString host() const;
    // A "demo-" project of this run alone: runs side by side do not meet.
    [[nodiscard]] const QString &projectId() const { return projectId_; }

    // The emulator's own administration: every account removed, and the codes of the
    // e-mails it would have sent ({"email", "oobCode", "requestType", ...}).
    bool clearAccounts();
    QJsonArray oobCodes();
    // An Identity Toolkit call as any client makes it (answer, or {"error": ...}).
    QJsonObject call(const QString &method, const QJsonObject &body);

    // Where npm installs the firebase command.
    static QString firebaseCommand();

private:
    QByteArray request(const QByteArray &verb, const QString &path, const QByteArray &body, int *status);

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    QString projectId_;
    int port_ = 0;
    QString why_;
};

} // namespace hw::test
