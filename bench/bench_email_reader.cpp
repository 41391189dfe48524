// Opening an e-mail: the player-profile substitution and the preparation of the HTML body
// that the reader does each time a page shows an e-mail, over the whole bundled catalogue.
#include "data/catalogue_import.h"
#include "game/email_html.h"
#include "game/player_profile.h"
#include "models/email_model.h"
#include "models/user_model.h"

#include <benchmark/benchmark.h>

using namespace hw;

namespace {

std::vector<EmailModel> catalogueEmails()
{
    std::vector<EmailModel> emails;
    const Catalogue catalogue = loadCatalogue(bundledCatalogueFolder());
    for (const CatalogueDocument &doc : catalogue.documents)
        if (doc.collection == QLatin1String("emails"))
            emails.push_back(EmailModel::fromMap(doc.body));
    return emails;
}

UserModel player()
{
    UserModel u;
    u.uid = QStringLiteral("bench");
    u.name = QStringLiteral("Robin Example-Smith");
    u.email = QStringLiteral("robin.smith@example.org");
    u.playerProfile = PlayerProfile::registeredEmail;
    return u;
}

void openEveryEmail(benchmark::State &state)
{
    const std::vector<EmailModel> emails = catalogueEmails();
    const UserModel user = player();
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const EmailModel &email : emails) {
            const QString html = email.html.value_or(QString());
            const QString body
                = EmailHtml::prepare(PlayerProfile::apply(html, email, user, PlayerProfile::Target::Html));
            benchmark::DoNotOptimize(body.size());
            bytes += html.size() * qint64(sizeof(QChar));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(emails.size()));
    state.SetBytesProcessed(bytes);
    state.counters["emails"] = double(emails.size());
}
BENCHMARK(openEveryEmail)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
