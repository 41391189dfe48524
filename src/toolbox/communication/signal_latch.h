// A one-shot wake-up for a coroutine: the first of the signals it watches, or its time-out,
// resumes the waiting coroutine at once, on the stack that emitted, and anything later does
// nothing.
//
// QCoro's signal awaiter resumes through a queued call, which costs a turn of the event loop
// per wait and can deliver a second queued wake-up to a coroutine that has moved on. A storage
// round trip waits several times, so those turns were most of its time. Resuming on the
// emitting stack is safe as long as the sender outlives its emission: a waiter must never
// destroy the object it waits on before it is back in the event loop (deleteLater it).
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <coroutine>

namespace tolvex {

class SignalLatch : public QObject {
public:
    // A negative time-out waits without bound.
    explicit SignalLatch(std::chrono::milliseconds timeout);

    template<typename Sender, typename Signal> void wakeOn(const Sender *sender, Signal signal)
    {
        m_connections.append(connect(
            sender, signal, this, [this] { release(false); }, Qt::DirectConnection));
    }

    [[nodiscard]] bool isReleased() const { return m_released; }

    // co_await gives true when a signal woke the coroutine, false when the time-out did.
    auto operator co_await() noexcept
    {
        struct Awaiter {
            SignalLatch &latch;
            bool await_ready() const noexcept { return latch.m_released; }
            void await_suspend(std::coroutine_handle<> waiting) { latch.suspend(waiting); }
            bool await_resume() const noexcept { return !latch.m_timedOut; }
        };
        return Awaiter { *this };
    }

private:
    void suspend(std::coroutine_handle<> waiting);
    void release(bool timedOut);

    QTimer m_timer;
    std::chrono::milliseconds m_timeout;
    QList<QMetaObject::Connection> m_connections;
    std::coroutine_handle<> m_waiting;
    bool m_released = false;
    bool m_timedOut = false;
};

} // namespace tolvex
