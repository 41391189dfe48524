#pragma once

#include "core/controller.h"

#include <QTimer>

#include <deque>

namespace hw {

struct Notice {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int seconds MEMBER seconds)
public:
    QString title; // a translation key, or a text shown as it is
    QString message; // likewise
    int seconds = 3;
    bool operator==(const Notice &) const = default;
};

// The transient messages at the bottom of the screen. A new notice waits until the one on
// screen has gone; each stays for its own time. A new notice of the same kind as one on
// screen or waiting takes its place instead of queueing behind it, so repeated attempts
// (six refused sign-ins, a warning tapped again) never replay long after the fact.
class NoticeQueue : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY currentChanged)
    Q_PROPERTY(hw::Notice current READ current NOTIFY currentChanged)
public:
    static constexpr int defaultSeconds = 3;

    NoticeQueue();

    // kind says what the notice is about: a newer notice of the same kind makes an older one
    // that has not gone yet pointless. Empty: its title and message.
    Q_INVOKABLE void show(
        const QString &title, const QString &message, int seconds = defaultSeconds, const QString &kind = {});
    // The notice on screen leaves now (the player dismissed it).
    Q_INVOKABLE void dismiss();

    [[nodiscard]] bool isShowing() const { return showing_; }
    [[nodiscard]] Notice current() const { return current_; }
    [[nodiscard]] qsizetype waiting() const { return qsizetype(queue_.size()); }
    // Every notice asked for so far, oldest first, whether shown yet or still waiting.
    [[nodiscard]] const std::vector<Notice> &history() const { return history_; }

signals:
    void currentChanged();

private:
    struct Queued {
        Notice notice;
        QString kind;
    };
    void next();

    std::deque<Queued> queue_;
    std::vector<Notice> history_;
    Notice current_;
    QString currentKind_;
    bool showing_ = false;
    QTimer timer_;
};

} // namespace hw
