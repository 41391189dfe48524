/*
 * Keeps secrets in a QHash inside a State reached through a shared_ptr, so a test holding the same
 * State can preload or inspect secrets and switch availability between calls. Every coroutine
 * finishes without suspending. While unavailable, each call reports Unavailable and changes
 * nothing. Otherwise read tells Missing from Done, write overwrites any earlier secret, and remove
 * reports Missing for an absent key.
 */
#pragma once

// A secret service in memory, for machines that have none (and tests that must not touch a
// developer's real keyring).
#include "auth/secret_vault.h"

#include <QHash>

#include <memory>

namespace hw::test {

class FakeSecretVault : public SecretVault {
public:
    // Shared by every vault built from the same pointer. Setting available to false makes all
    // three calls fail alike.
    struct State {
        bool available = true;
        QHash<QString, QByteArray> secrets;
    };

    explicit FakeSecretVault(std::shared_ptr<State> state)
        : state_(std::move(state))
    {
    }

    QCoro::Task<ReadResult> read(QString key) override
    {
        if (!state_->available)
            co_return ReadResult { Outcome::Unavailable, {} };
        if (!state_->secrets.contains(key))
            co_return ReadResult { Outcome::Missing, {} };
        co_return ReadResult { Outcome::Done, state_->secrets.value(key) };
    }
    QCoro::Task<Outcome> write(QString key, QByteArray secret) override
    {
        if (!state_->available)
            co_return Outcome::Unavailable;
        state_->secrets.insert(key, secret);
        co_return Outcome::Done;
    }
    QCoro::Task<Outcome> remove(QString key) override
    {
        if (!state_->available)
            co_return Outcome::Unavailable;
        co_return state_->secrets.remove(key) ? Outcome::Done : Outcome::Missing;
    }

private:
    std::shared_ptr<State> state_;
};

} // namespace hw::test
