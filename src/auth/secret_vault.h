#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>

namespace hw {

// The desktop's secret service (a keyring), behind an interface of our own so that the
// token store can be tested on machines that have none.
class SecretVault {
public:
    enum class Outcome {
        Done,
        Missing, // nothing is kept under the key
        Unavailable, // no secret service answers, or it refused
    };
    struct ReadResult {
        Outcome outcome = Outcome::Unavailable;
        QByteArray secret;
    };

    virtual ~SecretVault() = default;
    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    virtual QCoro::Task<Outcome> write(QString key, QByteArray secret) = 0;
    virtual QCoro::Task<Outcome> remove(QString key) = 0;
};

} // namespace hw
