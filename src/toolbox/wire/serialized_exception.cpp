/*
 * Carries an exception's name, message, trace and optional cause, a chain of causes included,
 * across the wire. The wire form is the type id, three strings, a cause flag with the nested cause
 * when the flag is 1, and the type id again. Reading recurses through causes up to a fixed depth.
 * Local exceptions become causes through asCause.
 */
#include "wire/serialized_exception.h"

#include "wire/serializer_helper.h"
#include "wire/type_ids.h"

namespace tolvex {

namespace {
// A peer can nest causes without end; deeper chains are cut rather than recursed into.
constexpr int maxCauseDepth = 64;

SerializedException readAt(ByteStream &stream, int depth)
{
    using namespace SerializerHelper;
    const QString typeName = QStringLiteral("SerializedException");
    expectIdentifier(stream, typeName, TypeId::serializedException, 1);
    QString name = readString(stream);
    QString message = readString(stream);
    QString trace = readString(stream);
    std::shared_ptr<const SerializedException> cause;
    if (readInt(stream) == 1) {
        // The top exception is read at depth 0, so up to 64 nested causes are accepted; a 65th
        // fails.
        if (depth >= maxCauseDepth)
            throw StorageException(QStringLiteral("cause chain too deep"));
        cause = std::make_shared<SerializedException>(readAt(stream, depth + 1));
    }
    expectIdentifier(stream, typeName, TypeId::serializedException, 2);
    // Null strings read from the wire get placeholder texts, or empty text for the trace.
    return SerializedException(name.isNull() ? QStringLiteral("UNKNOWN TEXT") : name,
        message.isNull() ? QStringLiteral("UNKNOWN MESSAGE") : message, trace.isNull() ? QStringLiteral("") : trace,
        std::move(cause));
}
} // namespace

SerializedException::SerializedException(
    QString exceptionName, QString message, QString stackTrace, std::shared_ptr<const SerializedException> cause)
    : m_name(std::move(exceptionName))
    , m_message(std::move(message))
    , m_stackTrace(std::move(stackTrace))
    , m_cause(std::move(cause)) // NOLINT(bugprone-throw-keyword-missing): a stored cause, not one to throw
{
    // A C++ program has no portable stack trace to take; an absent one travels as empty text.
    if (m_stackTrace.isNull())
        m_stackTrace = QStringLiteral("");
    // what() text is fixed here, once, and it includes the whole cause chain.
    m_what = toString().toUtf8();
}

QString SerializedException::toString() const
{
    // Example: name "E", message "m" and an empty trace give "E:m at \n", followed by "\ncause:\n"
    // and the cause's text when there is one.
    QString text = m_name + QLatin1Char(':') + m_message + QStringLiteral(" at \n") + m_stackTrace;
    if (m_cause)
        text += QStringLiteral("\ncause:\n") + m_cause->toString();
    return text;
}

void SerializedException::toByteArrayStream(ByteSink &sink) const
{
    using namespace SerializerHelper;
    writeLong(sink, TypeId::serializedException);
    writeString(sink, m_name);
    writeString(sink, m_message);
    writeString(sink, m_stackTrace);
    if (m_cause) {
        writeInt(sink, 1);
        m_cause->toByteArrayStream(sink);
    } else {
        writeInt(sink, 0);
    }
    writeLong(sink, TypeId::serializedException);
}

SerializedException SerializedException::fromByteArrayStream(ByteStream &stream)
{
    return readAt(stream, 0);
}

std::shared_ptr<const SerializedException> SerializedException::asCause(
    const std::exception &error, const QString &trace)
{
    // A SerializedException is copied whole, so its cause chain is kept.
    if (const auto *own = dynamic_cast<const SerializedException *>(&error))
        return std::make_shared<SerializedException>(*own);
    const QString text = QString::fromUtf8(error.what());
    // Any other exception uses its what() text as both name and message.
    return std::make_shared<SerializedException>(text, text, trace);
}

} // namespace tolvex
