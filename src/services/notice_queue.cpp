#include "notice_queue.h"

#include <algorithm>

namespace hw {

NoticeQueue::NoticeQueue()
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &NoticeQueue::next);
}

namespace {

QString kindOf(const Notice &n)
{
    return n.kind.isEmpty() ? n.title + u'\n' + n.message : n.kind;
}

} // namespace

void NoticeQueue::show(const QString &title, const QString &message, int seconds, const QString &kind)
{
    Notice notice { title, message, seconds > 0 ? seconds : defaultSeconds, kind };
    history_.push_back(notice);
    const QString k = kindOf(notice);
    if (showing_ && kindOf(current_) == k) {
        // The one on screen says it again, or says what is true now: it stays its full time.
        current_ = std::move(notice);
        timer_.start(current_.seconds * 1000);
        emit currentChanged();
        return;
    }
    const auto waiting = std::find_if(queue_.begin(), queue_.end(), [&k](const Notice &n) { return kindOf(n) == k; });
    if (waiting != queue_.end())
        *waiting = std::move(notice);
    else
        queue_.push_back(std::move(notice));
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
