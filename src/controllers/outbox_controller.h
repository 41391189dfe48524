#pragma once

#include "core/controller.h"

#include <QString>

namespace hw {

class WriteQueue;

// How many of the player's answers wait in the back end's outbox to be sent, for the
// dashboard to say so while there are any. A back end without an outbox (the embedded store
// writes before it returns) has none waiting.
class OutboxController : public Controller {
    Q_OBJECT
    Q_PROPERTY(int waitingAnswers READ waitingAnswers NOTIFY waitingAnswersChanged)
    Q_PROPERTY(QString waitingAnswersText READ waitingAnswersText NOTIFY waitingAnswersChanged)
public:
    explicit OutboxController(WriteQueue *queue);

    [[nodiscard]] int waitingAnswers() const { return waiting_; }
    // The count as the game writes whole numbers.
    [[nodiscard]] QString waitingAnswersText() const;

    // Follows another queue from now on (none: nothing waits). The wiring point hands the
    // back end's; interface tests hand one of their own.
    void follow(WriteQueue *queue);

signals:
    void waitingAnswersChanged();

private:
    void refresh();

    WriteQueue *queue_ = nullptr;
    int waiting_ = 0;
};

} // namespace hw
