#include "deferred_text.h"

#include "core/debug_log.h"
#include "doc_json.h"

#include <mutex>

namespace hw {
namespace {

const Log log(QStringLiteral("documents"));

} // namespace

struct DeferredText::State {
    QByteArray json; // emptied once decoded
    QString text;
    std::once_flag decoded;
};

DeferredText::DeferredText(QString text)
    : d_(std::make_shared<State>())
{
    d_->text = std::move(text);
}

DeferredText::DeferredText(const std::optional<QString> &text)
{
    if (text)
        *this = DeferredText(*text);
}

DeferredText DeferredText::fromJson(QByteArray json)
{
    DeferredText t;
    t.d_ = std::make_shared<State>();
    t.d_->json = std::move(json);
    return t;
}

const QString &DeferredText::text() const
{
    static const QString none;
    if (!d_)
        return none;
    State &s = *d_;
    // Copies on other threads may ask at the same time; one decodes, the others wait.
    std::call_once(s.decoded, [&s] {
        if (s.json.isNull())
            return;
        // The bytes were checked when the document was read and nothing has written them
        // since, so this cannot fail; if it ever did, no text is better than a wrong one.
        try {
            const DocValue v = docjson::parse(s.json);
            if (v.isText())
                s.text = v.toText();
            else
                log(QStringLiteral("A kept text is not a JSON string"));
        } catch (const JsonError &e) {
            log(QStringLiteral("A kept text cannot be read: ") + QString::fromUtf8(e.what()));
        }
        s.json = QByteArray();
    });
    return s.text;
}

bool DeferredText::operator==(const DeferredText &other) const
{
    if (d_ == other.d_)
        return true;
    if (!d_ || !other.d_)
        return false;
    return text() == other.text();
}

} // namespace hw
