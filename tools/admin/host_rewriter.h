#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace hw::admintool {

// Rewrites the hosts of a real message to reserved example domains, so a catalogue never
// sends players' clicks or replies to a real address. The rewritten host keeps the look of
// the original (paypa1-secure.com becomes paypa1-secure.example), and one message always
// rewrites a host the same way. Hosts on the allow-list, and the reserved domains
// themselves, stay as they are.
class HostRewriter {
public:
    explicit HostRewriter(QStringList allowedHosts);

    [[nodiscard]] bool isAllowed(const QString &host) const;
    // The host as the catalogue shows it.
    QString host(const QString &host);
    // An address with its domain rewritten.
    QString address(const QString &address);
    // Every link host and address in text (HTML or plain), and every host seen so far
    // standing on its own, rewritten.
    QString text(const QString &text);

    // Original host → rewritten host, for the command's summary.
    [[nodiscard]] const QHash<QString, QString> &rewritten() const { return rewritten_; }

private:
    QStringList allowed_;
    QHash<QString, QString> rewritten_;
    QHash<QString, QString> taken_; // rewritten host → original
};

} // namespace hw::admintool
