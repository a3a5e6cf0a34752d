/*
 * Moves actions through two queues under one mutex. Enqueue stores an action with a relative
 * delay; the next Drain gives it an absolute due time, collects what is due into a local list and
 * runs that list after releasing the lock. Run catches what an action throws and reports it as a
 * message.
 */
#include "engine/dispatch/MainThreadDispatcher.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

MainThreadDispatcher::MainThreadDispatcher(Logger& log) : m_Log(log) {}

void MainThreadDispatcher::Enqueue(Action action, double delaySeconds) {
    // The comparison is false for NaN, so NaN becomes 0 here too.
    const double delay = delaySeconds > 0 ? delaySeconds : 0;
    std::lock_guard lock(m_Mutex);
    m_Incoming.push_back({std::move(action), delay, 0});
}

void MainThreadDispatcher::Drain(double nowSeconds) {
    std::vector<Action> due;
    {
        std::lock_guard lock(m_Mutex);
        for (PendingAction& arrived : m_Incoming) {
            arrived.dueSeconds = nowSeconds + arrived.delaySeconds;
            m_Waiting.push_back(std::move(arrived));
        }
        m_Incoming.clear();

        std::vector<PendingAction> stillWaiting;
        for (PendingAction& pending : m_Waiting) {
            // An action with delay 0.5 first seen at 10.0 is due at 10.5; with no delay it runs in
            // this same drain.
            if (nowSeconds >= pending.dueSeconds) {
                due.push_back(std::move(pending.action));
            } else {
                stillWaiting.push_back(std::move(pending));
            }
        }
        m_Waiting = std::move(stillWaiting);
    }
    // Outside the lock: actions may enqueue more work, which lands in the next drain.
    for (const Action& action : due)
        Run(action);
}

void MainThreadDispatcher::Run(const Action& action) const {
    std::string failure;
    try {
        // An empty std::function is skipped, as calling it would throw std::bad_function_call.
        if (action) action();
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an action threw something that is not a std::exception";
    }
    if (m_ErrorCallback) {
        m_ErrorCallback(failure);
    } else {
        m_Log.Error("main thread action failed: " + failure);
    }
}

void MainThreadDispatcher::SetErrorCallback(ErrorCallback callback) {
    m_ErrorCallback = std::move(callback);
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Incoming.size() + m_Waiting.size();
}

}  // namespace engine
