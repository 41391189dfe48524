#include "mailbox_order.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstdint>

namespace hw {
namespace {

// Stable across runs and machines, unlike qHash, whose seed changes with each process.
std::uint64_t digestOf(const QString &player, const QString &item)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(player.toUtf8());
    h.addData(QByteArrayView("\x1f", 1));
    h.addData(item.toUtf8());
    const QByteArray d = h.result();
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | std::uint8_t(d.at(i));
    return v;
}

struct Keyed {
    std::uint64_t key;
    std::size_t original; // keeps two e-mails with one id in catalogue order
    EmailModel email;
};

std::vector<Keyed> inPlayerOrder(std::vector<Keyed> group)
{
    std::sort(group.begin(), group.end(), [](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return a.key < b.key;
        if (a.email.emailId != b.email.emailId)
            return a.email.emailId < b.email.emailId;
        return a.original < b.original;
    });
    return group;
}

} // namespace

std::vector<EmailModel> mailboxOrder(std::vector<EmailModel> emails, const QString &player)
{
    std::vector<Keyed> phishing;
    std::vector<Keyed> legitimate;
    for (std::size_t i = 0; i < emails.size(); ++i) {
        Keyed k { digestOf(player, emails[i].emailId), i, std::move(emails[i]) };
        (k.email.isPhishing() ? phishing : legitimate).push_back(std::move(k));
    }
    phishing = inPlayerOrder(std::move(phishing));
    legitimate = inPlayerOrder(std::move(legitimate));

    // Position k holds a phishing e-mail when the count floor((k·p + phase) / n) grows there:
    // the evenest spread of p among n, so every run of ten holds the floor or the ceiling of
    // ten times the proportion.
    const std::uint64_t n = phishing.size() + legitimate.size();
    const std::uint64_t p = phishing.size();
    const std::uint64_t phase = n ? digestOf(player, QString()) % n : 0;
    std::vector<EmailModel> out;
    out.reserve(n);
    auto nextPhishing = phishing.begin();
    auto nextLegitimate = legitimate.begin();
    for (std::uint64_t k = 0; k < n; ++k) {
        const bool phishingHere = ((k + 1) * p + phase) / n > (k * p + phase) / n;
        auto &from = phishingHere ? nextPhishing : nextLegitimate;
        out.push_back(std::move(from->email));
        ++from;
    }
    return out;
}

} // namespace hw
