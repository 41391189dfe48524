// The toolbox library's one exception family. Every error can cross the wire with its cause
// chain, so a master's failure reaches the plugin as it was raised.
#pragma once

#include <QString>

#include <exception>
#include <memory>

namespace tolvex {

class ByteSink;
class ByteStream;

class SerializedException : public std::exception {
public:
    SerializedException(QString exceptionName, QString message, QString stackTrace = {},
        std::shared_ptr<const SerializedException> cause = {});

    [[nodiscard]] const QString &exceptionName() const { return m_name; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const QString &stackTrace() const { return m_stackTrace; }
    [[nodiscard]] const SerializedException *cause() const { return m_cause.get(); }
    [[nodiscard]] std::shared_ptr<const SerializedException> sharedCause() const { return m_cause; }

    // name + ":" + message + " at \n" + trace, then the cause's text after "\ncause:\n".
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

    void toByteArrayStream(ByteSink &sink) const;
    static SerializedException fromByteArrayStream(ByteStream &stream);

    // A cause from outside the family becomes one: name and message are its text.
    static std::shared_ptr<const SerializedException> asCause(const std::exception &error, const QString &trace = {});

private:
    QString m_name;
    QString m_message;
    QString m_stackTrace;
    std::shared_ptr<const SerializedException> m_cause;
    QByteArray m_what;
};

class StorageException : public SerializedException {
public:
    explicit StorageException(
        QString message, std::shared_ptr<const SerializedException> cause = {}, QString stackTrace = {})
        : SerializedException(
            QStringLiteral("StorageException"), std::move(message), std::move(stackTrace), std::move(cause))
    {
    }
};

class CommunicationException : public SerializedException {
public:
    explicit CommunicationException(
        QString message, std::shared_ptr<const SerializedException> cause = {}, QString stackTrace = {})
        : SerializedException(
            QStringLiteral("CommunicationException"), std::move(message), std::move(stackTrace), std::move(cause))
    {
    }
};

class MalformedUrlException : public SerializedException {
public:
    explicit MalformedUrlException(QString message)
        : SerializedException(QStringLiteral("MalformedUrlException"), std::move(message))
    {
    }
};

} // namespace tolvex
