/*
 * Shows one notice at a time. show() records every notice in history, then refreshes the one on
 * screen, replaces a waiting notice of the same kind, or queues it. next(), run by the single-shot
 * timer or by dismiss(), moves the front of the queue onto the screen or clears it.
 */
#include "notice_queue.h"

#include <algorithm>

namespace hw {

NoticeQueue::NoticeQueue()
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &NoticeQueue::next);
}

void NoticeQueue::show(const QString &title, const QString &message, int seconds, const QString &kind)
{
    // A zero or negative time falls back to defaultSeconds.
    const Notice notice { title, message, seconds > 0 ? seconds : defaultSeconds };
    history_.push_back(notice);
    // With no kind given, identical title and message make identical kinds.
    const QString k = kind.isEmpty() ? title + u'\n' + message : kind;
    if (showing_ && currentKind_ == k) {
        // The one on screen says it again, or says what is true now: it stays its full time.
        current_ = notice;
        timer_.start(current_.seconds * 1000);
        emit currentChanged();
        return;
    }
    const auto waiting = std::find_if(queue_.begin(), queue_.end(), [&k](const Queued &q) { return q.kind == k; });
    if (waiting != queue_.end())
        waiting->notice = notice;
    else
        queue_.push_back(Queued { notice, k });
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
        currentKind_.clear();
        emit currentChanged();
        return;
    }
    current_ = queue_.front().notice;
    currentKind_ = queue_.front().kind;
    queue_.pop_front();
    showing_ = true;
    timer_.start(current_.seconds * 1000);
    emit currentChanged();
}

} // namespace hw
