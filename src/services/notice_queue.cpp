#include "notice_queue.h"

namespace hw {

NoticeQueue::NoticeQueue()
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &NoticeQueue::next);
}

void NoticeQueue::show(const QString &title, const QString &message, int seconds)
{
    queue_.push_back(Notice { title, message, seconds > 0 ? seconds : defaultSeconds });
    history_.push_back(queue_.back());
    if (!showing_)
        next();
}

void NoticeQueue::dismiss()
{
    if (showing_) {
        timer_.stop();
        next();
    }
}

void NoticeQueue::next()
{
    if (queue_.empty()) {
        showing_ = false;
        current_ = {};
        emit currentChanged();
        return;
    }
    current_ = queue_.front();
    queue_.pop_front();
    showing_ = true;
    timer_.start(current_.seconds * 1000);
    emit currentChanged();
}

} // namespace hw
