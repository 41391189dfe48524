#pragma once

#include "core/env_file.h"
#include "data/store_backend.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace hw {

class StartupServices;

struct BackendCheckOptions {
    // How long each read, and the outbox sending the writes, may take.
    std::chrono::milliseconds wait { 30'000 };
    // The language of the e-mails read.
    QString language = QStringLiteral("en");
};

// The back end the game would play on with this configuration, chosen as start-up chooses
// it: the cloud project when both of its keys are set, else the embedded store. Throws what
// opening it throws.
std::shared_ptr<Backend> openConfiguredBackend(const CloudConfig &cloud, StartupServices &services);

// Plays one throwaway account through everything the game asks of the back end: signs it
// up, creates its user document, submits an answer, reads the current-user, users,
// answers, e-mails, reasons and types queries, sends feedback, then deletes what it wrote
// and the account. Prints one line per step ("PASS", "FAIL" or "SKIP", its time and what
// it did); after a failed step the rest is skipped but what was written is still deleted.
// True when every step passed.
QCoro::Task<bool> runBackendCheck(
    std::shared_ptr<Backend> backend, BackendCheckOptions options, std::function<void(const QString &)> print);

} // namespace hw
