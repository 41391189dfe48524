// GMime pulls in GLib and GIO, whose headers use names that Qt's keywords would change:
// they come first.
#include <gmime/gmime.h>

#include "eml_message.h"
#include "report_text.h"

#include <memory>
#include <mutex>

namespace hw::admintool {
namespace {

// Deleter for GPtr: releasing the pointer drops one GObject reference instead of calling delete,
// so each GPtr must hold a reference of its own.
template<typename T> struct Unref {
    void operator()(T *p) const { g_object_unref(p); }
};
template<typename T> using GPtr = std::unique_ptr<T, Unref<T>>;

// For strings that GMime hands over to the caller, which must be freed with g_free.
struct GFreeText {
    void operator()(char *p) const { g_free(p); }
};
using GText = std::unique_ptr<char, GFreeText>;

// A null C string gives a null QString rather than empty text.
QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void ensureGMime()
{
    // call_once initialises GMime a single time, even if several threads read messages at once.
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// What the parser met, by how much it changes what is read.
const char *problemOf(GMimeParserWarning code)
{
    // Only the codes listed here reject a message; any other code falls to the default.
    switch (code) {
    case GMIME_WARN_TRUNCATED_MESSAGE:
        return "the message is cut short";
    case GMIME_WARN_MALFORMED_MESSAGE:
        return "the message is malformed";
    case GMIME_WARN_MALFORMED_MULTIPART:
        return "a multipart holds no parts";
    case GMIME_WARN_PART_WITHOUT_CONTENT:
        return "a part ends before its content";
    case GMIME_CRIT_INVALID_HEADER_NAME:
        return "a header has an invalid name";
    case GMIME_CRIT_CONFLICTING_HEADER:
        return "two headers contradict each other";
    case GMIME_CRIT_CONFLICTING_PARAMETER:
        return "two header parameters contradict each other";
    case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY:
        return "a multipart has no boundary";
    case GMIME_CRIT_NESTING_OVERFLOW:
        return "parts are nested too deeply";
    case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT:
        return "a part has neither headers nor content";
    default:
        return nullptr; // a blemish the parser reads past without losing anything
    }
}

// Filled by the warning callback while the message is parsed.
struct ParseProblems {
    QStringList found;
};

// data is the ParseProblems that readEml registered with the parser options; a negative offset
// means no position is known, so the problem is reported without one.
void onParserWarning(gint64 offset, GMimeParserWarning code, const gchar * /*item*/, gpointer data)
{
    if (const char *problem = problemOf(code))
        static_cast<ParseProblems *>(data)->found << (offset >= 0
                ? QStringLiteral("%1 (near byte %2)").arg(QString::fromUtf8(problem), countText(qsizetype(offset)))
                : QString::fromUtf8(problem));
}

void addAddresses(InternetAddressList *list, std::vector<EmlAddress> &out)
{
    // An absent header gives a null list, which adds nothing.
    if (!list)
        return;
    for (int i = 0; i < internet_address_list_length(list); ++i) {
        InternetAddress *ia = internet_address_list_get_address(list, i);
        // Group addresses are flattened, so their members count as ordinary recipients; entries of
        // any other type are skipped.
        if (INTERNET_ADDRESS_IS_GROUP(ia))
            addAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(ia)), out);
        else if (INTERNET_ADDRESS_IS_MAILBOX(ia))
            out.push_back({ fromUtf8(internet_address_get_name(ia)),
                fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(ia))) });
    }
}

QByteArray decodedContent(GMimePart *part)
{
    // A part with no content gives empty bytes.
    GMimeDataWrapper *content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GPtr<GMimeStream> stream(g_mime_stream_mem_new());
    if (g_mime_data_wrapper_write_to_stream(content, stream.get()) < 0)
        throw EmlError("a part's content cannot be decoded");
    // The byte array belongs to the stream; the QByteArray built from it is a copy, so the result
    // stays valid after the stream is released on return.
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    return QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
}

void takePart(GMimeObject * /*parent*/, GMimeObject *object, gpointer data)
{
    // Called by g_mime_message_foreach for each part in turn, with data pointing at the EmlMessage
    // being filled.
    auto &m = *static_cast<EmlMessage *>(data);
    if (GMIME_IS_MESSAGE_PART(object)) {
        // A forwarded message travels as an attachment of its own.
        m.attachments.push_back({ QStringLiteral("forwarded message.eml"), QStringLiteral("message/rfc822"), {}, {} });
        return;
    }
    if (!GMIME_IS_PART(object))
        return; // a multipart: its parts come on their own
    GMimePart *part = GMIME_PART(object);
    GMimeContentType *type = g_mime_object_get_content_type(object);
    // The MIME type string is allocated for the caller and freed by GText; contentType is
    // lowercased for the comparisons that follow.
    const GText mimeType(g_mime_content_type_get_mime_type(type));
    const QString contentType = fromUtf8(mimeType.get()).toLower();
    const QString name = fromUtf8(g_mime_part_get_filename(part));
    const QString contentId = fromUtf8(g_mime_object_get_content_id(object));
    const bool attached = g_mime_part_is_attachment(part);

    if (!attached && GMIME_IS_TEXT_PART(object)) {
        const bool isHtml = g_mime_content_type_is_type(type, "text", "html");
        const bool isPlain = g_mime_content_type_is_type(type, "text", "plain");
        std::optional<QString> &body = isHtml ? m.html : m.text;
        // Only the first inline text/html part and the first inline text/plain part become bodies;
        // a later one, or any other text subtype, falls through and ends up as an attachment.
        if ((isHtml || isPlain) && !body) {
            const GText text(g_mime_text_part_get_text(GMIME_TEXT_PART(object)));
            // Lines end as the sender's system ended them; the catalogue keeps one kind.
            body = fromUtf8(text.get()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return;
        }
    }
    // An image with a Content-ID is kept with its decoded bytes so the HTML can embed it; an image
    // without one is listed as an ordinary attachment.
    if (contentType.startsWith(QStringLiteral("image/")) && !contentId.isEmpty()) {
        m.pictures.push_back({ name, contentType, contentId, decodedContent(part) });
        return;
    }
    // Attachments keep only their name, type and Content-ID, never their content.
    m.attachments.push_back({ name, contentType, contentId, {} });
}

} // namespace

EmlMessage readEml(const QByteArray &bytes)
{
    ensureGMime();
    ParseProblems problems;
    // options must live through construct_message, because the callback and its ParseProblems
    // pointer are used during the parse.
    std::unique_ptr<GMimeParserOptions, void (*)(GMimeParserOptions *)> options(
        g_mime_parser_options_new(), g_mime_parser_options_free);
    g_mime_parser_options_set_warning_callback(options.get(), onParserWarning, &problems);

    GPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    GPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GPtr<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), options.get()));
    if (!message)
        throw EmlError("it is not an e-mail message (no headers could be read)");
    // Any serious problem from problemOf rejects the whole message, and every one found is listed.
    if (!problems.found.isEmpty())
        throw EmlError(("the message is damaged: " + problems.found.join(QStringLiteral("; "))).toStdString());

    EmlMessage m;
    m.subject = fromUtf8(g_mime_message_get_subject(message.get())).trimmed();
    // The Date header is kept as written, with its white space collapsed, and is not parsed.
    m.date = fromUtf8(g_mime_object_get_header(GMIME_OBJECT(message.get()), "Date")).simplified();
    addAddresses(g_mime_message_get_from(message.get()), m.from);
    addAddresses(g_mime_message_get_to(message.get()), m.to);
    addAddresses(g_mime_message_get_cc(message.get()), m.cc);
    g_mime_message_foreach(message.get(), takePart, &m);

    // Checked only after every part has been taken; a message with no sender, or with no body of
    // either kind, is refused.
    if (m.from.empty())
        throw EmlError("the message has no sender (a From header with an address)");
    if (!m.html && !m.text)
        throw EmlError("the message has no text to show (no text/html or text/plain part)");
    return m;
}

} // namespace hw::admintool
