#include "communication/signal_latch.h"

#include <utility>

namespace tolvex {

SignalLatch::SignalLatch(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
    m_timer.setSingleShot(true);
    connect(
        &m_timer, &QTimer::timeout, this, [this] { release(true); }, Qt::DirectConnection);
}

void SignalLatch::suspend(std::coroutine_handle<> waiting)
{
    m_waiting = waiting;
    if (m_timeout.count() >= 0)
        m_timer.start(m_timeout);
}

void SignalLatch::release(bool timedOut)
{
    if (m_released)
        return;
    m_released = true;
    m_timedOut = timedOut;
    m_timer.stop();
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    // The resumed coroutine may end and destroy this latch: nothing of it is touched after.
    if (const std::coroutine_handle<> waiting = std::exchange(m_waiting, {}))
        waiting.resume();
}

} // namespace tolvex
