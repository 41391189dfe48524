#include "outbox_controller.h"

#include "core/number_text.h"
#include "data/write_queue.h"

#include <QPointer>

namespace hw {

OutboxController::OutboxController(WriteQueue *queue)
{
    follow(queue);
}

QString OutboxController::waitingAnswersText() const
{
    return numberText(double(waiting_), 0);
}

void OutboxController::follow(WriteQueue *queue)
{
    queue_ = queue;
    if (queue_) {
        // A queue cannot forget a listener: one that outlives this controller, or that this
        // controller stopped following, is heard no more.
        queue_->onPendingAnswersChanged([self = QPointer<OutboxController>(this), queue] {
            if (self && self->queue_ == queue)
                self->refresh();
        });
    }
    refresh();
}

void OutboxController::refresh()
{
    const int waiting = queue_ ? queue_->pendingAnswers() : 0;
    if (waiting == waiting_)
        return;
    waiting_ = waiting;
    emit waitingAnswersChanged();
}

} // namespace hw
